#pragma once

#include "ProgramWindow.h"

class QLabel;
class QPushButton;

namespace murmurine {

class AboutPicture;

// The program's About window. Deletes itself when closed, so the next opening
// builds it, and loads its text, afresh. A plain window, not a dialog: Qt
// makes a dialog without a parent transient for the whole program, and window
// managers then keep it above the main window, which it would hide.
class AboutProgram final : public ProgramWindow {
    Q_OBJECT
public:
    explicit AboutProgram(QWidget* parent = nullptr);

private:
    QPushButton* okButton_;
    QLabel* text_;
    AboutPicture* picture_;
};

} // namespace murmurine
