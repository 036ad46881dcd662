#include "WindowPlacement.h"
#include "AboutProgram.h"
#include "MainWindowFixture.h"

#include <QScreen>

namespace murmurine::testing {
namespace {

struct Placement {
    const char* what;
    QRect anchor;
    QSize size;
    QRect available;
    QPoint expected;
};

class BesideOf : public ::testing::TestWithParam<Placement> {};

TEST_P(BesideOf, HidesAsLittleOfItsAnchorAsTheScreenAllows) {
    const auto& [what, anchor, size, available, expected] = GetParam();
    EXPECT_EQ(besideOf(anchor, size, available), expected);
}

// Frames as openbox draws them: the main window's 438 x 187 and About's
// 504 x 322. The main window opens with its frame at 110, 161.
const QSize aboutFrame(504, 322);

QRect mainFrameAt(int x, int y) {
    return {QPoint(x, y), QSize(438, 187)};
}

INSTANTIATE_TEST_SUITE_P(
    WindowPlacement, BesideOf,
    ::testing::Values(Placement{"RightWhereItFits", mainFrameAt(110, 161), aboutFrame,
                                QRect(0, 0, 1920, 1080), QPoint(556, 161)},
                      Placement{"BelowOnTheUsual1024x768", mainFrameAt(110, 161), aboutFrame,
                                QRect(0, 0, 1024, 768), QPoint(110, 356)},
                      Placement{"LeftFromTheBottomRightCornerOfAWideScreen", mainFrameAt(3402, 893),
                                aboutFrame, QRect(0, 0, 3840, 1080), QPoint(2890, 758)},
                      Placement{"LeftFromTheBottomRightCornerOf1024x768", mainFrameAt(586, 581),
                                aboutFrame, QRect(0, 0, 1024, 768), QPoint(74, 446)},
                      Placement{"AboveWhereOnlyTheSpaceAboveIsFree", mainFrameAt(181, 413),
                                aboutFrame, QRect(0, 0, 800, 600), QPoint(181, 83)},
                      Placement{"NeverLeftOffTheScreenFromItsLeftEdge", mainFrameAt(0, 40),
                                aboutFrame, QRect(0, 0, 800, 600), QPoint(0, 235)},
                      Placement{"LeastHiddenOn800x600", mainFrameAt(110, 161), aboutFrame,
                                QRect(0, 0, 800, 600), QPoint(296, 278)},
                      Placement{"LeastHiddenOn640x480", mainFrameAt(110, 161), aboutFrame,
                                QRect(0, 0, 640, 480), QPoint(0, 0)},
                      Placement{"RightEdgeOfTheScreenCounts", mainFrameAt(0, 0), aboutFrame,
                                QRect(0, 0, 950, 322), QPoint(446, 0)},
                      Placement{"OnASecondScreen", mainFrameAt(2000, 100), aboutFrame,
                                QRect(1920, 0, 1280, 1024), QPoint(2446, 100)},
                      Placement{"SlidBelowAPanelAtTheTop", mainFrameAt(586, 10), aboutFrame,
                                QRect(0, 30, 1024, 738), QPoint(74, 30)},
                      Placement{"AtTheCornerOfAScreenSmallerThanIt", QRect(10, 10, 100, 50),
                                aboutFrame, QRect(0, 0, 400, 200), QPoint(0, 0)}),
    [](const auto& info) { return std::string(info.param.what); });

using AboutBeside = MainWindowFixture;

TEST_F(AboutBeside, OpensWithoutCoveringTheMainWindow) {
    window.move(0, 0);
    QTest::mouseClick(&button("about"), Qt::LeftButton);
    AboutProgram* about = window.aboutWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    EXPECT_FALSE(about->frameGeometry().intersects(window.frameGeometry()));
    EXPECT_TRUE(window.screen()->availableGeometry().contains(about->frameGeometry()));
    delete about;
}

} // namespace
} // namespace murmurine::testing
