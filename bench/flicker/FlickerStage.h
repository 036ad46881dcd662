#pragma once

#include "FixedRandomSource.h"
#include "MainWindow.h"
#include "QtClipboardService.h"
#include "QtMessageBoxService.h"

#include <QTextEdit>

#include <string>
#include <vector>

class QPushButton;

namespace murmurine::bench {

// The main window beside a bare text box of the same size: the window is
// clicked, the box given the same texts by hand. Each timing first lets the
// display catch up, so neither side pays for what the other left behind.
class FlickerStage {
public:
    FlickerStage();

    // Shows both; false if either was never exposed.
    [[nodiscard]] bool show();

    // The window and the recording of its writes draw the r set here.
    [[nodiscard]] testing::FixedRandomSource& random() { return random_; }
    // A running count of the clicks measured, so the draws take turns across
    // repetitions.
    [[nodiscard]] int nextClick() { return clicks_++; }

    [[nodiscard]] double timeGenerateClick();
    [[nodiscard]] double timeScrambleClick();
    [[nodiscard]] double timeFloorWrites(const std::vector<std::u16string>& texts);

    // Both boxes end on the last text written, or they were not given the same.
    [[nodiscard]] bool showSameText() const;

private:
    testing::FixedRandomSource random_;
    QtClipboardService clipboard_;
    QtMessageBoxService messages_;
    MainWindow window_;
    QTextEdit floor_;
    QPushButton* generate_;
    QPushButton* scramble_;
    QTextEdit* sayingBox_;
    int clicks_ = 0;
};

} // namespace murmurine::bench
