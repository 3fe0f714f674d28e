#include "engine/PathStatistics.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <span>

#include "engine/ProgressThrottle.h"
#include "engine/SequenceBlock.h"

namespace {
// Calls fnBlock(nBegin, nEnd) for the blocks of at most PATHS_BLOCK entries
// that make up the entries 0 .. nEntries - 1, in ascending order.
template <typename FBlock>
void ForEachBlock(int64_t nEntries, FBlock fnBlock)
{
    for (int64_t nBegin = 0; nBegin < nEntries; nBegin += PATHS_BLOCK)
        fnBlock(nBegin, std::min(nEntries, nBegin + PATHS_BLOCK));
}

// One pass over the entries with a counter: the rows come out in order of
// first occurrence, exactly as a scan that counts every value at its first
// entry would give them. After each block the first entry of the newest row
// is offered as progress, so the last report is that of the last row.
template <typename TCounter, typename FValueAt>
auto CountFrequencies(int64_t nEntries, std::size_t nExpectedRows, FValueAt fnValueAt, CProgressThrottle& progress)
{
    TCounter counter(nExpectedRows);
    int64_t nNewestRowAt = 0;
    ForEachBlock(nEntries, [&](int64_t nBegin, int64_t nEnd) {
        for (int64_t i = nBegin; i < nEnd; ++i)
            if (counter.Add(fnValueAt(i)))
                nNewestRowAt = i;
        progress.Offer(nNewestRowAt);
    });
    progress.Finish();
    return counter.TakeRows();
}

// A throttle for one computation, with the end of its scale announced.
CProgressThrottle AnnouncedProgress(IProgressReceiver* pProgress, int64_t nEnd)
{
    CProgressThrottle progress(pProgress);
    progress.AnnounceEnd(nEnd);
    return progress;
}

// Distinct lengths are few (hundreds); distinct maxima about a third of the
// entries of a range from 1, so room for half the entries is reserved (the
// table grows when a range has more).
constexpr std::size_t EXPECTED_LENGTH_ROWS = 1024;
constexpr int64_t ENTRIES_PER_EXPECTED_MAXIMUM = 2;
}  // namespace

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

    AllocateEntries();
    m_nFirst = nFirst;
    m_nLast = nLast;
    m_RecordMax = CWideNumber{};
    m_nRecordMaxAt = 0;
    m_nRecordLength = 0;
    m_nRecordLengthAt = 0;
    CProgressThrottle progress = AnnouncedProgress(pProgress, ProgressEnd());
    ForEachBlock(EntryCount(), [&](int64_t nBegin, int64_t nEnd) {
        ComputeBlock(nBegin, nEnd);
        progress.Offer(nEnd);
    });
    progress.Finish();
    FinishRecords();
    return ERangeResult::Ok;
}

std::vector<CLengthFrequency> CPathStatistics::LengthFrequencies(IProgressReceiver* pProgress) const
{
    CProgressThrottle progress = AnnouncedProgress(pProgress, ProgressEnd());
    return CountFrequencies<CLengthFrequencyCounter>(
        CountedEntries(), EXPECTED_LENGTH_ROWS, [this](int64_t i) { return m_pLength[i]; }, progress);
}

std::vector<CMaximumFrequency> CPathStatistics::MaximumFrequencies(IProgressReceiver* pProgress) const
{
    CProgressThrottle progress = AnnouncedProgress(pProgress, ProgressEnd());
    const int64_t nEntries = CountedEntries();
    return CountFrequencies<CMaximumFrequencyCounter>(
        nEntries, static_cast<std::size_t>(nEntries / ENTRIES_PER_EXPECTED_MAXIMUM),
        [this](int64_t i) { return MaximumAt(i); }, progress);
}

int64_t CPathStatistics::EntryCount() const
{
    return m_nLast >= m_nFirst ? m_nLast - m_nFirst + 1 : 0;
}

// The entries a frequency table counts: none before the first Compute.
int64_t CPathStatistics::CountedEntries() const
{
    return m_bComputed ? EntryCount() : 0;
}

// Last - First; a Last far below First saturates instead of overflowing.
int64_t CPathStatistics::ProgressEnd() const
{
    constexpr int64_t MIN_VALUE = std::numeric_limits<int64_t>::min();
    return m_nLast < MIN_VALUE + m_nFirst ? MIN_VALUE : m_nLast - m_nFirst;
}

// Once, for the whole capacity. The arrays are left unwritten, so the
// system provides only the pages of the entries a range computes.
void CPathStatistics::AllocateEntries()
{
    if (m_pLength)
        return;
    m_pLength = std::make_unique_for_overwrite<int64_t[]>(PATHS_CAPACITY);
    m_pMaxLow = std::make_unique_for_overwrite<int64_t[]>(PATHS_CAPACITY);
    m_pMaxMid = std::make_unique_for_overwrite<int64_t[]>(PATHS_CAPACITY);
    m_pMaxHigh = std::make_unique_for_overwrite<int64_t[]>(PATHS_CAPACITY);
    m_Block.resize(PATHS_BLOCK);
}

void CPathStatistics::ComputeBlock(int64_t nBegin, int64_t nEnd)
{
    const std::span<CSequenceSummary> summaries(m_Block.data(), static_cast<std::size_t>(nEnd - nBegin));
    SummarizeBlock(StartAt(nBegin), summaries);
    for (std::size_t k = 0; k < summaries.size(); ++k)
        StoreEntry(nBegin + static_cast<int64_t>(k), summaries[k]);
}

void CPathStatistics::StoreEntry(int64_t i, const CSequenceSummary& summary)
{
    m_pLength[i] = summary.m_nLength;
    m_pMaxLow[i] = summary.m_Max.m_Low;
    m_pMaxMid[i] = summary.m_Max.m_Mid;
    m_pMaxHigh[i] = summary.m_Max.m_High;
    // Strictly greater over ascending starts: a tie keeps the smaller start.
    if (CWideNumber::Compare(summary.m_Max, m_RecordMax) > 0) {
        m_RecordMax = summary.m_Max;
        m_nRecordMaxAt = StartAt(i);
    }
    if (summary.m_nLength > m_nRecordLength) {
        m_nRecordLength = summary.m_nLength;
        m_nRecordLengthAt = StartAt(i);
    }
}

void CPathStatistics::FinishRecords()
{
    const bool bBelowBase = m_RecordMax.m_Mid == 0 && m_RecordMax.m_High == 0;
    m_nPlottedMax = bBelowBase ? m_RecordMax.m_Low : 0;
    m_nMaxLength = m_nRecordLength;
    m_bComputed = true;
}
