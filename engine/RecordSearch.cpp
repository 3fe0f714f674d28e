#include "engine/RecordSearch.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <thread>

#include "engine/SequenceStepper.h"
#include "engine/TickCounter.h"

namespace {
// Start numbers below 1 never reach 1, so the search begins at 1 at the
// lowest; the progress step is taken over the numbers actually tested.
int64_t FirstTested(const RecordSearchParams& params)
{
    return std::max<int64_t>(params.m_nFirst, 1);
}

// The state of one run; lives on the worker's stack.
class CRecordSearch {
public:
    explicit CRecordSearch(RecordSearchParams& params)
        : m_Params(params)
        , m_nProgressStep(RecordSearchProgressStep(FirstTested(params), params.m_nLast))
        , m_nStartTick(Ticks())
    {}

    int Run();

private:
    uint32_t Ticks() const { return m_Params.m_fnTicks ? m_Params.m_fnTicks() : TickCount(); }
    uint32_t Elapsed() const { return Ticks() - m_nStartTick; }
    void TestNumber(int64_t nNumber);
    void ReportMaximum(int64_t nNumber, const CWideNumber& max);
    void ReportLength(int64_t nNumber, int32_t nLength);
    void Deliver(int nMessage, const RecordReport& report);
    void CountProgress(int64_t nNumber);
    void Finish();

    RecordSearchParams& m_Params;
    const int64_t m_nProgressStep;
    int64_t m_nProgressCounter = 0;
    const uint32_t m_nStartTick;
    CWideNumber m_BestMax;
    int32_t m_nBestLength = 0;
    RecordReport m_MaxReport;
    RecordReport m_LengthReport;
};

void WriteNumberText(char (&szText)[NUMBER_TEXT_SIZE], int64_t nNumber)
{
    const auto result = std::to_chars(szText, szText + NUMBER_TEXT_SIZE - 1, nNumber);
    *result.ptr = '\0';
    GroupDigits(szText, szText);
}

int CRecordSearch::Run()
{
    for (int64_t n = FirstTested(m_Params); n < m_Params.m_nLast; ++n) {
        // Only atomicity matters to the reader: no ordering is needed.
        m_Params.m_nCurrent.store(n, std::memory_order_relaxed);
        if (m_Params.m_StopEvent.TryWait())
            return 0;
        TestNumber(n);
    }
    Finish();
    return 1;
}

void CRecordSearch::TestNumber(int64_t nNumber)
{
    const CSequenceSummary summary = SummarizeSequence(nNumber);
    if (CWideNumber::Compare(summary.m_Max, m_BestMax) > 0) {
        m_BestMax = summary.m_Max;
        ReportMaximum(nNumber, summary.m_Max);
    }
    const auto nLength = static_cast<int32_t>(summary.m_nLength);
    if (nLength > m_nBestLength) {
        m_nBestLength = nLength;
        ReportLength(nNumber, nLength);
    }
    CountProgress(nNumber);
}

void CRecordSearch::ReportMaximum(int64_t nNumber, const CWideNumber& max)
{
    if (!m_Params.m_pWindow)
        return;
    WriteNumberText(m_MaxReport.m_szNumber, nNumber);
    max.ToText(m_MaxReport.m_szMaximum);
    GroupDigits(m_MaxReport.m_szMaximum, m_MaxReport.m_szMaximum);
    m_MaxReport.m_nElapsed = Elapsed();
    Deliver(WM_SEARCH_MAX_RECORD, m_MaxReport);
}

void CRecordSearch::ReportLength(int64_t nNumber, int32_t nLength)
{
    if (!m_Params.m_pWindow)
        return;
    WriteNumberText(m_LengthReport.m_szNumber, nNumber);
    m_LengthReport.m_nLength = nLength;
    m_LengthReport.m_nElapsed = Elapsed();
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

void CRecordSearch::CountProgress(int64_t nNumber)
{
    if (++m_nProgressCounter < m_nProgressStep)
        return;
    if (m_Params.m_pWindow)
        m_Params.m_pWindow->PostProgress(nNumber);
    m_nProgressCounter = 0;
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
