#include "FakeServices.h"
#include "Form1.h"
#include "QtClipboardService.h"
#include "RandomSource.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <vector>

namespace murmurine::testing {
namespace {

// Notes how many texts the box had been given at each draw, so a handler
// that started inside another one's flicker would show up at once.
class DrawLog final : public RandomSource {
public:
    explicit DrawLog(const int& writes) : writes_(writes) {}
    void reseedFromClock() override { writesAtDraw.push_back(writes_); }
    float draw() override { return 0.05f; } // saying 1, order 1
    std::vector<int> writesAtDraw;

private:
    const int& writes_;
};

void postClick(QPushButton* button) {
    const QPointF centre = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(centre);
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(
            button,
            new QMouseEvent(type, centre, global, Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
    }
}

TEST(QueuedClicks, AreHandledAfterTheFlickerOneAtATime) {
    int writes = 0;
    DrawLog random(writes);
    QtClipboardService clipboard;
    RecordingMessageBoxes messages;
    Form1 window(random, clipboard, messages);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* Mbox = window.findChild<QTextEdit*>("Mbox");
    auto* Go = window.findChild<QPushButton*>("Go");
    auto* Command1 = window.findChild<QPushButton*>("Command1");
    QObject::connect(Mbox, &QTextEdit::textChanged, [&] {
        if (++writes == 1) { // the user keeps clicking while the first saying flickers
            postClick(Go);
            postClick(Command1);
            postClick(Go);
        }
    });

    QTest::mouseClick(Command1, Qt::LeftButton);
    EXPECT_EQ(random.writesAtDraw, std::vector<int>{0}) << "a queued click ran inside the flicker";
    QApplication::processEvents();

    // Generation 800 writes, scramble in order 1 802, generation 800, scramble 802.
    EXPECT_EQ(random.writesAtDraw, (std::vector<int>{0, 800, 1602, 2402}));
    EXPECT_EQ(writes, 3204);
    EXPECT_EQ(window.sayingNumber(), 1.0f);
    EXPECT_EQ(Mbox->toPlainText(), "I love the way your moon light glow in the eyes .");
    EXPECT_TRUE(Go->isEnabled());
    EXPECT_TRUE(window.findChild<QPushButton*>("Copyit")->isEnabled());
}

} // namespace
} // namespace murmurine::testing
