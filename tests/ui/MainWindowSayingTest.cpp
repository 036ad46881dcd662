/*
 * Drives generation and scrambling through real button clicks and reads the outcome from the box,
 * the saying number and the two buttons. The fixture's generate() and scramble() set the random
 * source before each click, so a test knows which saying or order to expect. The tests rely on a
 * click returning only once its flicker has finished.
 */
#include "MainWindowFixture.h"
#include "ReferenceTexts.h"

#include <QTextCursor>

namespace murmurine::testing {
namespace {

using SayingWindow = MainWindowFixture;

TEST_F(SayingWindow, GenerationShowsTheDrawnSayingAndEnablesBothCommands) {
    generate(2);
    EXPECT_EQ(sayingBox().toPlainText().toStdU16String(), fullText(2)); // trailing blank kept
    EXPECT_EQ(window.sayingNumber(), 2.0f);
    EXPECT_TRUE(button(objectName::scrambleButton).isEnabled());
    EXPECT_TRUE(button(objectName::copyButton).isEnabled());
}

TEST_F(SayingWindow, BothCommandsAreDisabledWhileASecondGenerationRuns) {
    // Leaves both buttons enabled, so the second generation has something to disable. Connecting
    // afterwards keeps this run's writes out of the count.
    generate(4);
    int writes = 0;
    bool anyEnabledDuringFlicker = false;
    QObject::connect(&sayingBox(), &QTextEdit::textChanged, [&] {
        ++writes;
        anyEnabledDuringFlicker |= button(objectName::scrambleButton).isEnabled() ||
                                   button(objectName::copyButton).isEnabled();
    });
    generate(9);
    // Proves the slot ran during the flicker; without any writes the next check would pass
    // untested.
    EXPECT_GE(writes, 800);
    EXPECT_FALSE(anyEnabledDuringFlicker);
    EXPECT_EQ(window.sayingNumber(), 9.0f);
    EXPECT_TRUE(button(objectName::scrambleButton).isEnabled());
    EXPECT_TRUE(button(objectName::copyButton).isEnabled());
}

TEST_F(SayingWindow, EveryWriteOfTheFlickerIsPaintedAtOnce) {
    int paints = 0;
    struct PaintCounter : QObject {
        int& count;
        explicit PaintCounter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            count += event->type() == QEvent::Paint ? 1 : 0;
            // Returning false lets the paint go on to the viewport, where a QTextEdit draws its
            // text.
            return false;
        }
    } counter(paints);
    sayingBox().viewport()->installEventFilter(&counter);
    generate(5);
    sayingBox().viewport()->removeEventFilter(&counter);
    // Qt merges pending update requests, so this count is reached only if writes are painted
    // before the next ones replace them.
    EXPECT_GE(paints, 800);
}

TEST_F(SayingWindow, ScramblesCutUpTheSameSayingEachTime) {
    generate(7);
    scramble(3);
    EXPECT_EQ(sayingBox().toPlainText(), "When I press my heart to your lips my face throbs.");
    scramble(1);
    EXPECT_EQ(sayingBox().toPlainText(), "When I press my lips to your face my heart throbs.");
    // Order 3 gives its first text again after order 1, so the cut starts from the saying, not
    // from the scrambled text in the box.
    scramble(3);
    EXPECT_EQ(sayingBox().toPlainText(), "When I press my heart to your lips my face throbs.");
    EXPECT_EQ(window.sayingNumber(), 7.0f);
    EXPECT_TRUE(button(objectName::scrambleButton).isEnabled());
    EXPECT_TRUE(button(objectName::copyButton).isEnabled());
}

// Alignment set on a paragraph would be lost on the next write: check the
// last text of a whole flicker is still centred.
TEST_F(SayingWindow, SayingStaysCentredAfterTheFlicker) {
    generate(10);
    QTextCursor cursor(sayingBox().document());
    const int start = sayingBox().cursorRect(cursor).left();
    cursor.movePosition(QTextCursor::EndOfLine);
    const int end = sayingBox().cursorRect(cursor).right();
    const int width = sayingBox().viewport()->width();
    // A line filling the box would have equal small gaps under any alignment, so the left gap must
    // be real before the two are compared.
    EXPECT_GT(start, 20);
    EXPECT_NEAR(start, width - end, 4);
}

} // namespace
} // namespace murmurine::testing
