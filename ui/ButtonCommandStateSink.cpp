#include "ButtonCommandStateSink.h"

#include <QPushButton>

namespace murmurine {

void ButtonCommandStateSink::enableGo() {
    go_.setEnabled(true);
}

void ButtonCommandStateSink::enableCopyit() {
    copyit_.setEnabled(true);
}

} // namespace murmurine
