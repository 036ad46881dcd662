#pragma once

#include "ButtonCommandStateSink.h"
#include "SayingBoxTextSink.h"
#include "ProgramWindow.h"

#include <QPointer>

#include <optional>

class QLabel;
class QMargins;
class QPushButton;

namespace murmurine {

class AboutProgram;
struct Anchor;
class ClipboardService;
class MessageBoxService;
class RandomSource;
class SayingBox;

// The main window: the saying box, its commands and the one saying number
// that tells a scramble which saying is on show.
class Form1 final : public ProgramWindow {
    Q_OBJECT
public:
    Form1(RandomSource& random, ClipboardService& clipboard, MessageBoxService& messages,
          QWidget* parent = nullptr);
    ~Form1() override;

    [[nodiscard]] const std::optional<float>& sayingNumber() const { return SayingNumber; }
    // The open About window, or null.
    [[nodiscard]] AboutProgram* aboutWindow() const;

protected:
    // A close request from the window manager ends the program, as Exit does.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void setTabOrderAndFocus();
    void connectHandlers();
    void fixColours();
    [[nodiscard]] Anchor anchorForAbout(const QMargins& frame) const;

    void Form_Load();
    void Command1_Click();
    void Go_Click();
    void Copyit_Click();
    void about_Click();
    void Exitme_Click();
    void Mbox_InsertionRefused(qsizetype length, qsizetype room);

    RandomSource& random_;
    ClipboardService& clipboard_;
    MessageBoxService& messages_;

    QLabel* Label2;
    QPushButton* Go;
    SayingBox* Mbox;
    QPushButton* Command1;
    QPushButton* Copyit;
    QPushButton* about;
    QPushButton* Exitme;

    MboxTextSink mboxSink_;
    ButtonCommandStateSink commandSink_;
    std::optional<float> SayingNumber;
    QPointer<AboutProgram> aboutProgram_;
};

} // namespace murmurine
