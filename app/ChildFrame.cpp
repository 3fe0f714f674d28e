#include "app/ChildFrame.h"

#include "app/DocTemplate.h"
#include "app/AppLink.h"
#include "app/UserInput.h"
#include "platform/dialogs/FormView.h"
#include "platform/shell/ResourceIcons.h"
#include "res/resource.h"

#include <QMdiArea>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace {

// The system command that a change of window state amounts to, or 0.
int SysCommandOf(Qt::WindowStates oldState, Qt::WindowStates newState)
{
    if ((newState & Qt::WindowMinimized) && !(oldState & Qt::WindowMinimized))
        return SC_MINIMIZE_CMD;
    if (oldState & Qt::WindowMinimized)
        return (newState & Qt::WindowMinimized) ? 0 : SC_RESTORE_CMD;
    if ((newState & Qt::WindowMaximized) && !(oldState & Qt::WindowMaximized))
        return SC_MAXIMIZE_CMD;
    if ((oldState & Qt::WindowMaximized) && !(newState & Qt::WindowMaximized))
        return SC_RESTORE_CMD;
    return 0;
}

}  // namespace

CChildFrame::CChildFrame(const SDocTemplate& docTemplate, std::shared_ptr<CTessalineDoc> pDocument)
    : m_docTemplate(docTemplate)
    , m_pDocument(std::move(pDocument))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(AfxLoadIcon(docTemplate.nResourceId));
    if (QMenu* pSystemMenu = systemMenu())
        connect(pSystemMenu, &QMenu::aboutToHide, this, &CChildFrame::BeginUserCommand);
}

// The system menu is Qt's child of the frame and goes after this part of it;
// hiding it then must not reach BeginUserCommand.
CChildFrame::~CChildFrame()
{
    if (QMenu* pSystemMenu = systemMenu())
        pSystemMenu->disconnect(this);
}

void CChildFrame::ActivateFrame(int nCmdShow)
{
    const CAppLink* pApp = CAppLink::Get();
    if (nCmdShow == SW_FRAME_DEFAULT && pApp != nullptr && pApp->IsStartMaximized())
        nCmdShow = SW_SHOWMAXIMIZED;
    m_bProgramChange = true;
    ShowWindow(this, nCmdShow);
    if (QMdiArea* pArea = mdiArea())
        pArea->setActiveSubWindow(this);
    m_bProgramChange = false;
}

CFormView* CChildFrame::GetActiveView() const
{
    return qobject_cast<CFormView*>(widget());
}

void CChildFrame::BeginUserCommand()
{
    if (m_bUserCommandPending)
        return;
    m_bUserCommandPending = true;
    QTimer::singleShot(0, this, [this]() { m_bUserCommandPending = false; });
}

QSize CChildFrame::sizeHint() const
{
    const QMdiArea* pArea = mdiArea();
    if (pArea == nullptr)
        return QMdiSubWindow::sizeHint();
    // A hidden area's viewport keeps its first size until the area is shown;
    // the area's own contents (it has no scroll bars) are laid out already.
    const QSize area = pArea->isVisible() ? pArea->viewport()->size() : pArea->contentsRect().size();
    return area * 3 / 4;
}

void CChildFrame::OnSysCommand(int nId)
{
    CAppLink* pApp = CAppLink::Get();
    if (pApp == nullptr)
        return;
    if (nId == SC_MAXIMIZE_CMD)
        pApp->SetStartMaximized(true);
    else if (nId == SC_MINIMIZE_CMD || nId == SC_RESTORE_CMD)
        pApp->SetStartMaximized(false);
}

bool CChildFrame::IsUserCommand() const
{
    return !m_bProgramChange && !m_bDoubleClick && (m_nUserInput > 0 || m_bUserCommandPending);
}

bool CChildFrame::event(QEvent* pEvent)
{
    const EUserInput eInput = UserInputOf(pEvent->type());
    if (eInput == EUserInput::None)
        return QMdiSubWindow::event(pEvent);
    // A double-click on the title bar is a system command of its own, not
    // maximize or restore, so what it changes is not reported.
    const QScopedValueRollback doubleClick(m_bDoubleClick, m_bDoubleClick || eInput == EUserInput::DoubleClick);
    ++m_nUserInput;
    const bool bResult = QMdiSubWindow::event(pEvent);
    --m_nUserInput;
    return bResult;
}

void CChildFrame::changeEvent(QEvent* pEvent)
{
    QMdiSubWindow::changeEvent(pEvent);
    if (pEvent->type() != QEvent::WindowStateChange || !IsUserCommand())
        return;
    const auto* pStateEvent = static_cast<QWindowStateChangeEvent*>(pEvent);
    if (const int nCommand = SysCommandOf(pStateEvent->oldState(), windowState()))
        OnSysCommand(nCommand);
}
