#pragma once

#include "ButtonCommandStateSink.h"
#include "ProgramWindow.h"
#include "SayingBoxTextSink.h"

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
class MainWindow final : public ProgramWindow {
    Q_OBJECT
public:
    MainWindow(RandomSource& random, ClipboardService& clipboard, MessageBoxService& messages,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    [[nodiscard]] const std::optional<float>& sayingNumber() const { return sayingNumber_; }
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

    void generate();
    void scramble();
    void copySaying();
    void showAbout();
    void exitProgram();
    void refuseInsertion(qsizetype length, qsizetype room);

    RandomSource& random_;
    ClipboardService& clipboard_;
    MessageBoxService& messages_;

    QLabel* scrambleCaption_;
    QPushButton* scrambleButton_;
    SayingBox* sayingBox_;
    QPushButton* generateButton_;
    QPushButton* copyButton_;
    QPushButton* aboutButton_;
    QPushButton* exitButton_;

    SayingBoxTextSink sayingBoxSink_;
    ButtonCommandStateSink commandSink_;
    std::optional<float> sayingNumber_;
    QPointer<AboutProgram> aboutProgram_;
};

} // namespace murmurine
