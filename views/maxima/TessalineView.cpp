#include "views/maxima/TessalineView.h"

#include "platform/threads/MainFrameLink.h"
#include "platform/shell/MessageBox.h"
#include "platform/shell/ProfileSettings.h"
#include "platform/dialogs/DialogControls.h"
#include "platform/dialogs/ReadOnlyField.h"
#include "platform/dialogs/TabCtrl.h"
#include "platform/threads/UiThreadCall.h"
#include "res/resource.h"
#include "views/common/GroupedNumber.h"
#include "views/common/ListColumns.h"
#include "views/common/ListExport.h"
#include "views/common/RangeDialog.h"
#include "views/maxima/RecordListModel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimerEvent>
#include <QTreeView>

#include <algorithm>

namespace {

constexpr int SEARCH_EVENTS[] = {WM_SEARCH_PROGRESS, WM_SEARCH_LENGTH_RECORD, WM_SEARCH_MAX_RECORD};

// A record the worker posted: the event owns its copy of the report.
class CRecordEvent : public QEvent {
public:
    CRecordEvent(int nMessage, std::unique_ptr<RecordReport> pReport)
        : QEvent(static_cast<QEvent::Type>(nMessage))
        , m_pReport(std::move(pReport))
    {}
    const RecordReport& Report() const { return *m_pReport; }

private:
    std::unique_ptr<RecordReport> m_pReport;
};

const SCmdEntry<CTessalineView> COMMANDS[] = {
    {ID_SHOW_CURRENT_NUMBER, &CTessalineView::OnShowCurrentNumber, &CTessalineView::OnUpdateShowCurrentNumber},
};

// How many threads a search computes on; 0 or less: every core.
const QString OPTIONS_SECTION = QStringLiteral("Options");
const QString SEARCH_THREADS_ENTRY = QStringLiteral("SearchThreads");

// Hidden the classic way: no size at the corner, so it takes no room.
void HideList(QWidget* pList)
{
    pList->setGeometry(0, 0, 0, 0);
}

}  // namespace

CTessalineView::CTessalineView(QWidget* pParent)
    : CFormView(IDD_MAXIMA_VIEW, pParent)
    , m_pTabCtrl(GetDlgItemAs<CTabCtrl>(IDC_SEARCH_TAB))
    , m_pMaximumList(GetDlgItemAs<QTreeView>(IDC_MAXIMUM_LIST))
    , m_pLengthList(GetDlgItemAs<QTreeView>(IDC_LENGTH_LIST))
    , m_pMaximumRows(new CRecordListModel(QStringLiteral("Max. Value"), this))
    , m_pLengthRows(new CRecordListModel(QStringLiteral("Length"), this))
{
    m_Progress.Attach(GetDlgItemAs<QProgressBar>(IDC_PROGRESS));
    connect(GetDlgItemAs<QPushButton>(IDC_START), &QPushButton::clicked, this, &CTessalineView::OnStart);
    connect(GetDlgItemAs<QPushButton>(IDC_STOP), &QPushButton::clicked, this, &CTessalineView::OnStop);
    connect(m_pTabCtrl, &CTabCtrl::SelChanging, this, &CTessalineView::OnTabSelChanging);
    connect(m_pTabCtrl, &CTabCtrl::SelChange, this, &CTessalineView::OnTabSelChange);
}

// A search still running when the view goes (its window closed, or the whole
// program torn down) is stopped first: the worker must not outlive the block
// it shares with the view, nor report to a view that is gone.
CTessalineView::~CTessalineView()
{
    if (m_bWorkerAlive)
        OnStop();
}

bool CTessalineView::OnCmdMsg(int nId, SCmdUI* pUpdate)
{
    return DispatchCmdMsg(COMMANDS, *this, nId, pUpdate);
}

void CTessalineView::OnInitialUpdate()
{
    m_Search.m_nFirst = 1;
    m_Search.m_nLast = 1000000;
    GetDlgItem(IDC_STOP)->setEnabled(false);
    m_Progress.SetRange(0, 100);
    m_Progress.SetPos(0);
    m_pTabCtrl->InsertItem(0, QStringLiteral("Sequence Maximum"), m_pMaximumList);
    m_pTabCtrl->InsertItem(1, QStringLiteral("Sequence Length Maximum"), m_pLengthList);
    SetUpLists();
    for (int nId : {IDC_FIRST_EDIT, IDC_LAST_EDIT})
        GrowFieldToFit(this, nId, WidestStartText());
    Layout();
    PlaceList(m_pMaximumList);
    HideList(m_pLengthList);
    SetFrameCaption(QStringLiteral("Sequences Maxima"));
    GetParentFrame()->installEventFilter(this);
}

void CTessalineView::SetUpLists()
{
    const std::pair<QTreeView*, CRecordListModel*> lists[]
        = {{m_pLengthList, m_pLengthRows}, {m_pMaximumList, m_pMaximumRows}};
    for (const auto& [pList, pModel] : lists) {
        pList->setModel(pModel);
        pList->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        SetColumnWidths(*pList, INITIAL_COLUMN_WIDTH);
    }
    m_pMaximumList->setSelectionBehavior(QAbstractItemView::SelectRows);
    CListExport::Install(*m_pMaximumList, []() { return QStringLiteral("Sequence Maximum.csv"); });
    CListExport::Install(*m_pLengthList, []() { return QStringLiteral("Sequence Length Maximum.csv"); });
}

// The tab control and the results group around it take the room the window
// gives right and below; the controls left of them keep their place. The
// list goes inside the tab control, below its tabs.
void CTessalineView::Layout()
{
    const QRect rcTab = GrownWithForm(m_pTabCtrl);
    m_pTabCtrl->setGeometry(rcTab);
    m_pTabCtrl->raise();
    m_pTabCtrl->show();
    if (QWidget* pGroup = GetDlgItem(IDC_RESULTS_GROUP)) {
        pGroup->setGeometry(GrownWithForm(pGroup));
        pGroup->lower();
        pGroup->show();
    }
    // The list's insets are those of the tab control's template size, so a
    // larger window moves none of its edges but the right and the bottom.
    const QRect rcTemplateTab = CDialogControls::TemplateRect(m_pTabCtrl);
    const int dx = rcTemplateTab.width() / 20;
    const int dy = rcTemplateTab.height() / 20;
    const int nTop = rcTab.top() + 3 * style()->pixelMetric(QStyle::PM_TitleBarHeight) / 2;
    const int nBottom = rcTab.bottom() + 1 - dy;
    m_rcList = QRect(rcTab.left() + dx, nTop, rcTab.width() - 2 * dx, std::max(0, nBottom - nTop));
}

void CTessalineView::PlaceList(QTreeView* pList)
{
    pList->setGeometry(m_rcList);
    pList->raise();
    pList->show();
}

QTreeView* CTessalineView::SelectedList() const
{
    return m_pTabCtrl->GetCurSel() == 0 ? m_pMaximumList : m_pLengthList;
}

void CTessalineView::OnSize(int, int)
{
    if (m_pTabCtrl->GetItemCount() == 0)  // not set up yet
        return;
    Layout();
    PlaceList(SelectedList());
}

void CTessalineView::OnTabSelChanging()
{
    if (QWidget* pList = m_pTabCtrl->GetItemParam(m_pTabCtrl->GetCurSel()))
        HideList(pList);
}

void CTessalineView::OnTabSelChange()
{
    if (auto* pList = qobject_cast<QTreeView*>(m_pTabCtrl->GetItemParam(m_pTabCtrl->GetCurSel())))
        PlaceList(pList);
}

void CTessalineView::OnStart()
{
    CRangeDialog dialog;
    dialog.m_nMaxRange = 0;
    dialog.m_strFirst = m_strFirst;
    dialog.m_strLast = m_strLast;
    if (dialog.DoModal() != IDOK)
        return;
    if (!LaunchWorker()) {
        AfxMessageBox(QString::fromLatin1(THREAD_FAILED_MESSAGE), EMessageIcon::Exclamation, this);
        return;
    }
    SetRunning(true);
    m_Search.m_nFirst = dialog.m_nFirst;
    m_Search.m_nLast = dialog.m_nLast;
    m_Search.m_nThreads = GetProfileInt(OPTIONS_SECTION, SEARCH_THREADS_ENTRY, 0);
    ShowNewSearch(dialog.m_strFirst, dialog.m_strLast);
    m_Search.m_StartEvent.Set();
    UpdateMainFrameCloseItem(true);
}

// A new worker starts only once the previous one has signalled done and that
// signal has been taken (it may still be between its end actions and its
// done signal), and on events cleared of what earlier searches left.
bool CTessalineView::LaunchWorker()
{
    if (m_bWorkerAlive)
        WaitServingUiThreadCalls(m_Search.m_DoneEvent);
    m_Search.m_pWindow = this;
    ResetRecordSearchEvents(m_Search);
    // Reports the last search still had queued do not belong to the next.
    for (int nType : SEARCH_EVENTS)
        QCoreApplication::removePostedEvents(this, nType);
    m_bProgressQueued = false;
    m_bWorkerAlive = BeginSearchThread();
    return m_bWorkerAlive;
}

bool CTessalineView::BeginSearchThread()
{
    return StartRecordSearchThread(&m_Search);
}

void CTessalineView::ShowNewSearch(const QString& strFirst, const QString& strLast)
{
    m_strFirst = strFirst;
    m_strLast = strLast;
    SetDlgItemText(IDC_FIRST_EDIT, strFirst);
    SetDlgItemText(IDC_LAST_EDIT, strLast);
    SetDlgItemText(IDC_RECORD_TEXT, QString());
    SetDlgItemText(IDC_ELAPSED_TEXT, QString());
    m_Progress.SetRange64(m_Search.m_nFirst, m_Search.m_nLast);
    m_Progress.SetPos64(m_Search.m_nFirst);
    m_nNewestProgress = m_Search.m_nFirst;
    m_pLengthRows->Clear();
    m_pMaximumRows->Clear();
}

void CTessalineView::OnStop()
{
    StopWorker();
    SetRunning(false);
    UpdateMainFrameCloseItem(true);
}

// Waits for the worker's end, serving only its synchronous requests: no
// timer tick can take the done signal meanwhile.
void CTessalineView::StopWorker()
{
    if (!m_bWorkerAlive)
        return;
    m_Search.m_StopEvent.Set();
    m_Search.m_StartEvent.Set();  // a worker still waiting for its start leaves at once
    WaitServingUiThreadCalls(m_Search.m_DoneEvent);
    m_bWorkerAlive = false;
    // What the worker posted before it ended is listed now, in its order:
    // after Stop the window no longer changes.
    QCoreApplication::sendPostedEvents(this, 0);
}

// Stop is disabled before Start is enabled, so the two are never enabled
// together.
void CTessalineView::SetRunning(bool bRunning)
{
    QWidget* pStart = GetDlgItem(IDC_START);
    QWidget* pStop = GetDlgItem(IDC_STOP);
    if (bRunning) {
        pStart->setEnabled(false);
        pStop->setEnabled(true);
    } else {
        pStop->setEnabled(false);
        pStart->setEnabled(true);
    }
}

bool CTessalineView::IsSearchRunning() const
{
    const QWidget* pStart = GetDlgItem(IDC_START);
    return pStart != nullptr && !pStart->isEnabledTo(this);
}

void CTessalineView::SendRecord(int nMessage, const RecordReport& report)
{
    RunOnUiThread([this, nMessage, &report]() { OnRecord(nMessage, report); });
}

void CTessalineView::PostRecord(int nMessage, std::unique_ptr<RecordReport> pReport)
{
    PostEventFromWorker(this, new CRecordEvent(nMessage, std::move(pReport)));
}

// The number is kept before the flag is looked at: an event already queued,
// or the one posted here, shows it.
void CTessalineView::PostProgress(int64_t nNumber)
{
    m_nNewestProgress.store(nNumber);
    if (!m_bProgressQueued.exchange(true))
        PostEventFromWorker(this, new QEvent(static_cast<QEvent::Type>(WM_SEARCH_PROGRESS)));
}

// The bar ends full, whatever progress report is still queued (one that
// comes later shows the end too).
void CTessalineView::FinishSearch()
{
    RunOnUiThread([this]() {
        m_nNewestProgress.store(m_Search.m_nLast);
        m_Progress.SetPos64(m_Search.m_nLast);
        SetRunning(false);
        UpdateMainFrameCloseItem(true);
    });
}

bool CTessalineView::event(QEvent* pEvent)
{
    AcquirePostedEvents();  // any event may be a worker's
    const int nType = pEvent->type();
    if (nType == WM_SEARCH_PROGRESS) {
        OnProgress();
        return true;
    }
    if (nType == WM_SEARCH_LENGTH_RECORD || nType == WM_SEARCH_MAX_RECORD) {
        OnRecord(nType, static_cast<CRecordEvent*>(pEvent)->Report());
        return true;
    }
    return CFormView::event(pEvent);
}

// The flag is cleared before the number is read, so a number reported after
// the read queues an event of its own.
void CTessalineView::OnProgress()
{
    m_bProgressQueued.store(false);
    m_Progress.SetPos64(m_nNewestProgress.load());
}

void CTessalineView::OnRecord(int nMessage, const RecordReport& report)
{
    const bool bMaximum = nMessage == WM_SEARCH_MAX_RECORD;
    const QString strNumber = QString::fromLatin1(report.m_szNumber);
    CRecordListModel* pRows = bMaximum ? m_pMaximumRows : m_pLengthRows;
    pRows->Append(strNumber, bMaximum ? QString::fromLatin1(report.m_szMaximum) : QString::number(report.m_nLength));
    SizeColumnsToHeaderAndContents(bMaximum ? *m_pMaximumList : *m_pLengthList);
    SetDlgItemText(IDC_RECORD_TEXT, QStringLiteral("Computing Time for %1").arg(strNumber));
    SetDlgItemText(IDC_ELAPSED_TEXT, ElapsedText(report.m_nElapsed));
}

QString CTessalineView::ElapsedText(uint32_t nMilliseconds)
{
    const uint32_t nSeconds = nMilliseconds % 60000 / 1000;
    if (nMilliseconds < 60000)
        return QStringLiteral("%1 Sec. %2 mSec.").arg(nSeconds).arg(nMilliseconds % 1000);
    if (nMilliseconds < 3600000)
        return QStringLiteral("%1 Min. %2 Sec. %3 mSec.")
            .arg(nMilliseconds / 60000)
            .arg(nSeconds)
            .arg(nMilliseconds % 1000);
    const uint32_t nHours = nMilliseconds / 3600000;
    return QStringLiteral("%1 %2 %3 Min. %4 Sec.")
        .arg(nHours)
        .arg(nHours == 1 ? QStringLiteral("Hour") : QStringLiteral("Hours"))
        .arg(nMilliseconds % 3600000 / 60000)
        .arg(nSeconds);
}

void CTessalineView::OnShowCurrentNumber()
{
    if (IsShowingCurrentNumber()) {
        EndCurrentNumberDisplay();
        return;
    }
    const int nTimer = SetDisplayTimer();
    if (nTimer == 0) {
        AfxMessageBox(QString::fromLatin1(TIMER_FAILED_MESSAGE), EMessageIcon::None, this);
        return;
    }
    m_nTimer = nTimer;
}

// Enabled exactly while Stop is: Stop's wait and the end of a range take it
// away before the search has fully ended.
void CTessalineView::OnUpdateShowCurrentNumber(SCmdUI& ui)
{
    ui.bEnable = GetDlgItem(IDC_STOP)->isEnabledTo(this);
}

int CTessalineView::SetDisplayTimer()
{
    // Qt picks the timer's id; CURRENT_NUMBER_TIMER_ID names the timer.
    return startTimer(CURRENT_NUMBER_TIMER_MS);
}

// Ends by itself once the worker has finished: its done signal is taken here.
void CTessalineView::timerEvent(QTimerEvent* pEvent)
{
    if (pEvent->timerId() != m_nTimer) {
        CFormView::timerEvent(pEvent);
        return;
    }
    if (m_Search.m_DoneEvent.TryWait()) {
        m_bWorkerAlive = false;
        EndCurrentNumberDisplay();
        return;
    }
    SetDlgItemText(IDC_CURRENT_NUMBER, QString::number(m_Search.m_nCurrent.load(std::memory_order_relaxed)));
}

void CTessalineView::EndCurrentNumberDisplay()
{
    killTimer(m_nTimer);
    m_nTimer = -1;
    SetDlgItemText(IDC_CURRENT_NUMBER, QStringLiteral(" "));
}

// Closing the window of a running search stops it as Stop does first.
bool CTessalineView::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Close && pWatched == GetParentFrame() && m_bWorkerAlive)
        OnStop();
    return CFormView::eventFilter(pWatched, pEvent);
}
