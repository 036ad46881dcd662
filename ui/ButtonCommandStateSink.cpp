/*
 * Each call switches one button on; nothing here switches one off again.
 */
#include "ButtonCommandStateSink.h"

#include <QPushButton>

namespace murmurine {

void ButtonCommandStateSink::enableScramble() {
    scramble_.setEnabled(true);
}

void ButtonCommandStateSink::enableCopy() {
    copy_.setEnabled(true);
}

} // namespace murmurine
