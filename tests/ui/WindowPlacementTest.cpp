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

TEST_P(BesideOf, PlacesTheWindowWithoutCoveringItsAnchor) {
    const auto& [what, anchor, size, available, expected] = GetParam();
    EXPECT_EQ(besideOf(anchor, size, available), expected);
}

// The main window as it opens (client 110, 161, 436 x 166) and About's 502 x 301.
INSTANTIATE_TEST_SUITE_P(
    WindowPlacement, BesideOf,
    ::testing::Values(Placement{"RightWhereItFits", QRect(110, 161, 436, 166), QSize(502, 301),
                                QRect(0, 0, 1920, 1080), QPoint(554, 161)},
                      Placement{"BelowWhereTheRightIsTooNarrow", QRect(110, 161, 436, 166),
                                QSize(502, 301), QRect(0, 0, 1024, 768), QPoint(110, 335)},
                      Placement{"RightEdgeOfTheScreenCounts", QRect(0, 0, 436, 166),
                                QSize(502, 301), QRect(0, 0, 946, 301), QPoint(444, 0)},
                      Placement{"OnASecondScreen", QRect(2000, 100, 436, 166), QSize(502, 301),
                                QRect(1920, 0, 1280, 1024), QPoint(2444, 100)},
                      Placement{"BelowAsFarAsATinyScreenAllows", QRect(110, 161, 436, 166),
                                QSize(502, 301), QRect(0, 0, 800, 600), QPoint(110, 299)},
                      Placement{"AtTheCornerOfAScreenSmallerThanIt", QRect(10, 10, 100, 50),
                                QSize(502, 301), QRect(0, 0, 400, 200), QPoint(0, 0)}),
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
