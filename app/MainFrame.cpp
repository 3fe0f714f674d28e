#include "app/MainFrame.h"

#include "about/AboutBox.h"
#include "app/CascadePosition.h"
#include "app/ChildFrame.h"
#include "app/DocTemplate.h"
#include "app/AppLink.h"
#include "app/TessalineDoc.h"
#include "app/UserInput.h"
#include "platform/dialogs/FormView.h"
#include "platform/shell/LockKeys.h"
#include "platform/shell/MessageBox.h"
#include "platform/shell/MenuBuilder.h"
#include "platform/shell/ProfileSettings.h"
#include "platform/shell/ResourceIcons.h"
#include "platform/shell/ResourceStrings.h"
#include "platform/threads/UiThreadCall.h"
#include "res/Accelerators.h"
#include "res/Menus.h"
#include "res/resource.h"
#include "views/maxima/TessalineView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QUrl>

namespace {

const char* const WINDOW_LIST_PROPERTY = "windowListItem";
constexpr int MAX_LISTED_WINDOWS = 9;
constexpr int REFUSED_CLOSE_MESSAGE_MS = 10000;
constexpr std::array MENU_RESOURCES{IDR_MAINFRAME, IDR_MAXIMA_TYPE, IDR_SINGLE_TYPE, IDR_PATH_TYPE};
constexpr std::array INDICATORS{ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

constexpr std::array LOCK_KEYS{ELockKey::Caps, ELockKey::Num, ELockKey::Scroll};

// The window keys of a multiple-document program, beside the ones Qt has.
const QKeySequence CLOSE_CHILD_KEY(Qt::CTRL | Qt::Key_F4);
const QKeySequence NEXT_CHILD_KEY(Qt::CTRL | Qt::Key_F6);
const QKeySequence PREVIOUS_CHILD_KEY(Qt::CTRL | Qt::SHIFT | Qt::Key_F6);

// As a dialog does: the first control that Tab reaches gets the focus.
void FocusFirstControl(QWidget* pView)
{
    for (QWidget* pNext = pView->nextInFocusChain(); pNext != pView; pNext = pNext->nextInFocusChain()) {
        if (pView->isAncestorOf(pNext) && (pNext->focusPolicy() & Qt::TabFocus) && pNext->isVisibleTo(pView)
            && pNext->isEnabledTo(pView)) {
            pNext->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    pView->setFocus();
}

}  // namespace

CMainFrame::CMainFrame(CAppLink* pApp)
    : m_pApp(pApp)
{
    // The caption is the title string and never follows the active document.
    setWindowTitle(LoadResString(IDS_MAINFRAME_TITLE));
    setWindowIcon(AfxLoadIcon(IDR_MAINFRAME));
}

CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(this);
    if (AfxGetMainFrameLink() == this)
        AfxSetMainFrameLink(nullptr);
    // Qt hides and destroys the MDI area, the child frames, the menus and the
    // actions after this part of the frame is gone, and the area still reports
    // changes of the active child then: none of their signals may reach this
    // frame.
    for (QObject* pChild : findChildren<QObject*>())
        pChild->disconnect(this);
}

bool CMainFrame::OnCreate()
{
    m_pMdiArea = new QMdiArea(this);
    // Windows that reach past the area can be scrolled to.
    m_pMdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pMdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_pMdiArea);
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::UpdateMenuBar);
    CreateMenus();
    CreateAccelerators();
    CreateChildWindowKeys();
    CreateStatusBar();
    UpdateMenuBar();
    if (const QScreen* pScreen = screen())
        resize(pScreen->availableGeometry().size() * 3 / 4);
    qApp->installEventFilter(this);
    setAcceptDrops(true);
    AfxSetMainFrameLink(this);
    ShowWelcomeBox();
    return true;
}

// The welcome box (the About box in its timed mode) shows while the frame is
// still hidden; it closes itself and clears the application's pointer.
// Start-up goes on whether or not it could be made.
void CMainFrame::ShowWelcomeBox()
{
    if (m_pApp == nullptr)
        return;
    auto* pWelcome = new CAboutBox(this, &m_pApp->m_pWelcomeBox);
    m_pApp->m_pWelcomeBox = pWelcome;
    pWelcome->Create(this);
    pWelcome->show();
    pWelcome->repaint();
}

QAction* CMainFrame::CommandAction(int nCommand)
{
    if (QAction* pAction = m_actions.value(nCommand))
        return pAction;
    auto* pAction = new QAction(this);
    SetCommandOf(pAction, nCommand);
    pAction->setStatusTip(CommandPrompt(nCommand));
    connect(pAction, &QAction::triggered, this, [this, nCommand]() { SendCommand(nCommand); });
    addAction(pAction);
    m_actions.insert(nCommand, pAction);
    return pAction;
}

void CMainFrame::CreateMenus()
{
    for (int nMenuId : MENU_RESOURCES) {
        const QList<QMenu*> popups = BuildMenuPopups(nMenuId, this, [this](const SMenuItem& item) {
            QAction* pAction = CommandAction(item.nCommand);
            pAction->setText(QString::fromUtf8(item.pszText));
            return pAction;
        });
        for (QMenu* pPopup : popups)
            connect(pPopup, &QMenu::aboutToShow, this, [this, pPopup]() { OnInitMenuPopup(pPopup); });
        m_menus.insert(nMenuId, popups);
    }
}

void CMainFrame::CreateAccelerators()
{
    for (const SAccelerator& accel : FindAcceleratorTable(IDR_MAINFRAME)) {
        QAction* pAction = CommandAction(accel.nCommand);
        QList<QKeySequence> keys = pAction->shortcuts();
        keys.append(QKeySequence(QString::fromUtf8(accel.pszKeys), QKeySequence::PortableText));
        pAction->setShortcuts(keys);
    }
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* pBar = statusBar();
    m_pMessagePane = new QLabel(LoadResString(AFX_IDS_IDLEMESSAGE));
    pBar->addWidget(m_pMessagePane, 1);
    for (int nIndicator : INDICATORS) {
        auto* pPane = new QLabel(LoadResString(nIndicator));
        pPane->setObjectName(QStringLiteral("indicator_%1").arg(nIndicator));
        pPane->setAlignment(Qt::AlignCenter);
        pPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pPane->setMinimumWidth(pPane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
        pBar->addPermanentWidget(pPane);
        m_indicators.append(pPane);
    }
    UpdateIndicators();
}

// On: the text; off: an empty pane, as the classic status bar shows it;
// where the platform cannot tell: the text dimmed.
void CMainFrame::UpdateIndicators()
{
    for (int i = 0; i < m_indicators.size(); ++i) {
        const std::optional<bool> bOn = LockKeyState(LOCK_KEYS[i]);
        m_indicators[i]->setText(bOn.value_or(true) ? LoadResString(INDICATORS[i]) : QString());
        m_indicators[i]->setEnabled(bOn.has_value());
    }
}

QAction* CMainFrame::AddChildWindowKey(const QString& text, const QList<QKeySequence>& keys,
                                       void (CMainFrame::*pfnHandler)())
{
    auto* pAction = new QAction(text, this);
    pAction->setShortcuts(keys);
    connect(pAction, &QAction::triggered, this, pfnHandler);
    addAction(pAction);
    return pAction;
}

// Ctrl+F4 closes the active child (Ctrl+W, Qt's key for it here, too);
// Ctrl+F6 and Ctrl+Shift+F6 go to the next and the previous child.
void CMainFrame::CreateChildWindowKeys()
{
    QList<QKeySequence> closeKeys{CLOSE_CHILD_KEY};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Close)) {
        if (!closeKeys.contains(key))
            closeKeys.append(key);
    }
    m_pCloseChildAction = AddChildWindowKey(QStringLiteral("&Close"), closeKeys, &CMainFrame::OnCloseChild);
    m_pNextChildAction = AddChildWindowKey(QStringLiteral("Nex&t"), {NEXT_CHILD_KEY}, &CMainFrame::OnNextChild);
    m_pPreviousChildAction
        = AddChildWindowKey(QStringLiteral("&Previous"), {PREVIOUS_CHILD_KEY}, &CMainFrame::OnPreviousChild);
}

// The child's system menu offers the same commands with their keys. Qt's
// own Close item gives way to the frame's, whose keys reach any child.
void CMainFrame::AddChildWindowKeysToSystemMenu(QMdiSubWindow* pFrame)
{
    QMenu* pMenu = pFrame->systemMenu();
    if (pMenu == nullptr)
        return;
    for (QAction* pAction : pMenu->actions()) {
        if (pAction->text() == m_pCloseChildAction->text()) {
            pMenu->insertAction(pAction, m_pCloseChildAction);
            pMenu->removeAction(pAction);
            pAction->setShortcuts({});
        }
    }
    pMenu->addSeparator();
    pMenu->addAction(m_pNextChildAction);
    pMenu->addAction(m_pPreviousChildAction);
}

void CMainFrame::OnCloseChild()
{
    if (CChildFrame* pFrame = GetActiveChildFrame())
        pFrame->close();
}

void CMainFrame::OnNextChild()
{
    m_pMdiArea->activateNextSubWindow();
}

void CMainFrame::OnPreviousChild()
{
    m_pMdiArea->activatePreviousSubWindow();
}

// One step of the cascade: a title bar and a frame edge, as a
// multiple-document program steps its new windows.
int CMainFrame::CascadeStep(const QMdiSubWindow* pFrame) const
{
    QStyleOptionTitleBar option;
    option.initFrom(pFrame);
    const QStyle* pStyle = pFrame->style();
    return pStyle->pixelMetric(QStyle::PM_TitleBarHeight, &option, pFrame)
           + pStyle->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, pFrame);
}

// The last window opened before pFrame and every window's place, among the
// windows that stand in the area at their normal size.
void CMainFrame::PlaceNewChildFrame(QMdiSubWindow* pFrame)
{
    std::optional<QPoint> last;
    QList<QPoint> taken;
    for (const QMdiSubWindow* pOther : m_pMdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (pOther == pFrame || pOther->isMinimized() || pOther->isMaximized())
            continue;
        last = pOther->pos();
        taken.append(pOther->pos());
    }
    const QSize area = m_pMdiArea->isVisible() ? m_pMdiArea->viewport()->size() : m_pMdiArea->contentsRect().size();
    pFrame->move(NextCascadePosition(last, taken, pFrame->size(), area, CascadeStep(pFrame)));
}

CChildFrame* CMainFrame::CreateChildFrame(const SDocTemplate& docTemplate, std::shared_ptr<CTessalineDoc> pDocument)
{
    // At start-up the first window opens before the frame is shown: lay the
    // frame out so the area has its real size.
    if (!isVisible())
        layout()->activate();
    auto* pFrame = new CChildFrame(docTemplate, std::move(pDocument));
    CFormView* pView = docTemplate.pfnCreateView(pFrame);
    pFrame->setWidget(pView);
    m_pMdiArea->addSubWindow(pFrame);
    pFrame->resize(pFrame->sizeHint());
    PlaceNewChildFrame(pFrame);
    AddChildWindowKeysToSystemMenu(pFrame);
    connect(pFrame, &QObject::destroyed, this, &CMainFrame::UpdateMenuBar, Qt::QueuedConnection);
    pView->InitialUpdate();
    pFrame->ActivateFrame();
    FocusFirstControl(pView);
    UpdateMenuBar();
    return pFrame;
}

CChildFrame* CMainFrame::GetActiveChildFrame() const
{
    if (m_pMdiArea == nullptr || m_pMdiArea->subWindowList().isEmpty())
        return nullptr;
    return qobject_cast<CChildFrame*>(m_pMdiArea->currentSubWindow());
}

QList<CChildFrame*> CMainFrame::GetChildFrames() const
{
    QList<CChildFrame*> frames;
    for (QMdiSubWindow* pWindow : m_pMdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* pFrame = qobject_cast<CChildFrame*>(pWindow))
            frames.append(pFrame);
    }
    return frames;
}

void CMainFrame::UpdateMenuBar()
{
    const CChildFrame* pFrame = GetActiveChildFrame();
    const int nMenuId = pFrame != nullptr ? pFrame->GetDocTemplate().nResourceId : IDR_MAINFRAME;
    if (nMenuId == m_nShownMenu)
        return;
    m_nShownMenu = nMenuId;
    menuBar()->clear();
    for (QMenu* pPopup : m_menus.value(nMenuId))
        menuBar()->addMenu(pPopup);
}

bool CMainFrame::RouteCommand(int nId, SCmdUI* pUpdate)
{
    QList<CCmdTarget*> targets;
    if (CChildFrame* pFrame = GetActiveChildFrame()) {
        if (auto* pView = dynamic_cast<CCmdTarget*>(pFrame->GetActiveView()))
            targets.append(pView);
        targets.append(pFrame->GetDocument().get());
    }
    targets.append(this);
    targets.append(m_pApp);
    for (CCmdTarget* pTarget : targets) {
        if (pTarget->OnCmdMsg(nId, pUpdate))
            return true;
    }
    return false;
}

void CMainFrame::SendCommand(int nId)
{
    RouteCommand(nId, nullptr);
}

void CMainFrame::UpdateCommandUI(QAction* pAction)
{
    SCmdUI ui;
    const bool bHandled = RouteCommand(CommandOf(pAction), &ui);
    pAction->setEnabled(bHandled && ui.bEnable);
    if (ui.nCheck >= 0) {
        pAction->setCheckable(ui.nCheck == 1);
        pAction->setChecked(ui.nCheck == 1);
    }
}

void CMainFrame::OnInitMenuPopup(QMenu* pPopup)
{
    bool bWindowMenu = false;
    for (QAction* pAction : pPopup->actions()) {
        const int nCommand = CommandOf(pAction);
        if (nCommand == 0)
            continue;
        UpdateCommandUI(pAction);
        bWindowMenu = bWindowMenu || nCommand == ID_WINDOW_NEW;
    }
    if (bWindowMenu)
        UpdateWindowList(pPopup);
}

void CMainFrame::UpdateWindowList(QMenu* pPopup)
{
    for (QAction* pAction : pPopup->actions()) {
        if (pAction->property(WINDOW_LIST_PROPERTY).toBool())
            delete pAction;
    }
    const QList<CChildFrame*> frames = GetChildFrames();
    if (frames.isEmpty())
        return;
    pPopup->addSeparator()->setProperty(WINDOW_LIST_PROPERTY, true);
    const CChildFrame* pActive = GetActiveChildFrame();
    for (int i = 0; i < frames.size() && i < MAX_LISTED_WINDOWS; ++i) {
        CChildFrame* pFrame = frames[i];
        QAction* pAction = pPopup->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(pFrame->windowTitle()));
        pAction->setProperty(WINDOW_LIST_PROPERTY, true);
        pAction->setCheckable(pFrame == pActive);
        pAction->setChecked(pFrame == pActive);
        connect(pAction, &QAction::triggered, pFrame,
                [pFrame]() { pFrame->ActivateFrame(pFrame->isMinimized() ? SW_RESTORE : SW_SHOW); });
    }
}

template <int nType>
void CMainFrame::OnViewType()
{
    m_pApp->OpenNewDocument(nType);
}

void CMainFrame::OnAppExit()
{
    close();
}

void CMainFrame::OnUpdateAppExit(SCmdUI& ui)
{
    ui.bEnable = RecountRunningSearches() == 0;
    UpdateCloseItem(false);
}

// Window > Cascade steps the windows as new windows are stepped (a caption's
// height and a frame's width apart), so every caption stays readable; the
// active window ends on top. Qt's own cascade first restores maximized
// windows and gives them a common size.
void CMainFrame::OnWindowCascade()
{
    m_pMdiArea->cascadeSubWindows();
    const QSize area = m_pMdiArea->viewport()->size();
    std::optional<QPoint> last;
    QList<QPoint> taken;
    for (QMdiSubWindow* pFrame : m_pMdiArea->subWindowList(QMdiArea::StackingOrder)) {
        if (pFrame->isMinimized() || pFrame->isHidden())
            continue;
        const QPoint pt = NextCascadePosition(last, taken, pFrame->size(), area, CascadeStep(pFrame));
        pFrame->move(pt);
        last = pt;
        taken.append(pt);
    }
}

void CMainFrame::OnWindowTile()
{
    m_pMdiArea->tileSubWindows();
}

void CMainFrame::OnUpdateWindowCommand(SCmdUI& ui)
{
    ui.bEnable = GetActiveChildFrame() != nullptr;
}

const SCmdEntry<CMainFrame> CMainFrame::COMMANDS[] = {
    {ID_VIEW_SINGLE, &CMainFrame::OnViewType<IDR_SINGLE_TYPE>},
    {ID_VIEW_MULTIPLE, &CMainFrame::OnViewType<IDR_PATH_TYPE>},
    {ID_VIEW_MAXIMA, &CMainFrame::OnViewType<IDR_MAXIMA_TYPE>},
    {ID_APP_EXIT, &CMainFrame::OnAppExit, &CMainFrame::OnUpdateAppExit},
    {ID_WINDOW_NEW, &CMainFrame::OnWindowNew, &CMainFrame::OnUpdateWindowCommand},
    {ID_WINDOW_CASCADE, &CMainFrame::OnWindowCascade, &CMainFrame::OnUpdateWindowCommand},
    {ID_WINDOW_TILE_HORZ, &CMainFrame::OnWindowTile, &CMainFrame::OnUpdateWindowCommand},
    {ID_WINDOW_ARRANGE, &CMainFrame::OnWindowArrange, &CMainFrame::OnUpdateWindowCommand},
};

bool CMainFrame::OnCmdMsg(int nId, SCmdUI* pUpdate)
{
    return DispatchCmdMsg(COMMANDS, *this, nId, pUpdate);
}

void CMainFrame::ActivateFrame(int nCmdShow)
{
    ShowWindow(this, nCmdShow);
    activateWindow();
}

void CMainFrame::OnWindowNew()
{
    if (const CChildFrame* pActive = GetActiveChildFrame())
        CreateChildFrame(pActive->GetDocTemplate(), pActive->GetDocument());
}

// Lines the minimized windows up along the bottom of the area, left to right.
void CMainFrame::OnWindowArrange()
{
    const QRect area = m_pMdiArea->viewport()->rect();
    QPoint next(area.left(), area.bottom() + 1);
    for (CChildFrame* pFrame : GetChildFrames()) {
        if (!pFrame->isMinimized())
            continue;
        const QSize size = pFrame->size();
        if (next.x() + size.width() > area.right() + 1 && next.x() > area.left())
            next = QPoint(area.left(), next.y() - size.height());
        pFrame->move(next.x(), next.y() - size.height());
        next.rx() += size.width();
    }
}

int CMainFrame::RecountRunningSearches()
{
    int nCount = 0;
    RunOnUiThread([this, &nCount]() {
        nCount = static_cast<int>(RunningSearchCaptions().size());
        m_nRunningSearches = nCount;
    });
    return nCount;
}

QStringList CMainFrame::RunningSearchCaptions() const
{
    QStringList captions;
    for (const CChildFrame* pFrame : GetChildFrames()) {
        const auto* pView = qobject_cast<const CTessalineView*>(pFrame->GetActiveView());
        if (pView != nullptr && pView->IsSearchRunning())
            captions << pFrame->windowTitle();
    }
    return captions;
}

// The close box is refused while searches run; the status bar says why and
// names their windows, so the click is not simply ignored.
void CMainFrame::ExplainRefusedClose()
{
    const QStringList captions = RunningSearchCaptions();
    const QString strWhat = captions.size() == 1 ? QStringLiteral("a record search runs: stop it")
                                                 : QStringLiteral("record searches run: stop them");
    statusBar()->showMessage(QStringLiteral("Tessaline cannot close while %1 first in %2.")
                                 .arg(strWhat, captions.join(QStringLiteral(", "))),
                             REFUSED_CLOSE_MESSAGE_MS);
    MessageBeep();
}

// Qt cannot gray the title bar's close button of a shown window without hiding
// and showing it again, so the Close item's state is kept here and closeEvent
// refuses while it is grayed.
void CMainFrame::UpdateCloseItem(bool bRecount)
{
    RunOnUiThread([this, bRecount]() {
        if (bRecount)
            RecountRunningSearches();
        m_bCloseItemEnabled = m_nRunningSearches == 0;
    });
}

void CMainFrame::closeEvent(QCloseEvent* pEvent)
{
    UpdateCloseItem(true);
    if (!m_bCloseItemEnabled) {
        ExplainRefusedClose();
        pEvent->ignore();
        return;
    }
    SavePlacement();
    m_pMdiArea->closeAllSubWindows();
    for (const QMdiSubWindow* pWindow : m_pMdiArea->subWindowList()) {
        if (pWindow->isVisible()) {
            pEvent->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(pEvent);
}

void CMainFrame::SavePlacement()
{
    WriteProfileString(QStringLiteral("Window"), QStringLiteral("Position"), FormatPlacement(GetWindowPlacement(this)));
}

bool CMainFrame::LoadSavedPlacement(SWindowPlacement& wp) const
{
    const QString text = GetProfileString(QStringLiteral("Window"), QStringLiteral("Position"));
    return !text.isEmpty() && ParsePlacement(text, wp);
}

void CMainFrame::ShowWithSavedPlacement(int nCmdShow)
{
    SWindowPlacement wp;
    if (!LoadSavedPlacement(wp)) {
        ShowWindow(this, nCmdShow);
        return;
    }
    if (nCmdShow != SW_SHOWNORMAL)
        wp.nShowCmd = unsigned(nCmdShow);
    else if (wp.nShowCmd == unsigned(SW_HIDE))
        wp.nShowCmd = unsigned(SW_SHOWNORMAL);  // a stored hidden frame would run unseen
    SetWindowPlacement(this, wp);
    if (IsMinimizedShowState(int(wp.nShowCmd)) && (wp.nFlags & WPF_RESTORETOMAXIMIZED)) {
        setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);
        show();
    } else {
        ShowWindow(this, int(wp.nShowCmd));
    }
}

namespace {

// The local files a drag carries; empty when it carries anything else.
QStringList DroppedFiles(const QMimeData* pData)
{
    QStringList files;
    for (const QUrl& url : pData->urls()) {
        if (!url.isLocalFile())
            return {};
        files << url.toLocalFile();
    }
    return files;
}

}  // namespace

void CMainFrame::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (!DroppedFiles(pEvent->mimeData()).isEmpty())
        pEvent->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* pEvent)
{
    const QStringList files = DroppedFiles(pEvent->mimeData());
    if (files.isEmpty())
        return;
    pEvent->acceptProposedAction();
    for (const QString& strPath : files) {
        if (CAppLink* pApp = CAppLink::Get())
            pApp->OpenSearchFile(strPath);
    }
}

bool CMainFrame::event(QEvent* pEvent)
{
    // Qt names a maximized child in the frame's caption; the caption stays the title.
    if (pEvent->type() == QEvent::WindowTitleChange) {
        const QString title = LoadResString(IDS_MAINFRAME_TITLE);
        if (windowTitle() != title)
            setWindowTitle(title);
    }
    return QMainWindow::event(pEvent);
}

bool CMainFrame::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    AcquirePostedEvents();  // every event passes here first, also one a worker built
    const EUserInput eInput = UserInputOf(pEvent->type());
    if (eInput == EUserInput::Key || pEvent->type() == QEvent::ApplicationStateChange) {
        UpdateIndicators();
    } else if (eInput == EUserInput::MouseButton || eInput == EUserInput::DoubleClick) {
        // The buttons a maximized child puts into the menu bar act for it.
        const auto* pWidget = qobject_cast<QWidget*>(pWatched);
        CChildFrame* pActive = GetActiveChildFrame();
        if (pWidget != nullptr && pActive != nullptr && pWidget != menuBar() && menuBar()->isAncestorOf(pWidget))
            pActive->BeginUserCommand();
    }
    return QMainWindow::eventFilter(pWatched, pEvent);
}
