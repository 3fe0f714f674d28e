// Menus that follow the active window, the File and Window commands, the
// user's own maximize of a child, and the guard while searches run.
#include "ShellFixture.h"
#include "common/DialogInput.h"
#include "common/ModalHelper.h"

#include "platform/dialogs/FormView.h"
#include "res/resource.h"
#include "views/maxima/TessalineView.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QMdiArea>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <thread>

namespace {

// Collects a popup's item texts in order; separators come out as empty strings, as the File list
// below expects.
QStringList ItemTexts(const QMenu* pPopup)
{
    QStringList texts;
    for (const QAction* pAction : pPopup->actions())
        texts.append(pAction->text());
    return texts;
}

// nCommand opens a child, nMenu is the menu the frame should then show, and popups are its
// top-level titles in order.
struct SMenuCase {
    int nCommand;
    int nMenu;
    QStringList popups;
};

// Gives the parameter a readable name in failure output.
void PrintTo(const SMenuCase& c, std::ostream* os)
{
    *os << "command " << c.nCommand << ", menu " << c.nMenu;
}

class CMenuTest : public CShellTest, public ::testing::WithParamInterface<SMenuCase> {};

// The command just sent makes the new child active, so the frame must have swapped the whole menu
// bar to that child's type.
TEST_P(CMenuTest, MenuBarFollowsTheActiveChildsType)
{
    Start();
    Frame()->SendCommand(GetParam().nCommand);
    EXPECT_EQ(Frame()->GetShownMenu(), GetParam().nMenu);
    QStringList titles;
    for (const QAction* pAction : Frame()->menuBar()->actions())
        titles.append(pAction->text());
    EXPECT_EQ(titles, GetParam().popups);
}

// Only the maxima type adds a View popup, between File and Window.
const QStringList CHILD_POPUPS{"&File", "&Window", "&Help"};
INSTANTIATE_TEST_SUITE_P(
    Types, CMenuTest,
    ::testing::Values(SMenuCase{ID_VIEW_SINGLE, IDR_SINGLE_TYPE, CHILD_POPUPS},
                      SMenuCase{ID_VIEW_MULTIPLE, IDR_PATH_TYPE, CHILD_POPUPS},
                      SMenuCase{ID_VIEW_MAXIMA, IDR_MAXIMA_TYPE, {"&File", "&View", "&Window", "&Help"}}));

TEST_F(CShellTest, MaximaMenuHasShowCurrentNumberAndMainMenuReturnsWithoutChildren)
{
    Start();
    Frame()->SendCommand(ID_VIEW_MAXIMA);
    // The View popup exists only on the maxima menu; asserting it first keeps the next line from
    // reading a null popup.
    ASSERT_NE(Popup(QStringLiteral("&View")), nullptr);
    EXPECT_EQ(ItemTexts(Popup(QStringLiteral("&View"))), QStringList{"&Show Current Number"});

    // Moving back to the child opened before the maxima one shows its menu, so the bar follows
    // activation and not only the last command.
    Frame()->GetMdiArea()->activatePreviousSubWindow();
    EXPECT_EQ(Frame()->GetShownMenu(), IDR_SINGLE_TYPE);

    // With no child left, the main frame's own menu returns; each empty string in its File list is
    // a separator.
    CloseAllChildren();
    EXPECT_EQ(Frame()->GetShownMenu(), IDR_MAINFRAME);
    EXPECT_EQ(ItemTexts(Popup(QStringLiteral("&File"))),
              (QStringList{"View Single Sequence", "View Multiple Sequences", "View Sequences Maxima", "",
                           "&Open Search...", "", "Show Maximized", "", "E&xit"}));
}

TEST_F(CShellTest, StatusTipsAreTheCommandPrompts)
{
    Start();
    // The message pane shows Ready when no command is highlighted; each action's status tip is its
    // command's prompt text.
    EXPECT_EQ(Frame()->GetMessagePane()->text(), QStringLiteral("Ready"));
    EXPECT_EQ(Frame()->GetCommandAction(ID_VIEW_SINGLE)->statusTip(),
              QStringLiteral("View Details for Single Tessaline Sequence"));
    EXPECT_EQ(Frame()->GetCommandAction(ID_SHOW_MAXIMIZED)->statusTip(),
              QStringLiteral("Open New Window and Show Window as Maximized Window"));
}

TEST_F(CShellTest, EachFileCommandOpensAnotherWindowEveryTime)
{
    Start();
    const std::pair<int, int> commands[]
        = {{ID_VIEW_SINGLE, IDR_SINGLE_TYPE}, {ID_VIEW_MULTIPLE, IDR_PATH_TYPE}, {ID_VIEW_MAXIMA, IDR_MAXIMA_TYPE}};
    // Each File command is sent twice and must add two windows of its type.
    for (const auto& [nCommand, nType] : commands) {
        const int nBefore = CountOfType(nType);
        Frame()->SendCommand(nCommand);
        Frame()->SendCommand(nCommand);
        EXPECT_EQ(CountOfType(nType), nBefore + 2) << nCommand;
        EXPECT_EQ(Active()->GetDocTemplate().nResourceId, nType);
        // Compared with the first child, so a command that reused an open document would fail
        // here.
        EXPECT_NE(Active()->GetDocument(), Frame()->GetChildFrames().first()->GetDocument());
    }
}

TEST_F(CShellTest, NewWindowOpensTheActiveKindOnTheSameDocument)
{
    Start();
    Frame()->SendCommand(ID_VIEW_MAXIMA);
    CChildFrame* pFirst = Active();
    // Window New duplicates the active child: a second window of the same kind on the same
    // document and with the same title.
    Frame()->SendCommand(ID_WINDOW_NEW);
    EXPECT_EQ(CountOfType(IDR_MAXIMA_TYPE), 2);
    EXPECT_NE(Active(), pFirst);
    EXPECT_EQ(Active()->GetDocument(), pFirst->GetDocument());
    EXPECT_EQ(Active()->windowTitle(), QStringLiteral("Sequences Maxima"));

    QMenu* pWindow = Popup(QStringLiteral("&Window"));
    // The Window popup builds its list of children when about to show; emitting twice and
    // comparing proves it replaces the items.
    emit pWindow->aboutToShow();
    const QStringList texts = ItemTexts(pWindow);
    // Three children are open: the one Start made, then the two maxima windows, numbered in
    // opening order.
    EXPECT_TRUE(texts.contains(QStringLiteral("&1 Single Sequence Data")));
    EXPECT_TRUE(texts.contains(QStringLiteral("&3 Sequences Maxima")));
    emit pWindow->aboutToShow();
    EXPECT_EQ(ItemTexts(pWindow), texts);  // the list is rebuilt, not appended
}

// The user's system commands as Qt's title bar and system menu receive them.
enum class EUserAction { MaximizeButton, SystemMenuMaximize, SystemMenuRestore };

void PrintTo(EUserAction eAction, std::ostream* os)
{
    // Indexed by the enum's value, so the order must match EUserAction.
    const char* const names[] = {"maximize button", "system menu Maximize", "system menu Restore"};
    *os << names[static_cast<int>(eAction)];
}

// The middle of a part of the frame's title bar, as the style lays it out.
QPoint TitleBarPoint(CChildFrame* pFrame, QStyle::SubControl part)
{
    // Builds the option the title bar paints with, so the style lays out the same buttons the
    // frame shows and the point lands on the one asked for.
    QStyleOptionTitleBar option;
    option.initFrom(pFrame);
    option.titleBarFlags = pFrame->windowFlags();
    option.titleBarState = int(pFrame->windowState());
    option.subControls = QStyle::SC_All;
    // Only the title bar strip: its height is the style's title bar height, from the frame's top.
    option.rect
        = QRect(0, 0, pFrame->width(), pFrame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, pFrame));
    return pFrame->style()->subControlRect(QStyle::CC_TitleBar, &option, part, pFrame).center();
}

// The title bar acts only on a part it has seen the cursor enter, and Qt
// drops a move to where the cursor already is: come in from the middle.
void HoverOver(CChildFrame* pFrame, QPoint point)
{
    QTest::mouseMove(pFrame, pFrame->rect().center());
    QTest::mouseMove(pFrame, point);
}

void ChooseFromSystemMenu(CChildFrame* pFrame, const QString& text)
{
    QMenu* pMenu = pFrame->systemMenu();
    pFrame->showSystemMenu();
    // Item texts carry & mnemonics, which are dropped before matching; the matching item becomes
    // active and Return then triggers it.
    for (QAction* pAction : pMenu->actions()) {
        if (pAction->text().remove(QLatin1Char('&')) == text)
            pMenu->setActiveAction(pAction);
    }
    QTest::keyClick(pMenu, Qt::Key_Return);
}

void DoUserAction(CChildFrame* pFrame, EUserAction eAction)
{
    // The button needs the hover first, then a full press and release at the same point to count
    // as a click.
    if (eAction == EUserAction::MaximizeButton) {
        const QPoint point = TitleBarPoint(pFrame, QStyle::SC_TitleBarMaxButton);
        HoverOver(pFrame, point);
        QTest::mousePress(pFrame, Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseRelease(pFrame, Qt::LeftButton, Qt::NoModifier, point);
    } else {
        ChooseFromSystemMenu(pFrame, eAction == EUserAction::SystemMenuMaximize ? QStringLiteral("Maximize")
                                                                                : QStringLiteral("Restore"));
    }
}

class CUserMaximizeTest : public CShellTest, public ::testing::WithParamInterface<EUserAction> {};

// Only a maximize the user makes sets the option; it shows in the Window menu's check mark and
// makes the next new window open maximized.
TEST_P(CUserMaximizeTest, SetsTheFlagAndTheNextWindowOpensMaximized)
{
    Start();
    ASSERT_FALSE(m_pApp->IsStartMaximized());
    DoUserAction(Active(), GetParam());
    ASSERT_TRUE(Active()->isMaximized());
    EXPECT_TRUE(m_pApp->IsStartMaximized());
    EXPECT_TRUE(UpdatedAction(QStringLiteral("&Window"), ID_SHOW_MAXIMIZED)->isChecked());

    Frame()->SendCommand(ID_VIEW_MULTIPLE);
    EXPECT_TRUE(Active()->isMaximized());
}

// Restore is exercised in the test below, where the flag starts set.
INSTANTIATE_TEST_SUITE_P(TitleBar, CUserMaximizeTest,
                         ::testing::Values(EUserAction::MaximizeButton, EUserAction::SystemMenuMaximize));

TEST_F(CShellTest, UserRestoreClearsTheFlagAndProgramChangesLeaveIt)
{
    Start();
    // Maximize and restore called by the program itself must leave the option untouched.
    Active()->showMaximized();  // the program's own changes
    Active()->showNormal();
    EXPECT_FALSE(m_pApp->IsStartMaximized());

    DoUserAction(Active(), EUserAction::MaximizeButton);
    ASSERT_TRUE(Active()->isMaximized());
    EXPECT_TRUE(m_pApp->IsStartMaximized());
    // After a user maximize, the program's restore and maximize keep the option set.
    Active()->showNormal();
    Active()->showMaximized();
    EXPECT_TRUE(m_pApp->IsStartMaximized());

    // A restore the user picks from the system menu clears it.
    DoUserAction(Active(), EUserAction::SystemMenuRestore);
    EXPECT_FALSE(Active()->isMaximized());
    EXPECT_FALSE(m_pApp->IsStartMaximized());
}

// A double-click on the title bar is a system command of its own, neither
// maximize nor restore: the window changes, the option does not.
TEST_F(CShellTest, TitleBarDoubleClickMaximizesButLeavesTheOption)
{
    Start();
    CChildFrame* pFrame = Active();
    // The label part is the title's text area, away from every button.
    const QPoint point = TitleBarPoint(pFrame, QStyle::SC_TitleBarLabel);
    HoverOver(pFrame, point);
    QTest::mouseDClick(pFrame, Qt::LeftButton, Qt::NoModifier, point);
    ASSERT_TRUE(pFrame->isMaximized());
    EXPECT_FALSE(m_pApp->IsStartMaximized());
    EXPECT_FALSE(UpdatedAction(QStringLiteral("&Window"), ID_SHOW_MAXIMIZED)->isChecked());
}

// Record-search windows whose search runs, started and stopped through their
// buttons: a search of a range too long to end during a test.
class CRunningSearchTest : public CShellTest {
protected:
    // The active view of a maxima child is taken to be a form view, since its Start and Stop
    // buttons are looked up on it.
    CFormView* OpenSearchWindow()
    {
        Frame()->SendCommand(ID_VIEW_MAXIMA);
        return static_cast<CFormView*>(Active()->GetActiveView());
    }

    static void StartSearch(CFormView* pView)
    {
        // The answer is registered before the click because the click opens the range dialog
        // modally and only returns once it closes.
        AnswerNextModal([](QWidget* pDialog) {
            TypeInto(pDialog, IDC_FIRST_EDIT, QStringLiteral("1"));
            // A range this long keeps the search running for the whole test.
            TypeInto(pDialog, IDC_LAST_EDIT, QStringLiteral("999999999999999999"));
            ClickDialogButton(pDialog, IDOK);
        });
        QTest::mouseClick(pView->GetDlgItemAs<QPushButton>(IDC_START), Qt::LeftButton);
    }

    CFormView* OpenSearchWindowAndStart()
    {
        CFormView* pView = OpenSearchWindow();
        StartSearch(pView);
        return pView;
    }

    static void StopSearch(CFormView* pView)
    {
        QTest::mouseClick(pView->GetDlgItemAs<QPushButton>(IDC_STOP), Qt::LeftButton);
    }

    // Reads Exit's state after the File menu's items are updated.
    bool ExitEnabled() const { return UpdatedAction(QStringLiteral("&File"), ID_APP_EXIT)->isEnabled(); }
};

TEST_F(CRunningSearchTest, ExitIsGrayedAndTheFrameStaysOpenWhileAnySearchRuns)
{
    Start();
    CFormView* pFirst = OpenSearchWindow();
    CFormView* pSecond = OpenSearchWindow();
    ASSERT_NE(pFirst, nullptr);
    EXPECT_TRUE(ExitEnabled());

    StartSearch(pFirst);
    StartSearch(pSecond);
    EXPECT_FALSE(Frame()->IsCloseItemEnabled());
    EXPECT_FALSE(ExitEnabled());
    // close() returns false and the frame stays shown while any search runs.
    EXPECT_FALSE(Frame()->close());
    EXPECT_TRUE(Frame()->isVisible());
    const QStringList captions = Frame()->RunningSearchCaptions();
    ASSERT_EQ(captions.size(), 2);
    // With two running, the status message uses the plural and lists both window captions,
    // comma-separated.
    EXPECT_EQ(Frame()->statusBar()->currentMessage(),
              QStringLiteral("Tessaline cannot close while record searches run: stop them first in ")
                  + captions.join(QStringLiteral(", ")) + u'.');

    StopSearch(pFirst);
    EXPECT_FALSE(Frame()->IsCloseItemEnabled());
    EXPECT_FALSE(ExitEnabled());
    EXPECT_FALSE(Frame()->close());
    // After the first stops, the message turns singular and names only the second window.
    EXPECT_EQ(Frame()->statusBar()->currentMessage(),
              QStringLiteral("Tessaline cannot close while a record search runs: stop it first in ") + captions[1]
                  + u'.');

    StopSearch(pSecond);
    EXPECT_TRUE(Frame()->IsCloseItemEnabled());
    EXPECT_TRUE(ExitEnabled());
    EXPECT_TRUE(Frame()->close());
}

TEST_F(CRunningSearchTest, RecountFromAWorkerThreadRunsOnTheUiThread)
{
    Start();
    CFormView* pFirst = OpenSearchWindowAndStart();
    OpenSearchWindow();
    CFormView* pThird = OpenSearchWindowAndStart();
    // Two of the three maxima windows search; a single-sequence child is made active, so the count
    // cannot come from the active window alone.
    Frame()->SendCommand(ID_VIEW_SINGLE);

    std::promise<int> counted;
    std::future<int> result = counted.get_future();
    // The worker asks for the close item's update and the recount from outside the user-interface
    // thread.
    std::thread worker([this, &counted]() {
        UpdateMainFrameCloseItem(true);
        counted.set_value(Frame()->RecountRunningSearches());
    });
    // The main thread serves events while it waits; a plain wait would leave the worker's requests
    // to the user-interface thread unserved.
    while (result.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        QApplication::processEvents();
    worker.join();
    EXPECT_EQ(result.get(), 2);
    EXPECT_FALSE(Frame()->IsCloseItemEnabled());
    // Both searches are stopped so none runs when the fixture tears down.
    StopSearch(pFirst);
    StopSearch(pThird);
}

// Real searches, started and stopped through the windows: Exit stays grayed
// and the frame open until every search has ended, also one whose window was
// closed while it searched.
TEST_F(CRunningSearchTest, RealSearchesGuardTheProgramUntilTheyEnd)
{
    Start();
    CFormView* pClosed = OpenSearchWindowAndStart();
    EXPECT_FALSE(ExitEnabled());
    EXPECT_TRUE(UpdatedAction(QStringLiteral("&View"), ID_SHOW_CURRENT_NUMBER)->isEnabled());
    CFormView* pStopped = OpenSearchWindowAndStart();
    EXPECT_FALSE(Frame()->close());

    // Closing a window whose document is unsaved asks first; Discard lets it close while its
    // search still runs.
    AnswerNextMessageBox(QMessageBox::Discard);  // not saved
    pClosed->GetParentFrame()->close();
    // The search of the other window is still running, so Exit stays grayed.
    EXPECT_FALSE(ExitEnabled()) << "the other search still runs";
    StopSearch(pStopped);
    EXPECT_TRUE(ExitEnabled());
    // With no search left, Show Current Number grays and the frame may close.
    EXPECT_FALSE(UpdatedAction(QStringLiteral("&View"), ID_SHOW_CURRENT_NUMBER)->isEnabled());
    EXPECT_TRUE(Frame()->close());
}

TEST_F(CShellTest, NewCommandOffersTheThreeTypes)
{
    Start();
    QStringList offered;
    // Reads the type names the New dialog offers, then picks the third row, the maxima type.
    AnswerNextModal([&offered](QWidget* pModal) {
        auto* pList = pModal->findChild<QListWidget*>();
        for (int i = 0; i < pList->count(); ++i)
            offered.append(pList->item(i)->text());
        pList->setCurrentRow(2);
        qobject_cast<QDialog*>(pModal)->accept();
    });
    Frame()->SendCommand(ID_FILE_NEW);
    EXPECT_EQ(offered, (QStringList{"TessalineSingle", "TessalinePath", "TessalineMax"}));
    EXPECT_EQ(Active()->GetDocTemplate().nResourceId, IDR_MAXIMA_TYPE);
}

// What a file dialog offered when it came up.
struct SOfferedFile {
    // The file the dialog had selected on opening, empty when none.
    QString path;
    // The dialog's parent, to check that it sits over the main frame.
    const QWidget* pParent = nullptr;
};

// Answers the next file dialog with path, or cancels it when path is empty.
void AnswerFileDialog(const QString& path, SOfferedFile* pOffered = nullptr)
{
    // path and pOffered are captured by value because the callback runs later, once the dialog is
    // up.
    AnswerNextModal([path, pOffered](QWidget* pModal) {
        auto* pDialog = qobject_cast<QFileDialog*>(pModal);
        ASSERT_NE(pDialog, nullptr);
        if (pOffered != nullptr)
            *pOffered = SOfferedFile{pDialog->selectedFiles().value(0), pDialog->parentWidget()};
        if (path.isEmpty()) {
            pDialog->reject();
            return;
        }
        pDialog->selectFile(path);
        static_cast<QDialog*>(pDialog)->accept();  // QFileDialog's own accept checks the name
    });
}

TEST_F(CShellTest, SaveAlwaysAsksOfferingTheDocumentsFileAndWritesAnEmptyFile)
{
    // The folder and every file written into it are removed when the test ends.
    QTemporaryDir dir;
    Start();
    const QString target = dir.filePath(QStringLiteral("saved.tss"));
    SOfferedFile offered;
    AnswerFileDialog(target, &offered);
    Frame()->SendCommand(ID_FILE_SAVE);
    // Saving a new document still asks for a file, with the dialog parented on the main frame.
    EXPECT_EQ(offered.pParent, Frame());
    ASSERT_TRUE(QFile::exists(target));
    // The saved file holds no bytes.
    EXPECT_EQ(QFileInfo(target).size(), 0);

    // A file opened as a document is read by nobody and emptied by nobody.
    const QString source = dir.filePath(QStringLiteral("source.txt"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("12345");
    file.close();
    AnswerFileDialog(source);
    Frame()->SendCommand(ID_FILE_OPEN);
    // The opened file becomes a second single-sequence child beside the one Start made.
    EXPECT_EQ(CountOfType(IDR_SINGLE_TYPE), 2);

    // Cancelling the dialog writes nothing, and the dialog offered the opened file's path.
    AnswerFileDialog(QString(), &offered);
    Frame()->SendCommand(ID_FILE_SAVE);
    EXPECT_EQ(offered.path, source);
    EXPECT_EQ(QFileInfo(source).size(), 5);

    // Saving under a new name writes an empty copy and leaves the opened file's five bytes as they
    // were.
    const QString copy = dir.filePath(QStringLiteral("copy.tss"));
    AnswerFileDialog(copy, &offered);
    Frame()->SendCommand(ID_FILE_SAVE);
    EXPECT_EQ(offered.path, source);
    EXPECT_EQ(QFileInfo(copy).size(), 0);
    EXPECT_EQ(QFileInfo(source).size(), 5);
}

}  // namespace
