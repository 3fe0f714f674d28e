// The main frame on a real X server with a window manager (see
// run_on_x_server.sh): what the offscreen platform cannot show.
#include "common/ModalHelper.h"
#include "res/resource.h"
#include "ui/FormFit.h"
#include "ui/ShellFixture.h"
#include "views/single/StartNumberDialog.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QProcess>
#include <QTest>

namespace {

int CaptionHeight(const QMdiSubWindow* pFrame)
{
    QStyleOptionTitleBar option;
    option.initFrom(pFrame);
    return pFrame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, pFrame);
}

// The room a window's caption gives its title: the title bar less the icon
// and the buttons.
int CaptionLabelWidth(const QMdiSubWindow* pFrame)
{
    QStyleOptionTitleBar option;
    option.initFrom(pFrame);
    option.rect = QRect(0, 0, pFrame->width(), CaptionHeight(pFrame));
    option.titleBarFlags = pFrame->windowFlags();
    option.titleBarState = static_cast<int>(pFrame->windowState());
    option.text = pFrame->windowTitle();
    option.icon = pFrame->windowIcon();
    return pFrame->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, pFrame).width();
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

// Tiled, more windows than fit side by side at their forms' sizes: every
// caption shows its whole title, clear of the other windows, and every form
// larger than its tile scrolls to its far corner.
TEST_F(CDesktopTest, TiledWindowsKeepCaptionsReadableAndScrollTheirForms)
{
    StartWithWindows(6);
    Frame()->SendCommand(ID_WINDOW_TILE_HORZ);
    QApplication::processEvents();
    const QList<QMdiSubWindow*> windows = Frame()->GetMdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 6);
    const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
    int nScrolling = 0;
    for (QMdiSubWindow* pWindow : windows) {
        const std::string title = pWindow->windowTitle().toStdString();
        const QRect rcCaption(pWindow->pos(), QSize(pWindow->width(), CaptionHeight(pWindow)));
        for (const QMdiSubWindow* pOther : windows)
            EXPECT_TRUE(pOther == pWindow || !rcCaption.intersects(pOther->geometry())) << title;
        EXPECT_GE(CaptionLabelWidth(pWindow), titleFont.horizontalAdvance(pWindow->windowTitle())) << title;

        auto* pView = qobject_cast<CFormView*>(pWindow->widget());
        ASSERT_NE(pView, nullptr) << title;
        const QSize form = pView->Form()->size();
        const QSize shown = pView->viewport()->size();
        EXPECT_EQ(pView->horizontalScrollBar()->isVisible(), form.width() > shown.width()) << title;
        EXPECT_EQ(pView->verticalScrollBar()->isVisible(), form.height() > shown.height()) << title;
        ScrollToEnd(pView);
        EXPECT_TRUE(ShowsFormCorner(pView)) << title;
        nScrolling += form != shown ? 1 : 0;
    }
    EXPECT_GT(nScrolling, 0) << "no tile was smaller than its form";
}

// A lock key pressed on the X server shows in its status-bar pane. The
// default X keymap binds Scroll_Lock to no modifier, so its indicator never
// lights there; bound to one, as a user can with xmodmap, SCRL follows it.
TEST_F(CDesktopTest, LockPanesFollowTheKeyboard)
{
    StartWithWindows(1);
    Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("xmodmap"), {QStringLiteral("-e"), QStringLiteral("add mod3 = Scroll_Lock")}),
        0);
    const struct {
        int nIndicator;
        const char* pszKey;
        const char* pszText;
    } KEYS[] = {{ID_INDICATOR_CAPS, "Caps_Lock", "CAP"}, {ID_INDICATOR_SCRL, "Scroll_Lock", "SCRL"}};
    for (const auto& key : KEYS) {
        const auto* pPane = Frame()->findChild<QLabel*>(QStringLiteral("indicator_%1").arg(key.nIndicator));
        ASSERT_NE(pPane, nullptr);
        EXPECT_EQ(pPane->text(), QString()) << key.pszKey;
        for (const QString& strOnOff : {QString::fromLatin1(key.pszText), QString()}) {
            ASSERT_EQ(
                QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key.pszKey)}),
                0);
            EXPECT_TRUE(QTest::qWaitFor([&]() { return pPane->text() == strOnOff; }, 3000))
                << key.pszKey << " pane shows \"" << pPane->text().toStdString() << "\"";
        }
    }
}

// One property of the window wid as xprop prints it; empty until it is set.
QString WindowProperty(WId wid, const QString& strName)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(wid), strName});
    xprop.waitForFinished(5000);
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    return text.contains(QStringLiteral(" = ")) ? text.trimmed() : QString();
}

// The functions word of _MOTIF_WM_HINTS ("= flags, functions, decorations,
// ..."), or -1.
long MotifFunctions(const QString& strHints)
{
    const QStringList fields = strHints.section(u'=', 1).split(u',');
    bool bOk = false;
    const long nFunctions = fields.size() > 1 ? fields[1].trimmed().toLong(&bOk, 16) : -1;
    return bOk ? nFunctions : -1;
}

// A number dialog asks the window manager for moving and closing only, and
// openbox allows it neither to be maximized nor resized. (Openbox keeps its
// own minimize action and draws its title buttons whatever the hints say.)
TEST_F(CDesktopTest, NumberDialogCanNeitherBeMaximizedNorResized)
{
    StartWithWindows(1);
    QString strActions;
    QString strHints;
    AnswerNextModal([&](QWidget* pModal) {
        const bool bManaged = QTest::qWaitForWindowExposed(pModal) && QTest::qWaitFor([&]() {
                                  strActions
                                      = WindowProperty(pModal->winId(), QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
                                  return !strActions.isEmpty();
                              });
        if (!bManaged)
            strActions.clear();
        strHints = WindowProperty(pModal->winId(), QStringLiteral("_MOTIF_WM_HINTS"));
        static_cast<QDialog*>(pModal)->reject();
    });
    CStartNumberDialog(Frame()).DoModal();
    ASSERT_FALSE(strActions.isEmpty()) << "the window manager never managed the dialog";
    constexpr long MWM_FUNC_MOVE = 0x4;
    constexpr long MWM_FUNC_MINIMIZE = 0x8;
    constexpr long MWM_FUNC_MAXIMIZE = 0x10;
    constexpr long MWM_FUNC_CLOSE = 0x20;
    const long nFunctions = MotifFunctions(strHints);
    ASSERT_GE(nFunctions, 0) << strHints.toStdString();
    EXPECT_EQ(nFunctions & (MWM_FUNC_MOVE | MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE | MWM_FUNC_CLOSE),
              MWM_FUNC_MOVE | MWM_FUNC_CLOSE)
        << strHints.toStdString();
    for (const char* pszAction : {"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MOVE"})
        EXPECT_TRUE(strActions.contains(QString::fromLatin1(pszAction))) << strActions.toStdString();
    for (const char* pszAction :
         {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        EXPECT_FALSE(strActions.contains(QString::fromLatin1(pszAction))) << strActions.toStdString();
}

}  // namespace
