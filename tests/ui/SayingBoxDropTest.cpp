#include "MainWindowFixture.h"
#include "ReferenceTexts.h"
#include "SayingBox.h"

#include <QCursor>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

namespace murmurine::testing {
namespace {

// Saying 7, "When I press my lips to your face, my heart throbs.", takes
// drops before "my lips".
constexpr int dropPoint = 13;

// What another program drags onto the box.
struct Dragged {
    const char* what;
    std::function<std::unique_ptr<QMimeData>(qsizetype room)> make;
    QString inserted; // empty: the box takes nothing
    bool warned;      // the message says the text is too long

    [[nodiscard]] bool taken() const { return !inserted.isEmpty(); }
};

std::unique_ptr<QMimeData> withText(const QString& text) {
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

// TEXT in UTF-8 under the one format NAME, as GTK and many Wayland programs
// offer it.
std::unique_ptr<QMimeData> namedText(const QString& name, const QString& text) {
    auto data = std::make_unique<QMimeData>();
    data->setData(name, text.toUtf8());
    return data;
}

// A file dragged from a file manager.
std::unique_ptr<QMimeData> fileOnly(const QString& path) {
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

std::unique_ptr<QMimeData> imageOnly() {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    auto data = std::make_unique<QMimeData>();
    data->setImageData(image);
    return data;
}

const QString shortText = QStringLiteral("für dich ♥ ");

// What an event reports back to the program that drags: the action, when
// the event is accepted, and otherwise that it was ignored.
struct Answer {
    bool accepted;
    Qt::DropAction action;
};

Answer answerTo(const QDropEvent& event) {
    return {event.isAccepted(), event.isAccepted() ? event.dropAction() : Qt::IgnoreAction};
}

// What the box answered to the drag's last move and to its drop.
struct Answers {
    Answer move;
    Answer drop;
};

class DroppingOnTheBox : public MainWindowFixture,
                         public ::testing::WithParamInterface<std::tuple<Qt::DropAction, Dragged>> {
protected:
    static Qt::DropAction action() { return std::get<Qt::DropAction>(GetParam()); }
    static const Dragged& dragged() { return std::get<Dragged>(GetParam()); }

    void SetUp() override {
        MainWindowFixture::SetUp();
        generate(7);
        // The box's own cursor is elsewhere: the drop point decides.
        sayingBox().setFocus();
        QTest::keyClick(&sayingBox(), Qt::Key_End, Qt::ControlModifier);
        before = sayingBox().toPlainText();
        data = dragged().make(SayingBox::MaximumLength - before.size());
    }

    // Enters, moves to the drop point and drops there, as a drag from another
    // program that offers ACTION alone, so that it is the proposed one.
    Answers drop() {
        QWidget& viewport = *sayingBox().viewport();
        QTextCursor at(sayingBox().document());
        at.setPosition(dropPoint);
        const QPoint point = sayingBox().cursorRect(at).center();
        QDragEnterEvent enter(viewport.rect().center(), action(), data.get(), Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&viewport, &enter);
        QDragMoveEvent move(point, action(), data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&viewport, &move);
        QDropEvent drop(point, action(), data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&viewport, &drop);
        // The message is shown once the drop is over.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        return {answerTo(move), answerTo(drop)};
    }

    QString before;
    std::unique_ptr<QMimeData> data;
};

TEST_P(DroppingOnTheBox, TellsTheDraggingProgramWhatItDid) {
    const Answers answers = drop();
    const Qt::DropAction done = dragged().taken() ? action() : Qt::IgnoreAction;
    EXPECT_EQ(answers.move.accepted, dragged().taken());
    EXPECT_EQ(answers.move.action, done);
    EXPECT_EQ(answers.drop.accepted, dragged().taken());
    EXPECT_EQ(answers.drop.action, done);
}

TEST_P(DroppingOnTheBox, InsertsAtTheDropPointOrKeepsTheBoxAsItWas) {
    drop();
    const QString expected = before.left(dropPoint) + dragged().inserted + before.mid(dropPoint);
    EXPECT_EQ(sayingBox().toPlainText(), expected);
    EXPECT_EQ(messages.warned.size(), dragged().warned ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, DroppingOnTheBox,
    ::testing::Combine(
        ::testing::Values(Qt::CopyAction, Qt::MoveAction),
        ::testing::Values(
            Dragged{"ShortText", [](qsizetype) { return withText(shortText); }, shortText, false},
            Dragged{"Utf8TextOnly",
                    [](qsizetype) {
                        return namedText(QStringLiteral("text/plain;charset=utf-8"), shortText);
                    },
                    shortText, false},
            Dragged{"Utf8InCapitalsOnly",
                    [](qsizetype) {
                        return namedText(QStringLiteral("text/plain;charset=UTF-8"), shortText);
                    },
                    shortText, false},
            Dragged{"FileOnly",
                    [](qsizetype) { return fileOnly(QStringLiteral("/home/ana/für dich.txt")); },
                    QStringLiteral("file:///home/ana/für dich.txt"), false},
            Dragged{"OneCharacterTooLong",
                    [](qsizetype room) { return withText(QString(room + 1, u'x')); },
                    {},
                    true},
            Dragged{"NoText", [](qsizetype) { return imageOnly(); }, {}, false},
            Dragged{"EmptyText", [](qsizetype) { return withText({}); }, {}, false})),
    [](const auto& info) {
        const char* action =
            std::get<Qt::DropAction>(info.param) == Qt::CopyAction ? "Copied" : "Moved";
        return std::string(action) + std::get<Dragged>(info.param).what;
    });

// A program told the box will not take its text ends the drag where it is let
// go instead of dropping, and the drag leaves the box.
struct Leaving {
    const char* what;
    bool pointerOverTheBox;
};

class LeavingTheBox : public MainWindowFixture, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeavingTheBox, ARefusedDragLetGoOverTheBoxSaysWhy) {
    generate(7);
    const QString before = sayingBox().toPlainText();
    const auto data = withText(QString(SayingBox::MaximumLength, u'x'));
    QWidget& viewport = *sayingBox().viewport();
    QDragEnterEvent enter(viewport.rect().center(), Qt::MoveAction, data.get(), Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(&viewport, &enter);
    QDragMoveEvent move(viewport.rect().center(), Qt::MoveAction, data.get(), Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&viewport, &move);
    const QPoint outside = window.mapToGlobal(QPoint(window.width(), window.height()));
    QCursor::setPos(GetParam().pointerOverTheBox ? viewport.mapToGlobal(viewport.rect().center())
                                                 : outside);
    QDragLeaveEvent leave;
    QApplication::sendEvent(&viewport, &leave);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_FALSE(move.isAccepted());
    EXPECT_EQ(sayingBox().toPlainText(), before);
    EXPECT_EQ(messages.warned.size(), GetParam().pointerOverTheBox ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Drops, LeavingTheBox,
                         ::testing::Values(Leaving{"LetGoOverTheBox", true},
                                           Leaving{"MovedAway", false}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace murmurine::testing
