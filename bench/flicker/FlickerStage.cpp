/*
 * Puts the main window and a bare text box on screen, then times button clicks in the one and
 * direct writes in the other. The controls are looked up by object name while the stage is
 * constructed, so a missing one stops the benchmark before anything is timed. show() comes before
 * the timings, as a widget that is not on screen does not paint.
 */
#include "FlickerStage.h"

#include "FloorWrites.h"
#include "ObjectNames.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <stdexcept>

namespace murmurine::bench {

namespace {

template <typename Child> Child* child(const QWidget& window, const char* name) {
    // The type has to match as well as the name: a control of that name but another class also
    // gives null.
    auto* found = window.findChild<Child*>(QString::fromLatin1(name));
    if (found == nullptr) {
        throw std::runtime_error(std::string("the main window has no ") + name);
    }
    return found;
}

// Seconds the work takes, once pending updates and replies from the display
// have been dealt with.
template <typename Work> double timed(Work&& work) {
    QCoreApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// Members are initialised in the order the class declares them: the window needs the three
// services before it, and the lookups need the window.
FlickerStage::FlickerStage()
    : window_(random_, clipboard_, messages_),
      generate_(child<QPushButton>(window_, objectName::generateButton)),
      scramble_(child<QPushButton>(window_, objectName::scrambleButton)),
      sayingBox_(child<QTextEdit>(window_, objectName::sayingBox)) {
    // Below the window, so neither hides the other.
    floor_.setGeometry(window_.x(), window_.y() + window_.height() + 40, sayingBox_->width(),
                       sayingBox_->height());
}

bool FlickerStage::show() {
    window_.show();
    floor_.show();
    return QTest::qWaitForWindowExposed(&window_) && QTest::qWaitForWindowExposed(&floor_);
}

double FlickerStage::timeGenerateClick() {
    // click() returns once the directly connected handlers have run, so their work falls inside
    // the timing.
    return timed([this] { generate_->click(); });
}

double FlickerStage::timeScrambleClick() {
    return timed([this] { scramble_->click(); });
}

double FlickerStage::timeFloorWrites(const std::vector<std::u16string>& texts) {
    return timed([&] { writeEach(floor_, texts); });
}

bool FlickerStage::showSameText() const {
    // Raw text keeps characters such as non-breaking spaces that toPlainText() would convert.
    return sayingBox_->document()->toRawText() == floor_.document()->toRawText();
}

} // namespace murmurine::bench
