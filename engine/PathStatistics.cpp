#include "engine/PathStatistics.h"

#include <cstddef>
#include <limits>

#include "engine/SequenceStepper.h"

namespace {
void AnnounceEnd(IProgressReceiver* pProgress, int64_t nEnd)
{
    if (pProgress)
        pProgress->SetProgressEnd(nEnd);
}

void ReportPos(IProgressReceiver* pProgress, int64_t nPos)
{
    if (pProgress)
        pProgress->SetProgressPos(nPos);
}

// One pass over the entries with a counter: the rows
// and their progress reports come out in order of first occurrence, exactly
// as a scan that counts every value at its first entry would give them.
template <typename TCounter, typename FValueAt>
auto CountFrequencies(int64_t nEntries, std::size_t nExpectedRows, FValueAt fnValueAt, IProgressReceiver* pProgress)
{
    TCounter counter(nExpectedRows);
    for (int64_t i = 0; i < nEntries; ++i)
        if (counter.Add(fnValueAt(i)))
            ReportPos(pProgress, i);
    return counter.TakeRows();
}

// Distinct lengths are few (hundreds); distinct maxima can be a third of
// the entries.
constexpr std::size_t EXPECTED_LENGTH_ROWS = 1024;
}  // namespace

CPathStatistics::CPathStatistics()
    : m_Start(PATHS_CAPACITY)
    , m_Length(PATHS_CAPACITY)
    , m_MaxLow(PATHS_CAPACITY)
    , m_MaxMid(PATHS_CAPACITY)
    , m_MaxHigh(PATHS_CAPACITY)
{}

ERangeResult CPathStatistics::Check(int64_t nFirst, int64_t nLast)
{
    if (nFirst < 1)
        return ERangeResult::FirstBelowOne;
    // nFirst >= 1, so a larger nLast cannot overflow the difference.
    if (nLast > nFirst && nLast - nFirst > PATHS_MAX_RANGE)
        return ERangeResult::RangeTooWide;
    return ERangeResult::Ok;
}

ERangeResult CPathStatistics::Compute(int64_t nFirst, int64_t nLast, IProgressReceiver* pProgress)
{
    if (const ERangeResult eCheck = Check(nFirst, nLast); eCheck != ERangeResult::Ok)
        return eCheck;

    m_nFirst = nFirst;
    m_nLast = nLast;
    m_RecordMax = CWideNumber{};
    m_nRecordMaxAt = 0;
    m_nRecordLength = 0;
    m_nRecordLengthAt = 0;
    AnnounceEnd(pProgress, ProgressEnd());
    const int64_t nEntries = EntryCount();
    for (int64_t i = 0; i < nEntries; ++i) {
        ComputeEntry(i);
        ReportPos(pProgress, i + 1);
    }
    FinishRecords();
    return ERangeResult::Ok;
}

std::vector<CLengthFrequency> CPathStatistics::LengthFrequencies(IProgressReceiver* pProgress) const
{
    AnnounceEnd(pProgress, ProgressEnd());
    return CountFrequencies<CLengthFrequencyCounter>(
        m_bComputed ? EntryCount() : 0, EXPECTED_LENGTH_ROWS, [this](int64_t i) { return m_Length[i]; }, pProgress);
}

std::vector<CMaximumFrequency> CPathStatistics::MaximumFrequencies(IProgressReceiver* pProgress) const
{
    AnnounceEnd(pProgress, ProgressEnd());
    const int64_t nEntries = m_bComputed ? EntryCount() : 0;
    return CountFrequencies<CMaximumFrequencyCounter>(
        nEntries, static_cast<std::size_t>(nEntries), [this](int64_t i) { return MaximumAt(i); }, pProgress);
}

int64_t CPathStatistics::EntryCount() const
{
    return m_nLast >= m_nFirst ? m_nLast - m_nFirst + 1 : 0;
}

// Last - First; a Last far below First saturates instead of overflowing.
int64_t CPathStatistics::ProgressEnd() const
{
    constexpr int64_t MIN_VALUE = std::numeric_limits<int64_t>::min();
    return m_nLast < MIN_VALUE + m_nFirst ? MIN_VALUE : m_nLast - m_nFirst;
}

void CPathStatistics::ComputeEntry(int64_t i)
{
    const int64_t nStart = m_nFirst + i;
    const CSequenceSummary summary = SummarizeSequence(nStart);
    m_Start[i] = nStart;
    m_Length[i] = summary.m_nLength;
    m_MaxLow[i] = summary.m_Max.m_Low;
    m_MaxMid[i] = summary.m_Max.m_Mid;
    m_MaxHigh[i] = summary.m_Max.m_High;
    // Strictly greater over ascending starts: a tie keeps the smaller start.
    if (CWideNumber::Compare(summary.m_Max, m_RecordMax) > 0) {
        m_RecordMax = summary.m_Max;
        m_nRecordMaxAt = nStart;
    }
    if (summary.m_nLength > m_nRecordLength) {
        m_nRecordLength = summary.m_nLength;
        m_nRecordLengthAt = nStart;
    }
}

void CPathStatistics::FinishRecords()
{
    const bool bBelowBase = m_RecordMax.m_Mid == 0 && m_RecordMax.m_High == 0;
    m_nPlottedMax = bBelowBase ? m_RecordMax.m_Low : 0;
    m_nMaxLength = m_nRecordLength;
    m_bComputed = true;
}
