#pragma once

#include "FixedColours.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace murmurine {

class AboutPicture;

// The program's About window. Deletes itself when closed, so the next opening
// builds it, and loads its text, afresh.
class AboutProgram final : public QWidget {
    Q_OBJECT
public:
    explicit AboutProgram(QWidget* parent = nullptr);

private:
    void Form_Load();
    void Command1_Click();

    QPushButton* Command1;
    QLabel* Label1;
    AboutPicture* Image1;
    FixedColours colours_;
};

} // namespace murmurine
