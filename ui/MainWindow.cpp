#include "MainWindow.h"

#include "AboutProgram.h"
#include "Art.h"
#include "ClipboardService.h"
#include "CommandButton.h"
#include "ExactPlainText.h"
#include "MessageBoxService.h"
#include "ObjectNames.h"
#include "SayingBox.h"
#include "SayingGenerator.h"
#include "SayingScrambler.h"
#include "WholeFrame.h"
#include "WindowGeometry.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

namespace murmurine {

namespace {

const QColor windowBack(255, 128, 128);
const QColor labelBack(255, 192, 192);
const QColor generateGreen(0, 255, 0);

QPushButton* makeButton(const char* name, const QString& caption, TwipsRect geometry,
                        QWidget* parent) {
    auto* button = new CommandButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(rectFromTwips(geometry));
    return button;
}

} // namespace

MainWindow::MainWindow(RandomSource& random, ClipboardService& clipboard,
                       MessageBoxService& messages, QWidget* parent)
    : ProgramWindow(QString::fromLatin1(objectName::mainWindow), tr("The Murmurine"),
                    rectFromTwips(mainWindowGeometry.clientArea).size(), windowBack, parent),
      random_(random), clipboard_(clipboard), messages_(messages),
      scrambleCaption_(new QLabel(tr("Scramble this Dovelet"), this)),
      scrambleButton_(makeButton(objectName::scrambleButton, tr("Go"),
                                 mainWindowGeometry.scrambleButton, this)),
      sayingBox_(new SayingBox(this)),
      generateButton_(makeButton(objectName::generateButton, tr("Generate a Dovelet"),
                                 mainWindowGeometry.generateButton, this)),
      copyButton_(
          makeButton(objectName::copyButton, tr("Copy"), mainWindowGeometry.copyButton, this)),
      aboutButton_(
          makeButton(objectName::aboutButton, tr("About"), mainWindowGeometry.aboutButton, this)),
      exitButton_(
          makeButton(objectName::exitButton, tr("Exit"), mainWindowGeometry.exitButton, this)),
      sayingBoxSink_(*sayingBox_), commandSink_(*scrambleButton_, *copyButton_) {
    setWindowIcon(art::windowIcon());
    setGeometry(rectFromTwips(mainWindowGeometry.clientArea));

    buildControls();
    fixColours();
    setTabOrderAndFocus();
    connectHandlers();
}

MainWindow::~MainWindow() {
    delete aboutProgram_;
}

AboutProgram* MainWindow::aboutWindow() const {
    return aboutProgram_;
}

void MainWindow::buildControls() {
    scrambleCaption_->setObjectName(QString::fromLatin1(objectName::scrambleCaption));
    scrambleCaption_->setGeometry(rectFromTwips(mainWindowGeometry.scrambleCaption));
    scrambleCaption_->setFrameStyle(QFrame::Box | QFrame::Plain);
    scrambleCaption_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scrambleCaption_->setAutoFillBackground(true);
    scrambleCaption_->setBuddy(scrambleButton_);

    sayingBox_->setObjectName(QString::fromLatin1(objectName::sayingBox));
    sayingBox_->setGeometry(rectFromTwips(mainWindowGeometry.sayingBox));
    sayingBox_->setAccessibleName(tr("Dovelet"));
    sayingBox_->setAccessibleDescription(
        tr("The saying on show. You may edit it; Copy puts exactly this text on the clipboard."));

    generateButton_->setAccessibleDescription(tr("Show a new saying, picked at random"));
    scrambleButton_->setAccessibleDescription(
        tr("Scramble this Dovelet: put the pieces of the saying on show in a new order"));
    copyButton_->setAccessibleDescription(tr("Copy the text of the box to the clipboard"));
    aboutButton_->setAccessibleDescription(tr("Open the About window"));
    exitButton_->setAccessibleDescription(tr("End the program"));
    // Nothing to scramble or copy until the first saying is generated.
    scrambleButton_->setEnabled(false);
    copyButton_->setEnabled(false);
}

void MainWindow::fixColours() {
    colours().fixBehindCaption(*scrambleCaption_, QPalette::Window, labelBack,
                               QPalette::WindowText);
    colours().fixBehindCaption(*generateButton_, QPalette::Button, generateGreen,
                               QPalette::ButtonText);
}

void MainWindow::setTabOrderAndFocus() {
    setTabOrder(exitButton_, sayingBox_);
    setTabOrder(sayingBox_, generateButton_);
    setTabOrder(generateButton_, copyButton_);
    setTabOrder(copyButton_, aboutButton_);
    setTabOrder(aboutButton_, scrambleButton_);
    // Tab moves the focus from the box as from every other control, so the
    // keyboard can always reach the commands.
    sayingBox_->setTabChangesFocus(true);
    exitButton_->setFocus();
}

void MainWindow::connectHandlers() {
    connect(generateButton_, &QPushButton::clicked, this, &MainWindow::generate);
    connect(scrambleButton_, &QPushButton::clicked, this, &MainWindow::scramble);
    connect(copyButton_, &QPushButton::clicked, this, &MainWindow::copySaying);
    connect(aboutButton_, &QPushButton::clicked, this, &MainWindow::showAbout);
    connect(exitButton_, &QPushButton::clicked, this, &MainWindow::exitProgram);
    // Queued: the message waits until the paste or the drop is over, so a
    // program dragging text onto the box is not kept waiting for its answer.
    connect(sayingBox_, &SayingBox::insertionRefused, this, &MainWindow::refuseInsertion,
            Qt::QueuedConnection);
    // Exit is the window's cancel button: Esc clicks it from any control.
    auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(cancel, &QShortcut::activated, exitButton_, &QPushButton::click);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    exitProgram();
}

void MainWindow::generate() {
    copyButton_->setEnabled(false);
    scrambleButton_->setEnabled(false);
    GenerateSaying(sayingNumber_, random_, sayingBoxSink_, commandSink_);
}

void MainWindow::scramble() {
    ScrambleSaying(sayingNumber_, random_, sayingBoxSink_, commandSink_);
}

void MainWindow::copySaying() {
    if (clipboard_.putPlainText(exactPlainText(*sayingBox_->document()))) {
        messages_.inform(this,
                         tr(" Your Dovelets phrase has been copied to the Windows Clip Board."));
    } else {
        messages_.warn(this,
                       tr("The Dovelet could not be put on the clipboard. Please try Copy again."));
    }
}

void MainWindow::showAbout() {
    if (aboutProgram_ != nullptr) {
        // Open already: brought to the front, not activated. Activating makes
        // a round trip to the display and moves the focus twice, to this
        // window with the click and back to About, repainting both windows
        // and their frames; 300 quick clicks would keep a loaded machine
        // busy for up to a minute. Minimised by the window manager, it is restored.
        aboutProgram_->setWindowState(aboutProgram_->windowState() & ~Qt::WindowMinimized);
        aboutProgram_->raise();
        return;
    }
    aboutProgram_ = new AboutProgram;
    // About is modeless: beside this window, both stay in sight. It gets the
    // same kind of frame as this one has. move() places the frame Qt counts,
    // which on Windows begins inside the whole frame, past the resize border.
    const QMargins frame = wholeFrame(*this);
    const QMargins counted = windowHandle()->frameMargins();
    const QPoint position = besideOf(anchorForAbout(frame), aboutProgram_->size().grownBy(frame),
                                     screen()->availableGeometry());
    aboutProgram_->move(position +
                        QPoint(frame.left() - counted.left(), frame.top() - counted.top()));
    aboutProgram_->show();
    aboutProgram_->activateWindow();
}

Anchor MainWindow::anchorForAbout(const QMargins& frame) const {
    // Where About must cover part of this window, it leaves the buttons in
    // sight if any place on the screen does.
    Anchor anchor{.frame = geometry().marginsAdded(frame), .keepClear = {}};
    for (const QPushButton* button :
         {scrambleButton_, generateButton_, copyButton_, aboutButton_, exitButton_}) {
        anchor.keepClear.append(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
    }
    return anchor;
}

void MainWindow::refuseInsertion(qsizetype length, qsizetype room) {
    messages_.warn(this, tr("The text is %L1 characters long, too long for the box: it takes "
                            "%L2 characters at most, and has room for %L3 more. The text was "
                            "not inserted.")
                             .arg(length)
                             .arg(SayingBox::MaximumLength)
                             .arg(room));
}

void MainWindow::exitProgram() {
    // exit(), not quit(): quit() would first ask every window to close, and
    // closing this one is itself a way to end the program.
    QCoreApplication::exit(0);
}

} // namespace murmurine
