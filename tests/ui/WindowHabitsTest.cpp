// The window habits of a multiple-document program: where new windows open,
// scrolling to windows past the area, the window keys, the focus of a new
// window, and a saved placement that lies off every screen.
#include "ShellFixture.h"

#include "app/CascadePosition.h"
#include "platform/shell/WindowPlacement.h"
#include "res/resource.h"

#include <QMdiArea>
#include <QScrollBar>
#include <QTest>

#include <set>
#include <utility>

namespace {

// The cascade cases share one area and step. With SIZE below, x can take 0 to 100 and y 0 to 60,
// in steps of 20.
constexpr int STEP = 20;
const QSize AREA(400, 300);
const QSize SIZE(300, 225);  // three quarters: room for 5 steps across, 3 down

// One call of NextCascadePosition: the last place given, the places already taken, the window's
// size, and the place the test expects.
struct SCascadeCase {
    const char* pszName;
    std::optional<QPoint> last;
    QList<QPoint> taken;
    QSize size;
    QPoint expected;
};

class CCascadeTest : public ::testing::TestWithParam<SCascadeCase> {};

TEST_P(CCascadeTest, StepsDownAndRightWrapsAndSkipsTakenPlaces)
{
    const SCascadeCase& c = GetParam();
    EXPECT_EQ(c.expected, NextCascadePosition(c.last, c.taken, c.size, AREA, STEP));
}

// Traced on the grid: from (60,60) the next step (80,80) would pass the bottom, so the next
// diagonal starts at (20,0). From (100,0) the step passes the right edge and starts again at
// (0,0). With (0,0) and (20,20) taken, (40,40) is the first free place. A last place off the grid,
// as (13,7), starts over at (0,0). A window larger than the area goes to (0,0) though that place
// is taken.
INSTANTIATE_TEST_SUITE_P(
    Places, CCascadeTest,
    ::testing::Values(SCascadeCase{"First", std::nullopt, {}, SIZE, QPoint(0, 0)},
                      SCascadeCase{"Second", QPoint(0, 0), {QPoint(0, 0)}, SIZE, QPoint(20, 20)},
                      SCascadeCase{"BottomReachedWrapsOneStepRight", QPoint(60, 60), {}, SIZE, QPoint(20, 0)},
                      SCascadeCase{"RightReachedWrapsToTheLeft", QPoint(100, 0), {}, SIZE, QPoint(0, 0)},
                      SCascadeCase{
                          "TakenPlaceSkipped", QPoint(0, 0), {QPoint(0, 0), QPoint(20, 20)}, SIZE, QPoint(40, 40)},
                      SCascadeCase{"MovedByTheUserStartsOver", QPoint(13, 7), {QPoint(13, 7)}, SIZE, QPoint(0, 0)},
                      SCascadeCase{"BiggerThanTheArea", QPoint(0, 0), {QPoint(0, 0)}, QSize(500, 400), QPoint(0, 0)}),
    [](const auto& info) { return std::string(info.param.pszName); });

// Fills each place the cascade reaches until a place comes back; the 100 rounds only bound the
// loop.
TEST(Cascade, EveryPlaceTakenFallsBackToTheNextOne)
{
    QList<QPoint> taken;
    std::optional<QPoint> last;
    for (int i = 0; i < 100; ++i) {
        const QPoint pt = NextCascadePosition(last, taken, SIZE, AREA, STEP);
        if (taken.contains(pt))
            break;
        taken.append(pt);
        last = pt;
    }
    // The six diagonals start at x = 0, 20, 40, 60, 80 and 100 on the top edge.
    EXPECT_EQ(taken.size(), 18) << "every place of the cycle once";  // diagonals of 4, 4, 4, 3, 2, 1
    // With all 18 taken, the place after the last, (100,0), is still (0,0): a full area yields a
    // taken place rather than none.
    EXPECT_EQ(NextCascadePosition(last, taken, SIZE, AREA, STEP), QPoint(0, 0));
}

// The program's own windows: each new one a step down and right of the last,
// none on top of another, all inside the area.
TEST_F(CShellTest, NewWindowsCascadeInsideTheArea)
{
    // The assertion of twelve below shows Start opens one window, so eleven commands, alternating
    // the two kinds, add the rest.
    Start();
    for (int i = 0; i < 11; ++i)
        Frame()->SendCommand(i % 2 == 0 ? ID_VIEW_MULTIPLE : ID_VIEW_SINGLE);
    const QList<CChildFrame*> frames = Frame()->GetChildFrames();
    ASSERT_EQ(frames.size(), 12);
    // The step is measured, not fixed: the test only needs it equal across and down and the same
    // between the first three windows.
    const QPoint step = frames[1]->pos() - frames[0]->pos();
    EXPECT_EQ(frames[0]->pos(), QPoint(0, 0));
    EXPECT_GT(step.x(), 0);
    EXPECT_EQ(step.x(), step.y());
    EXPECT_EQ(frames[2]->pos() - frames[1]->pos(), step);
    std::set<std::pair<int, int>> places;
    // The child frames' geometry is in the viewport's coordinates, so containment checks that each
    // window lies wholly inside.
    const QRect area = Frame()->GetMdiArea()->viewport()->rect();
    for (const CChildFrame* pFrame : frames) {
        places.insert({pFrame->x(), pFrame->y()});
        EXPECT_TRUE(area.contains(pFrame->geometry())) << pFrame->x() << ',' << pFrame->y();
    }
    EXPECT_EQ(places.size(), 12u) << "no window exactly on top of another";
}

TEST_F(CShellTest, WindowsPastTheAreaCanBeScrolledTo)
{
    Start();
    QMdiArea* pArea = Frame()->GetMdiArea();
    EXPECT_FALSE(pArea->verticalScrollBar()->isVisible());
    // All but the window's top 10 pixels go below the viewport. processEvents lets the area update
    // its scroll bars before the check.
    Active()->move(0, pArea->viewport()->height() - 10);
    QApplication::processEvents();
    EXPECT_TRUE(pArea->verticalScrollBar()->isVisible());
}

class CWindowKeysTest : public CShellTest {
protected:
    void SetUp() override
    {
        // SetUp leaves three windows: the one from Start, one from ID_VIEW_MULTIPLE and a maxima
        // window, which is active. The frame must be the active window for the key clicks to reach
        // it.
        CShellTest::SetUp();
        Start();
        Frame()->SendCommand(ID_VIEW_MULTIPLE);
        Frame()->SendCommand(ID_VIEW_MAXIMA);
        Frame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    }

    // A key as the user presses it, to the widget with the focus.
    void Press(int nKey, Qt::KeyboardModifiers modifiers)
    {
        QWidget* pFocus = QApplication::focusWidget();
        // Falls back to the frame when nothing has the focus, so a key is never sent to a null
        // widget.
        QTest::keyClick(pFocus != nullptr ? pFocus : Frame(), Qt::Key(nKey), modifiers);
        // Lets the window switch or close that the key starts finish before the test reads the
        // active window.
        QApplication::processEvents();
    }

    // The kind of the active window, told by its document template's resource id.
    int ActiveType() const { return Active()->GetDocTemplate().nResourceId; }
};

// The newest window has the focus at once, so the keys work without a click.
TEST_F(CWindowKeysTest, NewWindowTakesTheFocus)
{
    QWidget* pFocus = QApplication::focusWidget();
    ASSERT_NE(pFocus, nullptr);
    EXPECT_TRUE(Active()->isAncestorOf(pFocus));
    EXPECT_EQ(ActiveType(), IDR_MAXIMA_TYPE);
}

TEST_F(CWindowKeysTest, CtrlF6AndCtrlShiftF6GoRoundTheWindows)
{
    Press(Qt::Key_F6, Qt::ControlModifier);
    const int nNext = ActiveType();
    EXPECT_NE(nNext, IDR_MAXIMA_TYPE);
    Press(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ActiveType(), IDR_MAXIMA_TYPE);
    // From the maxima window, two presses of Ctrl+Shift+F6 reach a third window unlike both
    // others. So the keys go round all three windows, not back and forth between two.
    Press(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(ActiveType(), IDR_MAXIMA_TYPE);
    EXPECT_NE(ActiveType(), nNext);
}

TEST_F(CWindowKeysTest, CtrlF4AndCtrlWCloseTheActiveWindow)
{
    Press(Qt::Key_F4, Qt::ControlModifier);
    // Closing may finish later in the event loop, so the count is waited for. No maxima window
    // left shows that the active one was closed.
    ASSERT_TRUE(QTest::qWaitFor([this]() { return Frame()->GetChildFrames().size() == 2; }));
    EXPECT_EQ(CountOfType(IDR_MAXIMA_TYPE), 0);
    Press(Qt::Key_W, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([this]() { return Frame()->GetChildFrames().size() == 1; }));
}

// The system menu offers the same commands, each once, with its key.
TEST_F(CWindowKeysTest, SystemMenuOffersCloseNextAndPreviousWithTheirKeys)
{
    QStringList items;
    // Each entry is its text and shortcut joined by a tab, as menus show them; separators are
    // skipped.
    for (const QAction* pAction : Active()->systemMenu()->actions()) {
        if (!pAction->isSeparator())
            items << pAction->text() + '\t' + pAction->shortcut().toString();
    }
    // filter keeps every entry holding &Close, so matching a list of one also proves Close appears
    // once.
    EXPECT_EQ(items.filter(QStringLiteral("&Close")), QStringList{QStringLiteral("&Close\tCtrl+F4")});
    EXPECT_TRUE(items.contains(QStringLiteral("Nex&t\tCtrl+F6")));
    EXPECT_TRUE(items.contains(QStringLiteral("&Previous\tCtrl+Shift+F6")));
}

struct SPullCase {
    const char* pszName;
    QRect saved;
    QList<QRect> screens;
    QRect expected;
};

class CPullOntoScreenTest : public ::testing::TestWithParam<SPullCase> {};

TEST_P(CPullOntoScreenTest, ARectangleIsFittedOntoTheScreenItLandsOn)
{
    const SPullCase& c = GetParam();
    EXPECT_EQ(c.expected, PullOntoNearestScreen(c.saved, c.screens));
}

// LEFT_SCREEN spans x 0 to 999 and y 0 to 799. RIGHT_SCREEN lies beside it, x 1000 to 2599 and y 0
// to 999.
const QRect LEFT_SCREEN(0, 0, 1000, 800);
const QRect RIGHT_SCREEN(1000, 0, 1600, 1000);

// Traced: FarRight keeps its size and moves to x = 1000 - 800 = 200, y kept. NearestOfTwo goes to
// the right screen at 2600 - 800 = 1800 and 1000 - 600 = 400. WiderThanTheScreenItStartsOn is cut
// to the right screen's width of 1600 and so moves to its left edge at 1000. PartlyOnScreen, whose
// top left lies on the screen, stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, CPullOntoScreenTest,
    ::testing::Values(
        SPullCase{"OnScreen", QRect(20, 20, 800, 600), {LEFT_SCREEN}, QRect(20, 20, 800, 600)},
        SPullCase{"PartlyOnScreen", QRect(900, 700, 800, 600), {LEFT_SCREEN}, QRect(900, 700, 800, 600)},
        SPullCase{"FarRight", QRect(5000, 100, 800, 600), {LEFT_SCREEN}, QRect(200, 100, 800, 600)},
        SPullCase{"AboveAndLeft", QRect(-3000, -2000, 800, 600), {LEFT_SCREEN}, QRect(0, 0, 800, 600)},
        SPullCase{"NearestOfTwo", QRect(3000, 1500, 800, 600), {LEFT_SCREEN, RIGHT_SCREEN}, QRect(1800, 400, 800, 600)},
        SPullCase{"BiggerThanTheScreen", QRect(5000, 5000, 3000, 2000), {LEFT_SCREEN}, QRect(0, 0, 1000, 800)},
        SPullCase{"NoScreens", QRect(5000, 5000, 800, 600), {}, QRect(5000, 5000, 800, 600)},
        SPullCase{"HugeOnTheScreen", QRect(0, 0, 100000, 100000), {LEFT_SCREEN}, LEFT_SCREEN},
        SPullCase{"HugeOverTwo", QRect(0, 0, 100000, 100000), {LEFT_SCREEN, RIGHT_SCREEN}, RIGHT_SCREEN},
        SPullCase{"WiderThanTheScreenItStartsOn",
                  QRect(1200, 100, 3000, 500),
                  {LEFT_SCREEN, RIGHT_SCREEN},
                  QRect(1000, 100, 1600, 500)},
        SPullCase{"CornerOffTheLeft", QRect(-300, 100, 800, 600), {LEFT_SCREEN}, QRect(0, 100, 800, 600)}),
    [](const auto& info) { return std::string(info.param.pszName); });

// The frame comes up on a screen; the saved value stays until the next exit.
TEST_F(CShellTest, PlacementOffEveryScreenIsPulledBackAndKept)
{
    // The expected size below, 800 by 600, is the span of the last four values, cut to the screen.
    const QString saved = QStringLiteral("0,1,-1,-1,-1,-1,9000,7000,9800,7600");
    ProgramSettings().setValue(QStringLiteral("Window/Position"), saved);
    Start();
    const QRect screen = Frame()->screen()->availableGeometry();
    EXPECT_TRUE(screen.intersects(Frame()->geometry())) << "on the screen";
    EXPECT_EQ(Frame()->normalGeometry().size(), QSize(800, 600).boundedTo(screen.size()));
    // The frame being pulled back must leave the stored setting as it was written.
    ProgramSettings().sync();
    EXPECT_EQ(ProgramSettings().value(QStringLiteral("Window/Position")).toString(), saved);
}

struct SHostilePlacementCase {
    const char* pszName;
    const char* pszValue;
};

// Prints the raw setting in failure messages, in place of the struct's bytes.
void PrintTo(const SHostilePlacementCase& c, std::ostream* os)
{
    *os << '"' << c.pszValue << '"';
}

// The shell fixture with a parameter, so each value starts its own program.
class CHostilePlacementTest : public CShellTest, public ::testing::WithParamInterface<SHostilePlacementCase> {};

// A saved placement never makes the frame larger than its screen (a window
// of 100000 by 100000 pixels cannot be painted) or invisible.
TEST_P(CHostilePlacementTest, FrameComesUpVisibleWithinItsScreen)
{
    ProgramSettings().setValue(QStringLiteral("Window/Position"), QString::fromUtf8(GetParam().pszValue));
    Start();
    const QRect screen = Frame()->screen()->availableGeometry();
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_FALSE(Frame()->isMinimized());
    // Only the top left of the normal geometry must lie on the screen; the two checks after it
    // bound the size.
    EXPECT_TRUE(screen.contains(Frame()->normalGeometry().topLeft())) << Frame()->normalGeometry().x();
    EXPECT_LE(Frame()->normalGeometry().width(), screen.width());
    EXPECT_LE(Frame()->normalGeometry().height(), screen.height());
}

INSTANTIATE_TEST_SUITE_P(Values, CHostilePlacementTest,
                         ::testing::Values(SHostilePlacementCase{"Huge", "0,1,-1,-1,-1,-1,0,0,100000,100000"},
                                           SHostilePlacementCase{"HugeAroundTheScreen",
                                                                 "0,1,-1,-1,-1,-1,-50000,-50000,50000,50000"},
                                           SHostilePlacementCase{"HugeMaximized", "2,3,-1,-1,-1,-1,0,0,20000,20000"},
                                           SHostilePlacementCase{"Hidden", "0,0,-1,-1,-1,-1,0,0,640,480"},
                                           SHostilePlacementCase{"HiddenMaximized", "2,0,-1,-1,-1,-1,0,0,640,480"}),
                         [](const auto& info) { return std::string(info.param.pszName); });

}  // namespace
