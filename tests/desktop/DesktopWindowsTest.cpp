// The main frame on a real X server with a window manager (see
// run_on_x_server.sh): what the offscreen platform cannot show.
#include "res/resource.h"
#include "ui/ShellFixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

namespace {

int CaptionHeight(const QMdiSubWindow* pFrame)
{
    QStyleOptionTitleBar option;
    option.initFrom(pFrame);
    return pFrame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, pFrame);
}

class CDesktopTest : public CShellTest {
protected:
    // The program's own start-up, shown and exposed, with windows of each kind.
    void StartWithWindows(int nCount)
    {
        Start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()));
        const int COMMANDS[] = {ID_VIEW_MULTIPLE, ID_VIEW_MAXIMA, ID_VIEW_SINGLE};
        for (int i = 1; i < nCount; ++i)
            Frame()->SendCommand(COMMANDS[i % 3]);
        QApplication::processEvents();
    }
};

// Each caption of a cascade shows whole above the window stacked on it.
TEST_F(CDesktopTest, CascadeKeepsEveryCaptionReadable)
{
    StartWithWindows(4);
    Frame()->SendCommand(ID_WINDOW_CASCADE);
    QApplication::processEvents();
    const QList<QMdiSubWindow*> stack = Frame()->GetMdiArea()->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(stack.size(), 4);
    for (qsizetype i = 0; i + 1 < stack.size(); ++i) {
        const QRect below = stack[i]->geometry();
        const QRect above = stack[i + 1]->geometry();
        EXPECT_GE(above.top() - below.top(), CaptionHeight(stack[i])) << "window " << i;
        EXPECT_GT(above.left(), below.left()) << "window " << i;
    }
    EXPECT_EQ(stack.last(), Frame()->GetMdiArea()->activeSubWindow());
}

}  // namespace
