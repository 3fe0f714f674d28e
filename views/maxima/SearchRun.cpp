#include "views/maxima/SearchRun.h"

#include "platform/threads/UiThreadCall.h"

#include <QCoreApplication>
#include <QEvent>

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

}  // namespace

CSearchRun::CSearchRun(QObject* pParent)
    : QObject(pParent)
{}

// The worker must not outlive the block it shares with the run.
CSearchRun::~CSearchRun()
{
    blockSignals(true);
    WaitForWorker();
}

bool CSearchRun::Start(int64_t nFirst, int64_t nLast, int nThreads, const SSearchResume& resume)
{
    if (m_bRunning)
        Stop();
    if (!LaunchWorker())
        return false;
    m_Search.m_nFirst = nFirst;
    m_Search.m_nLast = nLast;
    m_Search.m_nThreads = nThreads;
    m_Search.m_Running = resume.m_Running;
    m_Search.m_nElapsedBaseMs = resume.m_nElapsedMs;
    m_Search.m_nCurrent.store(nFirst, std::memory_order_relaxed);
    m_nNewestProgress = nFirst;
    m_bRunning = true;
    m_Search.m_StartEvent.Set();
    return true;
}

// A new worker starts only once the previous one has signalled done and that
// signal has been taken (it may still be between its end actions and its
// done signal), and on events cleared of what earlier searches left.
bool CSearchRun::LaunchWorker()
{
    if (m_bWorkerAlive)
        WaitServingUiThreadCalls(m_Search.m_DoneEvent);
    m_Search.m_pWindow = &m_WorkerLink;
    ResetRecordSearchEvents(m_Search);
    // Reports the last search still had queued do not belong to the next.
    for (int nType : SEARCH_EVENTS)
        QCoreApplication::removePostedEvents(this, nType);
    m_bProgressQueued = false;
    m_bWorkerAlive = BeginSearchThread();
    return m_bWorkerAlive;
}

bool CSearchRun::BeginSearchThread()
{
    return StartRecordSearchThread(&m_Search);
}

// What the worker posted before it ended is delivered now, in its order:
// after Stop nothing more is reported.
void CSearchRun::Stop()
{
    if (m_bWorkerAlive) {
        WaitForWorker();
        QCoreApplication::sendPostedEvents(this, 0);
    }
    m_bRunning = false;
    emit Stopped();
}

// Waits for the worker's end, serving only its synchronous requests: no
// timer tick can take the done signal meanwhile.
void CSearchRun::WaitForWorker()
{
    if (!m_bWorkerAlive)
        return;
    m_Search.m_StopEvent.Set();
    m_Search.m_StartEvent.Set();  // a worker still waiting for its start leaves at once
    WaitServingUiThreadCalls(m_Search.m_DoneEvent);
    m_bWorkerAlive = false;
}

bool CSearchRun::TakeDoneSignal()
{
    if (!m_Search.m_DoneEvent.TryWait())
        return false;
    m_bWorkerAlive = false;
    return true;
}

void CSearchRun::SendRecord(int nMessage, const RecordReport& report)
{
    RunOnUiThread([this, nMessage, &report]() { emit RecordReported(nMessage, report); });
}

void CSearchRun::PostRecord(int nMessage, std::unique_ptr<RecordReport> pReport)
{
    PostEventFromWorker(this, new CRecordEvent(nMessage, std::move(pReport)));
}

// The number is kept before the flag is looked at: an event already queued,
// or the one posted here, shows it.
void CSearchRun::PostProgress(int64_t nNumber)
{
    m_nNewestProgress.store(nNumber);
    if (!m_bProgressQueued.exchange(true))
        PostEventFromWorker(this, new QEvent(static_cast<QEvent::Type>(WM_SEARCH_PROGRESS)));
}

// The end shows the whole range done, whatever progress report is still
// queued (one that comes later shows the end too); then the search no longer
// runs. One step on the user-interface thread, so no Start falls between.
void CSearchRun::FinishSearch()
{
    RunOnUiThread([this]() {
        m_nNewestProgress.store(m_Search.m_nLast);
        emit ProgressReported(m_Search.m_nLast);
        m_bRunning = false;
        emit Finished();
    });
}

bool CSearchRun::event(QEvent* pEvent)
{
    AcquirePostedEvents();  // any event may be a worker's
    const int nType = pEvent->type();
    if (nType == WM_SEARCH_PROGRESS) {
        OnProgressEvent();
        return true;
    }
    if (nType == WM_SEARCH_LENGTH_RECORD || nType == WM_SEARCH_MAX_RECORD) {
        emit RecordReported(nType, static_cast<CRecordEvent*>(pEvent)->Report());
        return true;
    }
    return QObject::event(pEvent);
}

// The flag is cleared before the number is read, so a number reported after
// the read queues an event of its own.
void CSearchRun::OnProgressEvent()
{
    m_bProgressQueued.store(false);
    emit ProgressReported(m_nNewestProgress.load());
}

// The number is read first: the worker publishes it once every record below
// it is handed over, so the reports taken after it hold them all.
int64_t CSearchRun::EmitQueuedReports()
{
    const int64_t nTested = m_Search.m_nCurrent.load(std::memory_order_acquire);
    QCoreApplication::sendPostedEvents(this);
    return nTested;
}
