/*
 * Follows the text from the box through the Copy button to the system clipboard, and the message
 * that reports the outcome. Most tests record the messages and read the real clipboard back.
 * Others swap one service through the WindowFixture parameters: a clipboard that refuses, or the
 * real message box. One test drives QtClipboardService alone, without a window.
 */
#include "MainWindowFixture.h"
#include "QtMessageBoxService.h"
#include "ReferenceTexts.h"

#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>

namespace murmurine::testing {
namespace {

// The leading blank counts: both the recorded message and the real box's text are compared with
// this exactly.
const QString copiedMessage =
    QStringLiteral(" Your Dovelets phrase has been copied to the Windows Clip Board.");

using CopyingWindow = MainWindowFixture;

struct CopyCase {
    const char* what;
    int generated;
    // Without a value the generated saying stays as it is.
    std::optional<QString> typedOverIt; // an empty text: the user erased the box
    QString expected;
};

class WhatTheBoxHolds : public MainWindowFixture, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(WhatTheBoxHolds, IsExactlyWhatTheClipboardGets) {
    const auto& [what, generated, typedOverIt, expected] = GetParam();
    generate(generated);
    // This asks whether a text is given, not whether it has characters. ErasedBox gives an empty
    // one, so the box is cleared and nothing is typed.
    if (typedOverIt) {
        sayingBox().setFocus();
        sayingBox().selectAll();
        QTest::keyClick(&sayingBox(), Qt::Key_Backspace);
        typeInto(sayingBox(), *typedOverIt);
    }
    copy();

    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    EXPECT_EQ(messages.informed, QStringList{copiedMessage});
    EXPECT_TRUE(messages.warned.isEmpty());
    EXPECT_EQ(sayingBox().toPlainText(), QString(expected).replace(QChar::Nbsp, u' '));
    EXPECT_TRUE(button(objectName::copyButton).isEnabled());
    EXPECT_TRUE(button(objectName::scrambleButton).isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    CopyingWindow, WhatTheBoxHolds,
    ::testing::Values(CopyCase{"SayingWithTrailingBlank", 5, std::nullopt,
                               QString::fromStdU16String(fullText(5))},
                      CopyCase{"TypedByTheUser", 3, QStringLiteral("Für dich, mon cœur ♥ — 愛"),
                               QStringLiteral("Für dich, mon cœur ♥ — 愛")},
                      CopyCase{"NoBreakSpaceAndNewLine", 1, QStringLiteral("a\u00a0b\nc"),
                               QStringLiteral("a\u00a0b\nc")},
                      CopyCase{"ErasedBox", 2, QString(), QString()}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CopyingWindow, ReplacesEverythingTheClipboardHeldBefore) {
    // setMimeData() takes ownership, so the test must not delete this.
    auto* earlier = new QMimeData;
    earlier->setHtml(QStringLiteral("<b>earlier</b>"));
    earlier->setText(QStringLiteral("earlier"));
    QGuiApplication::clipboard()->setMimeData(earlier);
    generate(8);
    copy();
    const QMimeData* now = QGuiApplication::clipboard()->mimeData();
    // Leftover HTML would let a program that prefers rich text paste the earlier content.
    EXPECT_FALSE(now->hasHtml());
    EXPECT_EQ(now->text().toStdU16String(), fullText(8));
}

using CopyingToARefusingClipboard = WindowFixture<FixedRandomSource, RefusingClipboard>;

TEST_F(CopyingToARefusingClipboard, WarnsAndChangesNothing) {
    generate(6);
    copy();

    EXPECT_TRUE(messages.informed.isEmpty());
    // An assertion, because front() on an empty list is undefined.
    ASSERT_EQ(messages.warned.size(), 1);
    EXPECT_EQ(messages.warned.front(),
              "The Dovelet could not be put on the clipboard. Please try Copy again.");
    EXPECT_EQ(sayingBox().toPlainText().toStdU16String(), fullText(6));
    EXPECT_TRUE(button(objectName::copyButton).isEnabled());
}

// Shift+Enter makes a line separator inside the paragraph; other programs
// know only the line feed.
TEST_F(CopyingWindow, ALineBreakWithinAParagraphIsCopiedAsALineFeed) {
    generate(10);
    sayingBox().setFocus();
    sayingBox().selectAll();
    typeInto(sayingBox(), QStringLiteral("hold"));
    QTest::keyClick(&sayingBox(), Qt::Key_Return, Qt::ShiftModifier);
    typeInto(sayingBox(), QStringLiteral("me"));
    // Without a separator in the document the final check would pass without testing any
    // conversion.
    ASSERT_TRUE(sayingBox().document()->toRawText().contains(QChar::LineSeparator));
    copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "hold\nme");
}

// A clipboard manager that takes the clipboard back the moment the program
// sets it: the copy did not reach the clipboard, and the service says so.
TEST(ClipboardReadBack, ReportsACopyTheClipboardDoesNotHold) {
#ifdef Q_OS_WIN
    // The skip returns from the test at once, so nothing below it runs on Windows.
    GTEST_SKIP() << "Windows tells of a clipboard change later, through the event loop, so no "
                    "program can take the clipboard back within the copy";
#endif
    QClipboard* systemClipboard = QGuiApplication::clipboard();
    const auto takeBack = QObject::connect(systemClipboard, &QClipboard::dataChanged, [&] {
        // Setting the text emits dataChanged again. The second call finds the manager's text in
        // place and stops, which ends the recursion.
        if (systemClipboard->text() != QStringLiteral("the manager's")) {
            systemClipboard->setText(QStringLiteral("the manager's"));
        }
    });
    QtClipboardService service;
    const bool held = service.putPlainText(QStringLiteral("a Dovelet"));
    // The manager must be gone before the second copy, which shows that the same service succeeds
    // when nobody interferes.
    QObject::disconnect(takeBack);
    EXPECT_FALSE(held);
    EXPECT_TRUE(service.putPlainText(QStringLiteral("a Dovelet")));
}

// The real message box: modal, plain, titled with the program's name.
using CopyMessageBox = WindowFixture<FixedRandomSource, QtClipboardService, QtMessageBoxService>;

TEST_F(CopyMessageBox, IsModalPlainAndOkOnly) {
    generate(1);

    QMessageBox* seen = nullptr;
    QString seenText;
    // Set up before copy(), since the checks have to run while the box is open.
    const MessageBoxAnswerer answerer([&](QMessageBox& box) {
        // Kept only to tell that a box appeared; it is not dereferenced after copy(), when the box
        // may be gone. The text is copied out for the same reason.
        seen = &box;
        seenText = box.text();
        EXPECT_EQ(box.windowTitle(), "Murmurine");
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box.buttons().size(), 1);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        EXPECT_TRUE(box.isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), &box);
        // The message may only appear once the clipboard already holds the saying.
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdU16String(), fullText(1));
        // Comes last, as the checks above need the box still open.
        box.button(QMessageBox::Ok)->click();
    });
    copy();
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seenText, copiedMessage);
}

} // namespace
} // namespace murmurine::testing
