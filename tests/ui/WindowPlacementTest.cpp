/*
 * Checks where besideOf() puts a window next to an anchor, first as plain geometry in a table of
 * rows, then with the real main and About windows on the screen the test runs on. The rows expect
 * a gap of 8 pixels beside the anchor and a window that slides along it to stay on the screen.
 * Where no side has room, they expect the place that hides least, counting the areas to keep clear
 * before the rest of the frame.
 */
#include "WindowPlacement.h"
#include "AboutProgram.h"
#include "MainWindowFixture.h"

#include <QScreen>

namespace murmurine::testing {
namespace {

struct Placement {
    const char* what;
    Anchor anchor;
    QSize size;
    // The part of the screen windows may use; it need not begin at 0, 0, as on a second screen or
    // below a panel.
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

// With nothing to keep clear, only the frame decides what a place hides.
Anchor mainFrameAt(int x, int y) {
    return {.frame = QRect(QPoint(x, y), QSize(438, 187)), .keepClear = {}};
}

// The main window's buttons where its client area begins at CLIENT:
// Generate, Go, Copy, About and Exit.
QList<QRect> buttonsFrom(QPoint client) {
    QList<QRect> buttons{{3, 134, 164, 27},
                         {155, 12, 31, 20},
                         {243, 139, 49, 21},
                         {311, 139, 48, 21},
                         {377, 139, 49, 21}};
    for (QRect& button : buttons) {
        button.translate(client);
    }
    return buttons;
}

// The main window with its buttons, in openbox's frame.
Anchor mainWithButtonsAt(int x, int y) {
    // The client area begins 1 pixel right of the frame's edge and 20 below its top.
    return {.frame = QRect(QPoint(x, y), QSize(438, 187)),
            .keepClear = buttonsFrom(QPoint(x + 1, y + 20))};
}

// At 200 % under Wine, in Qt's device-independent pixels: the screen of
// 1920 x 1080 is 960 x 540, and the main window's client area opens at
// 110, 161. The frame Wine draws there is 5 pixels on each side and 42 at
// the top: 3 and 21 in Qt's pixels, rounded up.
const QRect screenAtTwiceTheScale(0, 0, 960, 540);
// No side has room here. At 452, 215 Exit is hidden whole and About's button by 17 of its 48
// pixels; the top right corner hides the same of both, but more of the frame.
const Anchor mainAtTwiceTheScale{.frame = QRect(107, 140, 442, 190),
                                 .keepClear = buttonsFrom(QPoint(110, 161))};
const QSize aboutFrameAtTwiceTheScale(508, 325);

// Right of a frame at 110 is 110 + 438 + 8 = 556; on 1024 pixels 556 + 504 is too wide, so the
// window goes below, at 161 + 187 + 8 = 356. From 3402, 893 it goes left, to 3402 - 504 - 8 =
// 2890, and slides up to 1080 - 322 = 758. With the buttons at 300, 200, the top left corner would
// hide less of the frame than 496, 0, but it covers Go, which ends at 487.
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
                      Placement{"AtTheCornerOfAScreenSmallerThanIt",
                                {.frame = QRect(10, 10, 100, 50), .keepClear = {}},
                                aboutFrame,
                                QRect(0, 0, 400, 200),
                                QPoint(0, 0)},
                      Placement{"KeepsTheButtonsClearWhereItMustCoverTheWindow",
                                mainWithButtonsAt(300, 200), aboutFrame, QRect(0, 0, 1000, 510),
                                QPoint(496, 0)},
                      Placement{"HidesTheLeastOfTheButtonsWhereNoPlaceKeepsThemClear",
                                mainAtTwiceTheScale, aboutFrameAtTwiceTheScale,
                                screenAtTwiceTheScale, QPoint(452, 215)}),
    [](const auto& info) { return std::string(info.param.what); });

using AboutBeside = MainWindowFixture;

TEST_F(AboutBeside, OpensWithoutCoveringTheMainWindow) {
    // move() places the frame, not the client area, so the corner leaves the most room to the
    // right and below.
    window.move(0, 0);
    QTest::mouseClick(&button(objectName::aboutButton), Qt::LeftButton);
    AboutProgram* about = window.aboutWindow();
    // The window manager's frame is part of frameGeometry() only once the window is on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    EXPECT_FALSE(about->frameGeometry().intersects(window.frameGeometry()));
    EXPECT_TRUE(window.screen()->availableGeometry().contains(about->frameGeometry()));
    delete about;
}

} // namespace
} // namespace murmurine::testing
