#include "views/maxima/TessalineView.h"

#include "platform/threads/MainFrameLink.h"
#include "platform/shell/MessageBox.h"
#include "platform/shell/ProfileSettings.h"
#include "platform/dialogs/DialogControls.h"
#include "platform/dialogs/ReadOnlyField.h"
#include "platform/dialogs/TabCtrl.h"
#include "res/resource.h"
#include "views/common/GroupedNumber.h"
#include "views/common/ListColumns.h"
#include "views/common/ListExport.h"
#include "views/common/RangeDialog.h"
#include "views/common/ExportFile.h"
#include "views/maxima/RecordListModel.h"
#include "views/maxima/SearchFile.h"
#include "views/maxima/SearchRun.h"

#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimerEvent>
#include <QTreeView>

#include <algorithm>
#include <cmath>

namespace {

const SCmdEntry<CTessalineView> COMMANDS[] = {
    {ID_SHOW_CURRENT_NUMBER, &CTessalineView::OnShowCurrentNumber, &CTessalineView::OnUpdateShowCurrentNumber},
    {ID_FILE_SAVE_SEARCH, &CTessalineView::OnSaveSearch, &CTessalineView::OnUpdateSaveSearch},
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
    : CTessalineView(std::make_unique<CSearchRun>(), pParent)
{}

CTessalineView::CTessalineView(std::unique_ptr<CSearchRun> pRun, QWidget* pParent)
    : CFormView(IDD_MAXIMA_VIEW, pParent)
    , m_pTabCtrl(GetDlgItemAs<CTabCtrl>(IDC_SEARCH_TAB))
    , m_pMaximumList(GetDlgItemAs<QTreeView>(IDC_MAXIMUM_LIST))
    , m_pLengthList(GetDlgItemAs<QTreeView>(IDC_LENGTH_LIST))
    , m_pMaximumRows(new CRecordListModel(QStringLiteral("Max. Value"), this))
    , m_pLengthRows(new CRecordListModel(QStringLiteral("Length"), this))
    , m_pRun(std::move(pRun))
{
    m_Progress.Attach(GetDlgItemAs<QProgressBar>(IDC_PROGRESS));
    connect(GetDlgItemAs<QPushButton>(IDC_START), &QPushButton::clicked, this, &CTessalineView::OnStart);
    connect(GetDlgItemAs<QPushButton>(IDC_STOP), &QPushButton::clicked, this, &CTessalineView::OnStop);
    connect(m_pTabCtrl, &CTabCtrl::SelChanging, this, &CTessalineView::OnTabSelChanging);
    connect(m_pTabCtrl, &CTabCtrl::SelChange, this, &CTessalineView::OnTabSelChange);
    m_PaceTimer.setInterval(PACE_INTERVAL_MS);
    connect(&m_PaceTimer, &QTimer::timeout, this, &CTessalineView::OnPaceTimer);
    Form()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Form(), &QWidget::customContextMenuRequested, this, &CTessalineView::OnFormContextMenu);
    ConnectRun();
}

// A search still running when the view goes (its window closed, or the whole
// program torn down) is stopped first: the worker must not outlive the block
// it shares with the view, nor report to a view that is gone.
CTessalineView::~CTessalineView()
{
    if (m_pRun->HasWorker())
        OnStop();
}

// Both ends of a search, Stop's and the range's, leave the form idle.
void CTessalineView::ConnectRun()
{
    connect(m_pRun.get(), &CSearchRun::RecordReported, this, &CTessalineView::OnRecord);
    connect(m_pRun.get(), &CSearchRun::ProgressReported, this,
            [this](int64_t nNumber) { m_Progress.SetPos64(nNumber); });
    connect(m_pRun.get(), &CSearchRun::Finished, this, [this]() { OnSearchEnded(true); });
    connect(m_pRun.get(), &CSearchRun::Stopped, this, [this]() { OnSearchEnded(false); });
}

bool CTessalineView::OnCmdMsg(int nId, SCmdUI* pUpdate)
{
    return DispatchCmdMsg(COMMANDS, *this, nId, pUpdate);
}

void CTessalineView::OnInitialUpdate()
{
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

// An opened search that has not reached its end may go on instead.
void CTessalineView::OnStart()
{
    if (m_bOfferToGoOn && OfferToGoOn())
        return;
    StartRange();
}

// The worker waits for its start signal, and its reports are handed over
// only when this thread serves them, so the form is cleared before any comes.
void CTessalineView::StartRange()
{
    CRangeDialog dialog;
    dialog.m_nMaxRange = 0;
    dialog.m_strFirst = m_strFirst;
    dialog.m_strLast = m_strLast;
    if (dialog.DoModal() != IDOK || !BeginRun(dialog.m_nFirst, dialog.m_nLast, {}))
        return;
    ShowNewSearch(dialog.m_nFirst, dialog.m_nLast, dialog.m_strFirst, dialog.m_strLast);
    // Starts below 1 are never tested; a range with none to test keeps nothing.
    const int64_t nFirstTested = std::max<int64_t>(dialog.m_nFirst, 1);
    m_Kept.reset();
    if (dialog.m_nLast > nFirstTested)
        m_Kept = SCheckpoint{nFirstTested, dialog.m_nLast - 1, nFirstTested, 0, {}};
    m_bOfferToGoOn = false;
    m_nElapsedBaseMs = 0;
}

bool CTessalineView::OfferToGoOn()
{
    const QString strText = QStringLiteral("The search of %1 to %2 (not included) stopped at %3.\n"
                                           "Go on from there? No asks for a new range.")
                                .arg(m_strFirst, m_strLast)
                                .arg(m_Kept->m_nNext);
    switch (AskMessageBox(strText, EQuestion::YesNoCancel, this)) {
    case EAnswer::No:
        return false;
    case EAnswer::Yes:
        GoOn();
        break;
    default:
        break;
    }
    return true;
}

// The kept records are the running records the search goes on from, and its
// time goes on from theirs; the bar goes on from where it stood.
void CTessalineView::GoOn()
{
    const SCheckpoint& kept = *m_Kept;
    m_nElapsedBaseMs = kept.m_nElapsedMs;
    BeginRun(kept.m_nNext, kept.m_nLast + 1, {kept.Running(), kept.m_nElapsedMs});
}

bool CTessalineView::BeginRun(int64_t nFirst, int64_t nLast, const SSearchResume& resume)
{
    const int nThreads = GetProfileInt(OPTIONS_SECTION, SEARCH_THREADS_ENTRY, 0);
    if (!m_pRun->Start(nFirst, nLast, nThreads, resume)) {
        AfxMessageBox(QString::fromLatin1(THREAD_FAILED_MESSAGE), EMessageIcon::Exclamation, this);
        return false;
    }
    m_bSessionOpen = true;
    SetRunning(true);
    StartPace(nFirst, nLast);
    UpdateMainFrameCloseItem(true);
    return true;
}

void CTessalineView::ShowNewSearch(int64_t nFirst, int64_t nLast, const QString& strFirst, const QString& strLast)
{
    m_strFirst = strFirst;
    m_strLast = strLast;
    SetDlgItemText(IDC_FIRST_EDIT, strFirst);
    SetDlgItemText(IDC_LAST_EDIT, strLast);
    SetDlgItemText(IDC_RECORD_TEXT, QString());
    SetDlgItemText(IDC_ELAPSED_TEXT, QString());
    m_Progress.SetRange64(nFirst, nLast);
    m_Progress.SetPos64(nFirst);
    m_pLengthRows->Clear();
    m_pMaximumRows->Clear();
}

// The run emits Stopped, which leaves the form idle.
void CTessalineView::OnStop()
{
    m_pRun->Stop();
}

void CTessalineView::OnSearchEnded(bool bFinished)
{
    if (m_bSessionOpen)
        EndKeptSession(bFinished);
    EndPace(bFinished);
    SetRunning(false);
    UpdateMainFrameCloseItem(true);
}

// Stop is disabled before Start is enabled, so the two are never enabled
// together. The button turned off hands the keyboard focus to the one
// turned on: left to itself, the focus would move on to the next control,
// and a window smaller than its form would scroll away from the buttons.
void CTessalineView::SetRunning(bool bRunning)
{
    QWidget* pOff = GetDlgItem(bRunning ? IDC_START : IDC_STOP);
    QWidget* pOn = GetDlgItem(bRunning ? IDC_STOP : IDC_START);
    // The window's focus widget, whether the window is active or (behind a
    // dialog that has just closed) about to be again.
    const bool bHadFocus = pOff->window()->focusWidget() == pOff;
    if (bHadFocus)
        pOff->clearFocus();
    pOff->setEnabled(false);
    pOn->setEnabled(true);
    if (bHadFocus)
        pOn->setFocus(Qt::OtherFocusReason);
}

bool CTessalineView::IsSearchRunning() const
{
    return m_pRun->IsRunning();
}

void CTessalineView::OnRecord(int nMessage, const RecordReport& report)
{
    const bool bMaximum = nMessage == WM_SEARCH_MAX_RECORD;
    ShowRecord(bMaximum, QString::fromLatin1(report.m_szNumber),
               bMaximum ? QString::fromLatin1(report.m_szMaximum) : QString::number(report.m_nLength),
               report.m_Found.m_nElapsedMs);
    if (m_Kept)
        m_Kept->m_Records.push_back(report.m_Found);
}

void CTessalineView::ShowRecord(bool bMaximum, const QString& strNumber, const QString& strValue, int64_t nElapsedMs)
{
    (bMaximum ? m_pMaximumRows : m_pLengthRows)->Append(strNumber, strValue);
    SizeColumnsToHeaderAndContents(bMaximum ? *m_pMaximumList : *m_pLengthList);
    SetDlgItemText(IDC_RECORD_TEXT, QStringLiteral("Computing Time for %1").arg(strNumber));
    SetDlgItemText(IDC_ELAPSED_TEXT, ElapsedText(nElapsedMs));
}

QString CTessalineView::ElapsedText(int64_t nMilliseconds)
{
    const int64_t nSeconds = nMilliseconds % 60000 / 1000;
    if (nMilliseconds < 60000)
        return QStringLiteral("%1 Sec. %2 mSec.").arg(nSeconds).arg(nMilliseconds % 1000);
    if (nMilliseconds < 3600000)
        return QStringLiteral("%1 Min. %2 Sec. %3 mSec.")
            .arg(nMilliseconds / 60000)
            .arg(nSeconds)
            .arg(nMilliseconds % 1000);
    const int64_t nHours = nMilliseconds / 3600000;
    return QStringLiteral("%1 %2 %3 Min. %4 Sec.")
        .arg(nHours)
        .arg(nHours == 1 ? QStringLiteral("Hour") : QStringLiteral("Hours"))
        .arg(nMilliseconds % 3600000 / 60000)
        .arg(nSeconds);
}

QString CTessalineView::RateText(double dNumbersPerSecond)
{
    if (dNumbersPerSecond >= 1e9)
        return QStringLiteral("%1 billion numbers/s").arg(dNumbersPerSecond / 1e9, 0, 'f', 3);
    if (dNumbersPerSecond >= 1e6)
        return QStringLiteral("%1 million numbers/s").arg(dNumbersPerSecond / 1e6, 0, 'f', 3);
    return QStringLiteral("%1 numbers/s").arg(qRound64(dNumbersPerSecond));
}

QString CTessalineView::TimeLeftText(double dSeconds)
{
    // The hours stay a double: a range up to 10^18 at a slow rate leaves
    // more of them than an int holds.
    const double dWhole = std::ceil(std::max(dSeconds, 0.0));
    if (dWhole >= 3600) {
        const double dHours = std::floor(dWhole / 3600);
        const int nMinutes = static_cast<int>((dWhole - dHours * 3600) / 60);
        return QStringLiteral("%1 h %2 min").arg(dHours, 0, 'f', 0).arg(nMinutes);
    }
    const int nSeconds = static_cast<int>(dWhole);
    if (nSeconds >= 60)
        return QStringLiteral("%1 min %2 s").arg(nSeconds / 60).arg(nSeconds % 60);
    return QStringLiteral("%1 s").arg(nSeconds);
}

QString CTessalineView::PaceText(const CSearchPace& pace)
{
    const std::optional<double> rate = pace.Rate();
    const std::optional<double> left = pace.SecondsLeft();
    if (!rate || !left)
        return QStringLiteral("estimating...");
    return QStringLiteral("%1\nabout %2 left").arg(RateText(*rate), TimeLeftText(*left));
}

QString CTessalineView::AverageRateText(const CSearchPace& pace)
{
    const std::optional<double> rate = pace.AverageRate();
    return rate ? QStringLiteral("Average %1").arg(RateText(*rate)) : QString();
}

void CTessalineView::StartPace(int64_t nFirst, int64_t nLast)
{
    m_Pace.emplace(nFirst, nLast);
    SetDlgItemText(IDC_PACE_TEXT, QString());
    m_PaceClock.start();
    m_PaceTimer.start();
}

// The worker's published number is where it works now; the starts below it
// are done.
void CTessalineView::OnPaceTimer()
{
    m_Pace->AddSample(static_cast<uint64_t>(m_PaceClock.elapsed()), m_pRun->CurrentNumber());
    SetDlgItemText(IDC_PACE_TEXT, PaceText(*m_Pace));
}

// The line keeps the search's average rate, a result worth keeping beside
// the elapsed time. A finished range was done before the worker's pause at
// its end, which is no part of its rate; a stopped one is done below the
// number the worker was at. A search that computed for less than a second
// shows none: a rate over a few milliseconds says little.
void CTessalineView::EndPace(bool bFinished)
{
    if (!m_PaceTimer.isActive())
        return;
    m_PaceTimer.stop();
    uint64_t nMs = static_cast<uint64_t>(m_PaceClock.elapsed());
    if (bFinished)
        nMs -= std::min<uint64_t>(nMs, SEARCH_END_PAUSE_MS);
    if (nMs < PACE_INTERVAL_MS) {
        SetDlgItemText(IDC_PACE_TEXT, QString());
        return;
    }
    CSearchPace whole(m_Pace->First(), m_Pace->Last());
    whole.AddSample(nMs, bFinished ? m_Pace->Last() : m_pRun->CurrentNumber());
    SetDlgItemText(IDC_PACE_TEXT, AverageRateText(whole));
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

// Enabled exactly while the search runs, that is while Stop is.
void CTessalineView::OnUpdateShowCurrentNumber(SCmdUI& ui)
{
    ui.bEnable = IsSearchRunning();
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
    if (m_pRun->TakeDoneSignal()) {
        EndCurrentNumberDisplay();
        return;
    }
    SetDlgItemText(IDC_CURRENT_NUMBER, QString::number(m_pRun->CurrentNumber()));
}

void CTessalineView::EndCurrentNumberDisplay()
{
    killTimer(m_nTimer);
    m_nTimer = -1;
    SetDlgItemText(IDC_CURRENT_NUMBER, QStringLiteral(" "));
}

// Closing the window of a running search asks whether to save it first (a
// range with no start to test has nothing to save); then the search is
// stopped as Stop does.
bool CTessalineView::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Close && pWatched == GetParentFrame()) {
        if (IsSearchRunning() && m_Kept && !AskToSaveBeforeClose()) {
            pEvent->ignore();
            return true;
        }
        if (m_pRun->HasWorker())
            OnStop();
    }
    return CFormView::eventFilter(pWatched, pEvent);
}

bool CTessalineView::AskToSaveBeforeClose()
{
    const QString strText = QStringLiteral("The record search in this window is still running.\n"
                                           "Save it before the window closes?");
    switch (AskMessageBox(strText, EQuestion::SaveDiscardCancel, this)) {
    case EAnswer::Discard:
        return true;
    case EAnswer::Save:
        break;
    default:
        return false;
    }
    const QString strPath = AskSearchFileName();
    if (strPath.isEmpty())
        return false;
    if (m_pRun->HasWorker())
        OnStop();
    const std::optional<SCheckpoint> kept = KeptSearch();
    return kept && SaveSearchFile(this, strPath, *kept);
}

// --- The kept search ---

void CTessalineView::ShowKeptSearch(const SCheckpoint& search)
{
    const int64_t nLast = search.m_nLast + 1;  // the window leaves its Last untested
    ShowNewSearch(search.m_nFirst, nLast, QString::number(search.m_nFirst), QString::number(nLast));
    m_Progress.SetPos64(search.IsFinished() ? nLast : search.m_nNext);
    for (const STimedRecord& timed : search.m_Records) {
        const SFoundRecord& record = timed.m_Record;
        const bool bMaximum = record.m_eKind == ERecordKind::Maximum;
        ShowRecord(bMaximum, GroupedNumberText(CWideNumber::FromInt64(record.m_nNumber)),
                   bMaximum ? GroupedNumberText(record.m_Max) : QString::number(record.m_nLength), timed.m_nElapsedMs);
    }
    SetDlgItemText(IDC_PACE_TEXT, QString());
    m_Kept = search;
    m_bOfferToGoOn = !search.IsFinished();
    m_nElapsedBaseMs = search.m_nElapsedMs;
}

// A running search is taken as far as every record below a start is in the
// lists: the worker's queued reports are taken first.
std::optional<SCheckpoint> CTessalineView::KeptSearch()
{
    if (!m_Kept)
        return std::nullopt;
    int64_t nNext = m_Kept->m_nNext;
    const bool bRunning = IsSearchRunning();
    if (bRunning)
        nNext = std::clamp(m_pRun->EmitQueuedReports(), m_Kept->m_nNext, m_Kept->m_nLast + 1);
    SCheckpoint kept = *m_Kept;
    kept.m_nNext = nNext;
    std::erase_if(kept.m_Records, [nNext](const STimedRecord& timed) { return timed.m_Record.m_nNumber >= nNext; });
    if (bRunning)
        kept.m_nElapsedMs = KeptElapsedMs();
    return kept;
}

// The search's time so far, never less than that of a record it found.
int64_t CTessalineView::KeptElapsedMs() const
{
    int64_t nElapsedMs = m_nElapsedBaseMs + m_PaceClock.elapsed();
    if (!m_Kept->m_Records.empty())
        nElapsedMs = std::max(nElapsedMs, m_Kept->m_Records.back().m_nElapsedMs);
    return nElapsedMs;
}

// A stopped search is done below the number the worker was at; a record at
// or above it (one the worker found in its end pause) comes again when the
// search goes on. A finished one is done to its end.
void CTessalineView::EndKeptSession(bool bFinished)
{
    m_bSessionOpen = false;
    if (!m_Kept)
        return;
    m_Kept->m_nElapsedMs = KeptElapsedMs();
    m_Kept->m_nNext
        = bFinished ? m_Kept->m_nLast + 1 : std::clamp(m_pRun->CurrentNumber(), m_Kept->m_nNext, m_Kept->m_nLast + 1);
    const int64_t nNext = m_Kept->m_nNext;
    std::erase_if(m_Kept->m_Records, [nNext](const STimedRecord& timed) { return timed.m_Record.m_nNumber >= nNext; });
    if (bFinished)
        m_bOfferToGoOn = false;
}

void CTessalineView::OnSaveSearch()
{
    if (!m_Kept)  // a range with no start to test keeps nothing
        return;
    const QString strPath = AskSearchFileName();
    if (strPath.isEmpty())
        return;
    if (const std::optional<SCheckpoint> kept = KeptSearch())
        SaveSearchFile(this, strPath, *kept);
}

void CTessalineView::OnUpdateSaveSearch(SCmdUI& ui)
{
    ui.bEnable = m_Kept.has_value();
}

QString CTessalineView::AskSearchFileName()
{
    const QString strName = QStringLiteral("Record search %1-%2.json").arg(m_Kept->m_nFirst).arg(m_Kept->m_nLast);
    return AskExportFileName(this, QStringLiteral("Save Search"), strName,
                             QStringLiteral("Record searches (*.json);;All Files (*)"));
}

void CTessalineView::OnFormContextMenu(const QPoint& pt)
{
    QMenu menu(this);
    QAction* pSave = menu.addAction(QString::fromLatin1(SAVE_SEARCH_TEXT));
    pSave->setEnabled(m_Kept.has_value());
    if (menu.exec(Form()->mapToGlobal(pt)) == pSave)
        OnSaveSearch();
}
