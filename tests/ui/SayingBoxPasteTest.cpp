#include "MainWindowFixture.h"
#include "ReferenceTexts.h"
#include "SayingBox.h"

#include <QClipboard>
#include <QImage>
#include <QLocale>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

namespace murmurine::testing {
namespace {

// What another program left on the clipboard before the user pastes.
struct Offer {
    const char* what;
    std::function<QMimeData*()> make; // null: the clipboard is cleared
    QString pasted;                   // what the box gains
};

QMimeData* withText(const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

// As GTK and many Wayland programs offer text, and a Qt program that names
// only this type.
QMimeData* utf8TextOnly(const QString& text) {
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/plain;charset=utf-8"), text.toUtf8());
    return data;
}

QMimeData* richText() {
    auto* data = new QMimeData;
    data->setHtml(QStringLiteral("<b style='color:red'>rich words</b>"));
    data->setText(QStringLiteral("plain words"));
    return data;
}

QMimeData* imageOnly() {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    auto* data = new QMimeData;
    data->setImageData(image);
    return data;
}

// A key that pastes.
struct PasteKey {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class PastingIntoTheBox : public MainWindowFixture,
                          public ::testing::WithParamInterface<std::tuple<Offer, PasteKey>> {
protected:
    static const Offer& theOffer() { return std::get<Offer>(GetParam()); }
    void offer() {
        const auto& make = theOffer().make;
        if (make) {
            QGuiApplication::clipboard()->setMimeData(make());
        } else {
            QGuiApplication::clipboard()->clear();
        }
    }
    void paste() {
        generate(7);
        sayingBox().setFocus();
        QTest::keyClick(&sayingBox(), Qt::Key_End, Qt::ControlModifier);
        offer();
        const PasteKey& key = std::get<PasteKey>(GetParam());
        QTest::keyClick(&sayingBox(), key.key, key.modifiers);
    }
};

TEST_P(PastingIntoTheBox, AddsTheOfferedTextAtTheCursor) {
    paste();
    EXPECT_EQ(sayingBox().toPlainText(),
              QString::fromStdU16String(fullText(7)) + theOffer().pasted);
}

// Pasted text arrives without the look it had where it was copied: no
// piece of the box's text carries a format of its own.
TEST_P(PastingIntoTheBox, BringsNoFormatting) {
    paste();
    for (QTextBlock block = sayingBox().document()->begin(); block.isValid();
         block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            EXPECT_FALSE(format.hasProperty(QTextFormat::FontWeight))
                << piece.fragment().text().toStdString();
            EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush))
                << piece.fragment().text().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clipboard, PastingIntoTheBox,
    ::testing::Combine(
        ::testing::Values(Offer{"EmptyClipboard", nullptr, {}},
                          Offer{"NoFormats", [] { return new QMimeData; }, {}},
                          Offer{"EmptyText", [] { return withText({}); }, {}},
                          Offer{"ImageOnly", imageOnly, {}},
                          Offer{"PlainText", [] { return withText(QStringLiteral(" für dich ♥")); },
                                QStringLiteral(" für dich ♥")},
                          Offer{"Utf8TextOnly",
                                [] { return utf8TextOnly(QStringLiteral(" für dich ♥")); },
                                QStringLiteral(" für dich ♥")},
                          Offer{"RichText", richText, QStringLiteral("plain words")}),
        ::testing::Values(PasteKey{"ControlV", Qt::Key_V, Qt::ControlModifier},
                          PasteKey{"ShiftInsert", Qt::Key_Insert, Qt::ShiftModifier})),
    [](const auto& info) {
        return std::string(std::get<Offer>(info.param).what) + "_" +
               std::get<PasteKey>(info.param).what;
    });

using PastedWindow = MainWindowFixture;

TEST_F(PastedWindow, APastedTextIsCopiedBackExactly) {
    const QString text = QStringLiteral("Ça va, mon cœur? — 愛 ");
    generate(2);
    QGuiApplication::clipboard()->setText(text);
    sayingBox().setFocus();
    sayingBox().selectAll();
    QTest::keyClick(&sayingBox(), Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();
    copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
}

// How often the box asked an offer for its formats and for their data.
struct Asks {
    int looks = 0;   // formats() and hasFormat()
    int fetches = 0; // retrieveData()
};

// What another program offers, as a platform hands it to Qt: the offer
// answers formats(), hasFormat() and retrieveData() itself, as Qt's X11 and
// Wayland offers do, and counts how often each is asked. Under X11 each can
// be a round trip to the program that offers, and each waits up to 5 s for
// one that never answers; every fetch transfers all of a text again.
class ForeignOffer final : public QMimeData {
public:
    using Formats = QList<std::pair<QString, QVariant>>;

    ForeignOffer(Formats held, Asks& asks) : held_(std::move(held)), asks_(asks) {}

    [[nodiscard]] QStringList formats() const override {
        ++asks_.looks;
        return names();
    }
    [[nodiscard]] bool hasFormat(const QString& name) const override {
        ++asks_.looks;
        return names().contains(name);
    }

protected:
    QVariant retrieveData(const QString& name, QMetaType /*type*/) const override {
        ++asks_.fetches;
        for (const auto& [format, data] : held_) {
            if (format == name) {
                return data;
            }
        }
        return {};
    }

private:
    [[nodiscard]] QStringList names() const {
        QStringList names;
        for (const auto& format : held_) {
            names += format.first;
        }
        return names;
    }

    Formats held_;
    Asks& asks_;
};

const QString words = QStringLiteral(" für dich ♥");

// An offer on the clipboard, by the names of its formats, and what a paste
// of it adds to the box.
struct NamedOffer {
    const char* what;
    ForeignOffer::Formats formats;
    QString pasted;
};

void PrintTo(const NamedOffer& offer, std::ostream* out) {
    *out << offer.what;
}

class PastedOffer : public MainWindowFixture, public ::testing::WithParamInterface<NamedOffer> {
protected:
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    void paste() {
        generate(7);
        sayingBox().setFocus();
        QTest::keyClick(&sayingBox(), Qt::Key_End, Qt::ControlModifier);
        QGuiApplication::clipboard()->setMimeData(new ForeignOffer(GetParam().formats, asks));
        // Only the paste's asks count: Windows lists the formats of what is
        // put on its clipboard.
        asks = {};
        QTest::keyClick(&sayingBox(), Qt::Key_V, Qt::ControlModifier);
    }

    Asks asks;
};

TEST_P(PastedOffer, AddsItsTextAtTheCursor) {
    paste();
    EXPECT_EQ(sayingBox().toPlainText().toStdString(),
              (QString::fromStdU16String(fullText(7)) + GetParam().pasted).toStdString());
}

// A program that never answers costs one wait, and a text crosses once.
TEST_P(PastedOffer, IsLookedAtOnceAndFetchedOnceAtMost) {
    paste();
    EXPECT_EQ(asks.looks, 1);
    EXPECT_EQ(asks.fetches, GetParam().pasted.isEmpty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PastedOffer,
    ::testing::Values(
        NamedOffer{"Utf8CharsetInCapitals", {{"text/plain;charset=UTF-8", words.toUtf8()}}, words},
        NamedOffer{"Utf8Charset", {{"text/plain;charset=utf-8", words.toUtf8()}}, words},
        NamedOffer{"PlainText", {{"text/plain", words.toUtf8()}}, words},
        // Qt's X11 plugin names UTF8_STRING, STRING and TEXT text/plain and
        // hands their text over decoded; xclip offers TARGETS beside it.
        NamedOffer{"Utf8StringUnderX11", {{"TARGETS", {}}, {"text/plain", words}}, words},
        NamedOffer{"Latin1Charset",
                   {{"text/plain;charset=ISO-8859-1", QByteArray(" f\xfcr dich")}},
                   QStringLiteral(" für dich")},
        NamedOffer{"QuotedCharsetAfterAnotherParameter",
                   {{"Text/Plain; format=flowed; Charset=\"utf-8\"", words.toUtf8()}},
                   words},
        NamedOffer{"UnknownCharset", {{"text/plain;charset=x-unheard-of", words.toUtf8()}}, {}},
        // A copied file: its URL, one a line, as Qt's own editors paste it.
        NamedOffer{"UrlListOnly",
                   {{"text/uri-list",
                     QByteArray("file:///home/ana/Love%20letters/f%C3%BCr%20dich.txt\r\n")}},
                   QStringLiteral("file:///home/ana/Love letters/für dich.txt")},
        NamedOffer{"TwoUrls",
                   {{"text/uri-list", QByteArray("file:///home/ana/a.txt\r\nfile:///b.txt\r\n")}},
                   QStringLiteral("file:///home/ana/a.txt\nfile:///b.txt\n")},
        NamedOffer{"TextBesideUrls",
                   {{"text/uri-list", QByteArray("file:///home/ana/a.txt\r\n")},
                    {"text/plain", QByteArray("/home/ana/a.txt")}},
                   QStringLiteral("/home/ana/a.txt")},
        NamedOffer{"HtmlOnly", {{"text/html", QByteArray("<b>words</b>")}}, {}},
        NamedOffer{"ImageOnly", {{"image/png", QByteArray("\x89PNG\r\n\x1a\n")}}, {}},
        NamedOffer{"NoFormats", {}, {}}),
    [](const auto& info) { return std::string(info.param.what); });

// Words without a line break: cheap to lay out, so the tests stay quick.
QString textOfLength(qsizetype length) {
    return QStringLiteral("love ").repeated(length / 5 + 1).left(length);
}

// How the text reaches the box.
enum class Way { Paste, Drop };

// The length of the offered text, from the room the box has left.
struct Length {
    const char* what;
    std::function<qsizetype(qsizetype room)> of;
    bool inserted;
};

class OfferingALongText : public MainWindowFixture,
                          public ::testing::WithParamInterface<std::tuple<Way, Length>> {
protected:
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    void offer(const QString& text) {
        sayingBox().setFocus();
        QTest::keyClick(&sayingBox(), Qt::Key_End, Qt::ControlModifier);
        if (std::get<Way>(GetParam()) == Way::Paste) {
            QGuiApplication::clipboard()->setMimeData(new ForeignOffer(offered(text), asks));
            asks = {}; // only the paste's asks count
            QTest::keyClick(&sayingBox(), Qt::Key_V, Qt::ControlModifier);
        } else {
            ForeignOffer dragged(offered(text), asks);
            dragOnto(dragged);
        }
        // The message is shown once the paste or the drop is over.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }

    // Enters, moves about and drops at the end of the text, as a drag from
    // another program does.
    void dragOnto(const QMimeData& data) {
        QWidget& viewport = *sayingBox().viewport();
        const QPoint end = viewport.rect().bottomRight();
        QDragEnterEvent enter(viewport.rect().center(), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&viewport, &enter);
        for (const QPoint& at : {viewport.rect().center(), viewport.rect().topLeft(), end}) {
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&viewport, &move);
        }
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&viewport, &drop);
    }

    static ForeignOffer::Formats offered(const QString& text) { return {{"text/plain", text}}; }

    Asks asks;
};

TEST_P(OfferingALongText, IsInsertedWholeOrRefusedWithAMessage) {
    const auto& [way, length] = GetParam();
    generate(8);
    const QString before = sayingBox().toPlainText();
    const QString text = textOfLength(length.of(SayingBox::MaximumLength - before.size()));
    offer(text);
    if (length.inserted) {
        EXPECT_EQ(sayingBox().toPlainText(), before + text);
        EXPECT_TRUE(messages.warned.isEmpty());
    } else {
        EXPECT_EQ(sayingBox().toPlainText(), before);
        EXPECT_EQ(messages.warned.size(), 1);
    }
    EXPECT_EQ(asks.fetches, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Bound, OfferingALongText,
    ::testing::Combine(
        ::testing::Values(Way::Paste, Way::Drop),
        ::testing::Values(Length{"FillingTheBox", [](qsizetype room) { return room; }, true},
                          Length{"OneCharacterTooLong", [](qsizetype room) { return room + 1; },
                                 false},
                          Length{"FiveMegabytes", [](qsizetype) { return 5 << 20; }, false})),
    [](const auto& info) {
        const char* way = std::get<Way>(info.param) == Way::Paste ? "Pasted" : "Dropped";
        return std::string(way) + std::get<Length>(info.param).what;
    });

using LongPaste = MainWindowFixture;

TEST_F(LongPaste, TheMessageSaysHowLongTheTextIsAndWhatTheBoxTakes) {
    const QLocale original;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    generate(8);
    QGuiApplication::clipboard()->setText(textOfLength(5 << 20));
    sayingBox().setFocus();
    QTest::keyClick(&sayingBox(), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QLocale::setDefault(original);
    EXPECT_EQ(messages.warned,
              QStringList{"The text is 5,242,880 characters long, too long for the box: it takes "
                          "50,000 characters at most, and has room for 49,963 more. The text "
                          "was not inserted."});
    QGuiApplication::clipboard()->clear();
}

// Text chosen to be replaced makes room for what replaces it.
TEST_F(LongPaste, AFullBoxTakesAsMuchAgainInPlaceOfItsText) {
    const QString full = textOfLength(SayingBox::MaximumLength);
    QGuiApplication::clipboard()->setText(full);
    sayingBox().setFocus();
    QTest::keyClick(&sayingBox(), Qt::Key_V, Qt::ControlModifier);
    const QString again = QString(full).replace(QLatin1Char('e'), QLatin1Char('a'));
    QGuiApplication::clipboard()->setText(again);
    sayingBox().selectAll();
    QTest::keyClick(&sayingBox(), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(sayingBox().toPlainText(), again);
    EXPECT_TRUE(messages.warned.isEmpty());
    QGuiApplication::clipboard()->clear();
}

} // namespace
} // namespace murmurine::testing
