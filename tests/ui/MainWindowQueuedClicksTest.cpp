#include "MainWindowFixture.h"
#include "RandomSource.h"

#include <QMouseEvent>

#include <vector>

namespace murmurine::testing {
namespace {

// Notes how many texts the box had been given at each draw, so a handler
// that started inside another one's flicker would show up at once.
class DrawLog final : public RandomSource {
public:
    void reseedFromClock() override { writesAtDraw.push_back(writes); }
    float draw() override { return 0.05f; } // saying 1, order 1
    int writes = 0;
    std::vector<int> writesAtDraw;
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

using QueuedClicks = WindowFixture<DrawLog>;

TEST_F(QueuedClicks, AreHandledAfterTheFlickerOneAtATime) {
    QObject::connect(&sayingBox(), &QTextEdit::textChanged, [&] {
        if (++random.writes == 1) { // the user keeps clicking while the first saying flickers
            postClick(&button(objectName::scrambleButton));
            postClick(&button(objectName::generateButton));
            postClick(&button(objectName::scrambleButton));
        }
    });

    QTest::mouseClick(&button(objectName::generateButton), Qt::LeftButton);
    EXPECT_EQ(random.writesAtDraw, std::vector<int>{0}) << "a queued click ran inside the flicker";
    QApplication::processEvents();

    // Generation 800 writes, scramble in order 1 802, generation 800, scramble 802.
    EXPECT_EQ(random.writesAtDraw, (std::vector<int>{0, 800, 1602, 2402}));
    EXPECT_EQ(random.writes, 3204);
    EXPECT_EQ(window.sayingNumber(), 1.0f);
    EXPECT_EQ(sayingBox().toPlainText(), "I love the way your moon light glow in the eyes .");
    EXPECT_TRUE(button(objectName::scrambleButton).isEnabled());
    EXPECT_TRUE(button(objectName::copyButton).isEnabled());
}

} // namespace
} // namespace murmurine::testing
