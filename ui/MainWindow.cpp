#include "MainWindow.h"

#include "AboutProgram.h"
#include "Art.h"
#include "ClipboardService.h"
#include "CommandButton.h"
#include "ExactPlainText.h"
#include "MessageBoxService.h"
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

QPushButton* makeButton(const QString& name, const QString& caption, const QRect& geometry,
                        QWidget* parent) {
    auto* button = new CommandButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

} // namespace

Form1::Form1(RandomSource& random, ClipboardService& clipboard, MessageBoxService& messages,
             QWidget* parent)
    : ProgramWindow(QStringLiteral("Form1"), tr("The Murmurine"),
                    rectFromTwips(Form1Geometry.clientArea).size(), windowBack, parent),
      random_(random), clipboard_(clipboard), messages_(messages),
      Label2(new QLabel(tr("Scramble this Dovelet"), this)),
      Go(makeButton(QStringLiteral("Go"), tr("Go"), rectFromTwips(Form1Geometry.Go), this)),
      Mbox(new SayingBox(this)),
      Command1(makeButton(QStringLiteral("Command1"), tr("Generate a Dovelet"),
                          rectFromTwips(Form1Geometry.Command1), this)),
      Copyit(makeButton(QStringLiteral("Copyit"), tr("Copy"), rectFromTwips(Form1Geometry.Copyit),
                        this)),
      about(makeButton(QStringLiteral("about"), tr("About"), rectFromTwips(Form1Geometry.about),
                       this)),
      Exitme(makeButton(QStringLiteral("Exitme"), tr("Exit"), rectFromTwips(Form1Geometry.Exitme),
                        this)),
      mboxSink_(*Mbox), commandSink_(*Go, *Copyit) {
    setWindowIcon(art::windowIcon());
    setGeometry(rectFromTwips(Form1Geometry.clientArea));

    buildControls();
    fixColours();
    setTabOrderAndFocus();
    connectHandlers();
    Form_Load();
}

Form1::~Form1() {
    delete aboutProgram_;
}

AboutProgram* Form1::aboutWindow() const {
    return aboutProgram_;
}

void Form1::buildControls() {
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(rectFromTwips(Form1Geometry.Label2));
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setAutoFillBackground(true);
    Label2->setBuddy(Go);

    Mbox->setObjectName(QStringLiteral("Mbox"));
    Mbox->setGeometry(rectFromTwips(Form1Geometry.Mbox));
    Mbox->setAccessibleName(tr("Dovelet"));
    Mbox->setAccessibleDescription(
        tr("The saying on show. You may edit it; Copy puts exactly this text on the clipboard."));

    Command1->setAccessibleDescription(tr("Show a new saying, picked at random"));
    Go->setAccessibleDescription(
        tr("Scramble this Dovelet: put the pieces of the saying on show in a new order"));
    Copyit->setAccessibleDescription(tr("Copy the text of the box to the clipboard"));
    about->setAccessibleDescription(tr("Open the About window"));
    Exitme->setAccessibleDescription(tr("End the program"));
    Copyit->setEnabled(false);
}

void Form1::fixColours() {
    colours().fixBehindCaption(*Label2, QPalette::Window, labelBack, QPalette::WindowText);
    colours().fixBehindCaption(*Command1, QPalette::Button, generateGreen, QPalette::ButtonText);
}

void Form1::setTabOrderAndFocus() {
    setTabOrder(Exitme, Mbox);
    setTabOrder(Mbox, Command1);
    setTabOrder(Command1, Copyit);
    setTabOrder(Copyit, about);
    setTabOrder(about, Go);
    // Tab moves the focus from the box as from every other control, so the
    // keyboard can always reach the commands.
    Mbox->setTabChangesFocus(true);
    Exitme->setFocus();
}

void Form1::connectHandlers() {
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Go, &QPushButton::clicked, this, &Form1::Go_Click);
    connect(Copyit, &QPushButton::clicked, this, &Form1::Copyit_Click);
    connect(about, &QPushButton::clicked, this, &Form1::about_Click);
    connect(Exitme, &QPushButton::clicked, this, &Form1::Exitme_Click);
    // Queued: the message waits until the paste or the drop is over, so a
    // program dragging text onto the box is not kept waiting for its answer.
    connect(Mbox, &SayingBox::insertionRefused, this, &Form1::Mbox_InsertionRefused,
            Qt::QueuedConnection);
    // Exit is the window's cancel button: Esc clicks it from any control.
    auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(cancel, &QShortcut::activated, Exitme, &QPushButton::click);
}

void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    Exitme_Click();
}

void Form1::Form_Load() {
    Go->setEnabled(false);
}

void Form1::Command1_Click() {
    Copyit->setEnabled(false);
    Go->setEnabled(false);
    GenerateSaying(SayingNumber, random_, mboxSink_, commandSink_);
}

void Form1::Go_Click() {
    ScrambleSaying(SayingNumber, random_, mboxSink_, commandSink_);
}

void Form1::Copyit_Click() {
    if (clipboard_.putPlainText(exactPlainText(*Mbox->document()))) {
        messages_.inform(this,
                         tr(" Your Dovelets phrase has been copied to the Windows Clip Board."));
    } else {
        messages_.warn(this,
                       tr("The Dovelet could not be put on the clipboard. Please try Copy again."));
    }
}

void Form1::about_Click() {
    if (aboutProgram_ != nullptr) {
        // Open already: brought to the front, not activated. Activating makes
        // a round trip to the display and moves the focus twice, to this
        // window with the click and back to About, repainting both windows
        // and their frames; 300 quick clicks kept a loaded machine busy for
        // up to a minute. Minimised by the window manager, it is restored.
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

Anchor Form1::anchorForAbout(const QMargins& frame) const {
    // Where About must cover part of this window, it leaves the buttons in
    // sight if any place on the screen does.
    Anchor anchor{.frame = geometry().marginsAdded(frame), .keepClear = {}};
    for (const QPushButton* button : {Go, Command1, Copyit, about, Exitme}) {
        anchor.keepClear.append(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
    }
    return anchor;
}

void Form1::Mbox_InsertionRefused(qsizetype length, qsizetype room) {
    messages_.warn(this, tr("The text is %L1 characters long, too long for the box: it takes "
                            "%L2 characters at most, and has room for %L3 more. The text was "
                            "not inserted.")
                             .arg(length)
                             .arg(SayingBox::MaximumLength)
                             .arg(room));
}

void Form1::Exitme_Click() {
    // exit(), not quit(): quit() would first ask every window to close, and
    // closing this one is itself a way to end the program.
    QCoreApplication::exit(0);
}

} // namespace murmurine
