#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/FrequencyCounter.h"
#include "engine/ProgressReceiver.h"
#include "engine/SequenceStepper.h"
#include "engine/WideNumber.h"

// Entries one range can fill, and the widest Last - First that fills them.
inline constexpr int64_t PATHS_CAPACITY = 250001;
inline constexpr int64_t PATHS_MAX_RANGE = 250000;
// Entries computed, and counted into a frequency table, between two chances
// to report progress: a range reports at most once per block.
inline constexpr int64_t PATHS_BLOCK = 1024;

// Why Compute did or did not replace the statistics.
enum class ERangeResult {
    Ok,
    FirstBelowOne,  // sequences of 0 and below never reach 1
    RangeTooWide,   // Last - First above PATHS_MAX_RANGE
};

// Length and maximum of every start number of a range First..Last, the two
// records of the range and, on request, the frequency tables of lengths and
// maxima. Entry i belongs to start number First + i. The entry tables (four
// parallel arrays for PATHS_CAPACITY entries, about 8 MB) are allocated by
// the first Compute, never resized, and left unwritten beyond the entries
// computed, so a window that computes nothing or a small range costs
// nothing of that memory.
//
// Progress reaches a receiver through CProgressThrottle: the announced end,
// then positions at most about 30 times a second, taken after whole blocks
// of PATHS_BLOCK entries, and always the last position.
class CPathStatistics {
public:
    CPathStatistics() = default;
    CPathStatistics(const CPathStatistics&) = delete;
    CPathStatistics& operator=(const CPathStatistics&) = delete;

    // Computes every entry of nFirst..nLast (none when nFirst > nLast) and the
    // records. Progress, when pProgress is set: the end Last - First, then
    // ascending counts of start numbers done, the last being Last - First + 1
    // (none for an empty range). A refused range changes nothing and reports
    // nothing.
    ERangeResult Compute(int64_t nFirst, int64_t nLast, IProgressReceiver* pProgress);
    // What Compute would answer for the range, without computing anything.
    static ERangeResult Check(int64_t nFirst, int64_t nLast);

    // Rows in order of first occurrence along ascending start numbers, each
    // counting the whole range. Progress: the end Last - First, then the
    // indexes of rows' first entries, ascending, the last being that of the
    // last row. The entries are not changed. Before the first Compute the
    // tables are empty.
    std::vector<CLengthFrequency> LengthFrequencies(IProgressReceiver* pProgress) const;
    std::vector<CMaximumFrequency> MaximumFrequencies(IProgressReceiver* pProgress) const;

    int64_t First() const { return m_nFirst; }
    int64_t Last() const { return m_nLast; }
    int64_t EntryCount() const;
    bool IsComputed() const { return m_bComputed; }

    // Entry i, 0 <= i < EntryCount(), once computed.
    int64_t StartAt(int64_t i) const { return m_nFirst + i; }
    int64_t LengthAt(int64_t i) const { return m_pLength[i]; }
    CWideNumber MaximumAt(int64_t i) const { return CWideNumber{m_pMaxLow[i], m_pMaxMid[i], m_pMaxHigh[i]}; }

    // The smallest start numbers reaching the highest maximum and the
    // longest length of the range.
    const CWideNumber& RecordMaximum() const { return m_RecordMax; }
    int64_t RecordMaximumAt() const { return m_nRecordMaxAt; }
    int64_t RecordLength() const { return m_nRecordLength; }
    int64_t RecordLengthAt() const { return m_nRecordLengthAt; }

    // The graphs' scales: the record maximum when below 10^18 (else 0), and
    // the record length.
    int64_t PlottedMaximum() const { return m_nPlottedMax; }
    int64_t MaximumLength() const { return m_nMaxLength; }

private:
    int64_t CountedEntries() const;
    int64_t ProgressEnd() const;
    void AllocateEntries();
    void ComputeBlock(int64_t nBegin, int64_t nEnd);
    void StoreEntry(int64_t i, const CSequenceSummary& summary);
    void FinishRecords();

    int64_t m_nFirst = 1;
    int64_t m_nLast = 1000;
    bool m_bComputed = false;
    std::unique_ptr<int64_t[]> m_pLength;
    std::unique_ptr<int64_t[]> m_pMaxLow;
    std::unique_ptr<int64_t[]> m_pMaxMid;
    std::unique_ptr<int64_t[]> m_pMaxHigh;
    std::vector<CSequenceSummary> m_Block;  // the summaries of one block
    CWideNumber m_RecordMax;
    int64_t m_nRecordMaxAt = 0;
    int64_t m_nRecordLength = 0;
    int64_t m_nRecordLengthAt = 0;
    int64_t m_nPlottedMax = 0;
    int64_t m_nMaxLength = 0;
};
