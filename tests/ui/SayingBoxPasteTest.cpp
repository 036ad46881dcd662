#include "MainWindowFixture.h"
#include "ReferenceTexts.h"

#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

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

class PastingIntoTheBox : public MainWindowFixture, public ::testing::WithParamInterface<Offer> {
protected:
    void offer() {
        const auto& make = GetParam().make;
        if (make) {
            QGuiApplication::clipboard()->setMimeData(make());
        } else {
            QGuiApplication::clipboard()->clear();
        }
    }
    void pasteWith(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        generate(7);
        Mbox().setFocus();
        QTest::keyClick(&Mbox(), Qt::Key_End, Qt::ControlModifier);
        offer();
        QTest::keyClick(&Mbox(), key, modifiers);
    }
    QString expected() const { return QString::fromStdU16String(fullText(7)) + GetParam().pasted; }
};

TEST_P(PastingIntoTheBox, WithControlV) {
    pasteWith(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Mbox().toPlainText(), expected());
}

TEST_P(PastingIntoTheBox, WithShiftInsert) {
    pasteWith(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Mbox().toPlainText(), expected());
}

// Pasted text arrives without the look it had where it was copied: no
// piece of the box's text carries a format of its own.
TEST_P(PastingIntoTheBox, BringsNoFormatting) {
    pasteWith(Qt::Key_V, Qt::ControlModifier);
    for (QTextBlock block = Mbox().document()->begin(); block.isValid(); block = block.next()) {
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
    ::testing::Values(Offer{"EmptyClipboard", nullptr, {}},
                      Offer{"NoFormats", [] { return new QMimeData; }, {}},
                      Offer{"EmptyText", [] { return withText({}); }, {}},
                      Offer{"ImageOnly", imageOnly, {}},
                      Offer{"PlainText", [] { return withText(QStringLiteral(" für dich ♥")); },
                            QStringLiteral(" für dich ♥")},
                      Offer{"RichText", richText, QStringLiteral("plain words")}),
    [](const auto& info) { return std::string(info.param.what); });

using PastedWindow = MainWindowFixture;

TEST_F(PastedWindow, APastedTextIsCopiedBackExactly) {
    const QString text = QStringLiteral("Ça va, mon cœur? — 愛 ");
    generate(2);
    QGuiApplication::clipboard()->setText(text);
    Mbox().setFocus();
    Mbox().selectAll();
    QTest::keyClick(&Mbox(), Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();
    copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
}

} // namespace
} // namespace murmurine::testing
