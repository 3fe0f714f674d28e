#include "engine/RecordSearch.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <thread>

#include "engine/RecordScan.h"
#include "engine/TickCounter.h"

namespace {
// Start numbers below 1 never reach 1, so the search begins at 1 at the
// lowest; the progress step is taken over the numbers actually tested.
int64_t FirstTested(const RecordSearchParams& params)
{
    return std::max<int64_t>(params.m_nFirst, 1);
}

// The state of one run; lives on the worker's stack. The scan calls it from
// the worker's thread only.
class CRecordSearch : private IRecordScanSink {
public:
    explicit CRecordSearch(RecordSearchParams& params)
        : m_Params(params)
        , m_nFirst(FirstTested(params))
        , m_nProgressStep(std::max<int64_t>(RecordSearchProgressStep(m_nFirst, params.m_nLast), 1))
        , m_nStartTick(Ticks())
        , m_nNext(m_nFirst)
    {}

    int Run();

private:
    void OnRecord(const SFoundRecord& record) override;
    void OnBlockDone(int64_t nNext) override;

    bool IsStopAsked();
    uint32_t Ticks() const { return m_Params.m_fnTicks ? m_Params.m_fnTicks() : TickCount(); }
    uint32_t Elapsed() const { return Ticks() - m_nStartTick; }
    void ReportMaximum(int64_t nNumber, const CWideNumber& max);
    void ReportLength(int64_t nNumber, int32_t nLength);
    void Deliver(int nMessage, const RecordReport& report);
    void PostProgress();
    void Finish();

    RecordSearchParams& m_Params;
    const int64_t m_nFirst;
    const int64_t m_nProgressStep;  // 1 where a number-by-number search reports after every number
    int64_t m_nProgressCount = 0;   // step multiples passed and posted
    const uint32_t m_nStartTick;
    int64_t m_nNext;  // the first start number not tested yet
    bool m_bStopped = false;
    RecordReport m_MaxReport;
    RecordReport m_LengthReport;
};

int CRecordSearch::Run()
{
    SRecordScanJob job;
    job.m_nFirst = m_nFirst;
    job.m_nEnd = m_Params.m_nLast;
    job.m_Records = m_Params.m_Running;
    job.m_nThreads = m_Params.m_nThreads;
    job.m_nBlockSize = m_Params.m_nBlockSize;
    job.m_fnStop = [this] { return IsStopAsked(); };
    ScanRecords(job, *this);
    if (m_bStopped)
        return 0;
    if (m_nNext > m_nFirst)
        m_Params.m_nCurrent.store(m_nNext - 1, std::memory_order_relaxed);
    Finish();
    return 1;
}

// Asked before each block: the block's first number is the one worked on.
bool CRecordSearch::IsStopAsked()
{
    m_Params.m_nCurrent.store(m_nNext, std::memory_order_release);
    m_bStopped = m_Params.m_StopEvent.TryWait();
    return m_bStopped;
}

void CRecordSearch::OnRecord(const SFoundRecord& record)
{
    RecordReport& report = record.m_eKind == ERecordKind::Maximum ? m_MaxReport : m_LengthReport;
    report.m_Found = {record, m_Params.m_nElapsedBaseMs + Elapsed()};
    report.m_nElapsed = static_cast<uint32_t>(report.m_Found.m_nElapsedMs);
    if (record.m_eKind == ERecordKind::Maximum)
        ReportMaximum(record.m_nNumber, record.m_Max);
    else
        ReportLength(record.m_nNumber, static_cast<int32_t>(record.m_nLength));
}

void CRecordSearch::OnBlockDone(int64_t nNext)
{
    m_nNext = nNext;
    PostProgress();
}

void CRecordSearch::ReportMaximum(int64_t nNumber, const CWideNumber& max)
{
    if (!m_Params.m_pWindow)
        return;
    WriteGroupedText(m_MaxReport.m_szNumber, nNumber);
    max.ToText(m_MaxReport.m_szMaximum);
    GroupDigits(m_MaxReport.m_szMaximum, m_MaxReport.m_szMaximum);
    Deliver(WM_SEARCH_MAX_RECORD, m_MaxReport);
}

void CRecordSearch::ReportLength(int64_t nNumber, int32_t nLength)
{
    if (!m_Params.m_pWindow)
        return;
    WriteGroupedText(m_LengthReport.m_szNumber, nNumber);
    m_LengthReport.m_nLength = nLength;
    Deliver(WM_SEARCH_LENGTH_RECORD, m_LengthReport);
}

// Synchronous while the search is young, so the first records show at once;
// later the worker never waits for the view.
void CRecordSearch::Deliver(int nMessage, const RecordReport& report)
{
    if (Elapsed() < SEARCH_SEND_PERIOD_MS)
        m_Params.m_pWindow->SendRecord(nMessage, report);
    else
        m_Params.m_pWindow->PostRecord(nMessage, std::make_unique<RecordReport>(report));
}

// One post per block at most, with the last step multiple the block passed:
// the bar moves as with a post every step, without flooding the view.
void CRecordSearch::PostProgress()
{
    const int64_t nCount = (m_nNext - m_nFirst) / m_nProgressStep;
    if (nCount == m_nProgressCount)
        return;
    m_nProgressCount = nCount;
    if (m_Params.m_pWindow)
        m_Params.m_pWindow->PostProgress(m_nFirst - 1 + nCount * m_nProgressStep);
}

void CRecordSearch::Finish()
{
    if (m_Params.m_fnPause)
        m_Params.m_fnPause(SEARCH_END_PAUSE_MS);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(SEARCH_END_PAUSE_MS));
    if (m_Params.m_pWindow)
        m_Params.m_pWindow->FinishSearch();
}
}  // namespace

int64_t RecordSearchProgressStep(int64_t nFirst, int64_t nLast)
{
    if (nLast <= nFirst)
        return 0;  // nothing is tested
    // Unsigned, so that the widest ranges do not overflow.
    const uint64_t nWidth = static_cast<uint64_t>(nLast) - static_cast<uint64_t>(nFirst);
    return static_cast<int64_t>(std::min<uint64_t>(nWidth / 100, SEARCH_MAX_PROGRESS_STEP));
}

int RunRecordSearch(RecordSearchParams& params)
{
    return CRecordSearch(params).Run();
}

unsigned RecordSearchThreadProc(RecordSearchParams* pParams)
{
    if (pParams->m_StartEvent.Wait() && !pParams->m_StopEvent.TryWait())
        RunRecordSearch(*pParams);
    pParams->m_DoneEvent.Set();
    return 0;
}

void ResetRecordSearchEvents(RecordSearchParams& params)
{
    params.m_StartEvent.Reset();
    params.m_StopEvent.Reset();
    params.m_DoneEvent.Reset();
}

bool StartRecordSearchThread(RecordSearchParams* pParams)
{
    try {
        std::thread(RecordSearchThreadProc, pParams).detach();
        return true;
    } catch (...)  // no thread resources, or no memory for the thread's state
    {
        return false;
    }
}
