// Command routing: which target handles each command of the menus and the
// accelerators, the state the menus show, and the main frame's shutdown with
// children open.
#include "ShellFixture.h"

#include "app/TessalineDoc.h"
#include "platform/dialogs/FormView.h"
#include "platform/shell/MenuBuilder.h"
#include "res/Accelerators.h"
#include "res/Menus.h"
#include "res/resource.h"

#include <QMenuBar>
#include <QTest>

#include <array>
#include <map>
#include <set>
#include <vector>

namespace {

enum class EOwner { None, View, Document, Frame, App };

const char* OwnerName(EOwner eOwner)
{
    const char* const names[] = {"nobody", "view", "document", "main frame", "application"};
    return names[static_cast<int>(eOwner)];
}

// The one target that handles each command; nobody handles a command whose
// feature is not there yet, and its item stays grayed.
const std::map<int, EOwner> OWNERS{
    {ID_VIEW_SINGLE, EOwner::Frame},    {ID_VIEW_MULTIPLE, EOwner::Frame},    {ID_VIEW_MAXIMA, EOwner::Frame},
    {ID_SHOW_MAXIMIZED, EOwner::App},   {ID_APP_EXIT, EOwner::Frame},         {ID_WINDOW_NEW, EOwner::Frame},
    {ID_WINDOW_CASCADE, EOwner::Frame}, {ID_WINDOW_TILE_HORZ, EOwner::Frame}, {ID_WINDOW_ARRANGE, EOwner::Frame},
    {ID_FILE_NEW, EOwner::App},         {ID_FILE_OPEN, EOwner::App},          {ID_FILE_SAVE, EOwner::Document},
    {ID_FILE_OPEN_SEARCH, EOwner::App}, {ID_FILE_SAVE_SEARCH, EOwner::View},  {ID_SHOW_CURRENT_NUMBER, EOwner::View},
    {ID_APP_ABOUT, EOwner::App},        {ID_FILE_PRINT, EOwner::None},        {ID_EDIT_UNDO, EOwner::None},
    {ID_EDIT_CUT, EOwner::None},        {ID_EDIT_COPY, EOwner::None},         {ID_EDIT_PASTE, EOwner::None},
    {ID_NEXT_PANE, EOwner::None},       {ID_PREV_PANE, EOwner::None},
};

constexpr std::array MENUS{IDR_MAINFRAME, IDR_MAXIMA_TYPE, IDR_SINGLE_TYPE, IDR_PATH_TYPE};

// Every command a menu item or an accelerator can send.
std::set<int> AllCommands()
{
    std::set<int> commands;
    for (int nMenu : MENUS) {
        for (const SMenuPopup& popup : FindMenuTemplate(nMenu)->popups) {
            for (const SMenuItem& item : popup.items) {
                if (item.nCommand != 0)
                    commands.insert(item.nCommand);
            }
        }
    }
    for (const SAccelerator& accel : FindAcceleratorTable(IDR_MAINFRAME))
        commands.insert(accel.nCommand);
    return commands;
}

// A command that two targets answer runs in one and shows the state of the
// other: each must be answered by its owner alone.
TEST_F(CShellTest, EveryCommandIsHandledByExactlyOneTarget)
{
    Start();
    Frame()->SendCommand(ID_VIEW_MAXIMA);
    CChildFrame* pChild = Active();
    const std::pair<EOwner, CCmdTarget*> targets[] = {
        {EOwner::View, dynamic_cast<CCmdTarget*>(pChild->GetActiveView())},
        {EOwner::Document, pChild->GetDocument().get()},
        {EOwner::Frame, Frame()},
        {EOwner::App, m_pApp.get()},
    };
    for (int nCommand : AllCommands()) {
        const auto owner = OWNERS.find(nCommand);
        ASSERT_NE(owner, OWNERS.end()) << "command " << nCommand << " has no owner in this test";
        std::vector<EOwner> answering;
        for (const auto& [eOwner, pTarget] : targets) {
            SCmdUI ui;
            if (pTarget != nullptr && pTarget->OnCmdMsg(nCommand, &ui))
                answering.push_back(eOwner);
        }
        const std::vector<EOwner> expected
            = owner->second == EOwner::None ? std::vector<EOwner>{} : std::vector<EOwner>{owner->second};
        EXPECT_EQ(answering, expected) << "command " << nCommand << " belongs to " << OwnerName(owner->second);
    }
}

struct SItemState {
    bool bEnabled;
    bool bChecked = false;

    bool operator==(const SItemState&) const = default;
};

void PrintTo(const SItemState& s, std::ostream* os)
{
    *os << (s.bEnabled ? "enabled" : "grayed") << (s.bChecked ? ", checked" : "");
}

struct SMenuStateCase {
    const char* pszName;
    int nOpenType;  // the child to open; 0: close every child
    bool bStartMaximized;
    std::map<int, SItemState> items;
};

void PrintTo(const SMenuStateCase& c, std::ostream* os)
{
    *os << c.pszName;
}

class CMenuStateTest : public CShellTest, public ::testing::WithParamInterface<SMenuStateCase> {};

// Opens every popup of the menu bar the way the user does and compares each
// command item's state; updating the items runs none of the commands.
TEST_P(CMenuStateTest, ItemsShowTheirOwnersState)
{
    if (GetParam().bStartMaximized)
        ProgramSettings().setValue(QStringLiteral("Options/StartMaximized"), 1);
    Start();
    if (GetParam().nOpenType != 0)
        m_pApp->OpenNewDocument(GetParam().nOpenType);
    else
        CloseAllChildren();
    const qsizetype nChildren = Frame()->GetChildFrames().size();

    std::map<int, SItemState> shown;
    for (QMenu* pPopup : Frame()->GetMenuPopups(Frame()->GetShownMenu())) {
        emit pPopup->aboutToShow();
        for (const QAction* pAction : pPopup->actions()) {
            if (const int nCommand = CommandOf(pAction))
                shown[nCommand] = SItemState{pAction->isEnabled(), pAction->isChecked()};
        }
    }
    EXPECT_EQ(shown, GetParam().items);
    EXPECT_EQ(Frame()->GetChildFrames().size(), nChildren);
    EXPECT_TRUE(Frame()->isVisible());
}

const SItemState ENABLED{true};
const SItemState GRAYED{false};
const SItemState CHECKED{true, true};

INSTANTIATE_TEST_SUITE_P(Menus, CMenuStateTest,
                         ::testing::Values(SMenuStateCase{"NoChild",
                                                          0,
                                                          false,
                                                          {{ID_VIEW_SINGLE, ENABLED},
                                                           {ID_VIEW_MULTIPLE, ENABLED},
                                                           {ID_VIEW_MAXIMA, ENABLED},
                                                           {ID_FILE_OPEN_SEARCH, ENABLED},
                                                           {ID_SHOW_MAXIMIZED, ENABLED},
                                                           {ID_APP_EXIT, ENABLED},
                                                           {ID_APP_ABOUT, ENABLED}}},
                                           SMenuStateCase{"MaximaChild",
                                                          IDR_MAXIMA_TYPE,
                                                          false,
                                                          {{ID_VIEW_SINGLE, ENABLED},
                                                           {ID_VIEW_MULTIPLE, ENABLED},
                                                           {ID_VIEW_MAXIMA, ENABLED},
                                                           {ID_FILE_OPEN_SEARCH, ENABLED},
                                                           {ID_APP_EXIT, ENABLED},
                                                           {ID_SHOW_CURRENT_NUMBER, GRAYED},
                                                           {ID_FILE_SAVE_SEARCH, GRAYED},
                                                           {ID_WINDOW_NEW, ENABLED},
                                                           {ID_WINDOW_CASCADE, ENABLED},
                                                           {ID_WINDOW_TILE_HORZ, ENABLED},
                                                           {ID_WINDOW_ARRANGE, ENABLED},
                                                           {ID_SHOW_MAXIMIZED, ENABLED},
                                                           {ID_APP_ABOUT, ENABLED}}},
                                           SMenuStateCase{"PathChildStartMaximized",
                                                          IDR_PATH_TYPE,
                                                          true,
                                                          {{ID_VIEW_SINGLE, ENABLED},
                                                           {ID_VIEW_MULTIPLE, ENABLED},
                                                           {ID_VIEW_MAXIMA, ENABLED},
                                                           {ID_FILE_OPEN_SEARCH, ENABLED},
                                                           {ID_APP_EXIT, ENABLED},
                                                           {ID_WINDOW_NEW, ENABLED},
                                                           {ID_WINDOW_CASCADE, ENABLED},
                                                           {ID_WINDOW_TILE_HORZ, ENABLED},
                                                           {ID_WINDOW_ARRANGE, ENABLED},
                                                           {ID_SHOW_MAXIMIZED, CHECKED},
                                                           {ID_APP_ABOUT, ENABLED}}}),
                         [](const auto& info) { return std::string(info.param.pszName); });

// The menu item, not just the command: the action reaches the owner, flips the
// option, the active child's state and the item's check mark together.
TEST_F(CShellTest, ShowMaximizedFromTheMenuTogglesOptionWindowAndCheckMark)
{
    Start();
    for (const bool bMaximized : {true, false}) {
        UpdatedAction(QStringLiteral("&Window"), ID_SHOW_MAXIMIZED)->trigger();
        EXPECT_EQ(m_pApp->IsStartMaximized(), bMaximized);
        EXPECT_EQ(Active()->isMaximized(), bMaximized);
        EXPECT_EQ(UpdatedAction(QStringLiteral("&Window"), ID_SHOW_MAXIMIZED)->isChecked(), bMaximized);
    }
}

// Counts the menus put on a menu bar.
class CMenuAddedCounter : public QObject {
public:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        m_nAdded += pEvent->type() == QEvent::ActionAdded ? 1 : 0;
        return QObject::eventFilter(pWatched, pEvent);
    }

    int m_nAdded = 0;
};

class CShutdownTest : public CShellTest, public ::testing::WithParamInterface<bool> {};

// The active frame is destroyed with children of every type open: as Qt hides
// it, its MDI area reports a change of the active child, which must not reach
// the half-destroyed frame nor switch the menu bar (a sanitizer build reports
// the call itself).
TEST_P(CShutdownTest, DestroyingTheFrameWithChildrenOfEveryTypeLeavesTheMenuBar)
{
    Start();
    if (GetParam())
        Frame()->SendCommand(ID_SHOW_MAXIMIZED);
    for (const int nCommand : {ID_VIEW_MULTIPLE, ID_VIEW_MAXIMA, ID_VIEW_SINGLE, ID_VIEW_MAXIMA})
        Frame()->SendCommand(nCommand);
    ASSERT_EQ(Frame()->GetShownMenu(), IDR_MAXIMA_TYPE);

    Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    CMenuAddedCounter counter;
    Frame()->menuBar()->installEventFilter(&counter);
    m_pApp.reset();
    EXPECT_EQ(counter.m_nAdded, 0);
}

INSTANTIATE_TEST_SUITE_P(Children, CShutdownTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Maximized" : "Normal"); });

}  // namespace
