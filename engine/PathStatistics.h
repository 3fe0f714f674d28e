#pragma once

#include <cstdint>
#include <vector>

#include "engine/FrequencyCounter.h"
#include "engine/ProgressReceiver.h"
#include "engine/WideNumber.h"

// Entries one range can fill, and the widest Last - First that fills them.
inline constexpr int64_t PATHS_CAPACITY = 250001;
inline constexpr int64_t PATHS_MAX_RANGE = 250000;

// Why Compute did or did not replace the statistics.
enum class ERangeResult {
    Ok,
    FirstBelowOne,  // sequences of 0 and below never reach 1
    RangeTooWide,   // Last - First above PATHS_MAX_RANGE
};

// Length and maximum of every start number of a range First..Last, the two
// records of the range and, on request, the frequency tables of lengths and
// maxima. The entry tables (five parallel arrays, about 10 MB) are allocated
// once here and never resized. Entry i belongs to start number First + i.
class CPathStatistics {
public:
    CPathStatistics();
    CPathStatistics(const CPathStatistics&) = delete;
    CPathStatistics& operator=(const CPathStatistics&) = delete;

    // Computes every entry of nFirst..nLast (none when nFirst > nLast) and the
    // records. Progress, when pProgress is set: the end Last - First, then
    // 1, 2, ..., Last - First + 1 after each start number. A refused range
    // changes nothing and reports nothing.
    ERangeResult Compute(int64_t nFirst, int64_t nLast, IProgressReceiver* pProgress);
    // What Compute would answer for the range, without computing anything.
    static ERangeResult Check(int64_t nFirst, int64_t nLast);

    // Rows in order of first occurrence along ascending start numbers, each
    // counting the whole range. Progress: the end Last - First, then after
    // each row the index of its first entry. The entries are not changed.
    // Before the first Compute the tables are empty.
    std::vector<CLengthFrequency> LengthFrequencies(IProgressReceiver* pProgress) const;
    std::vector<CMaximumFrequency> MaximumFrequencies(IProgressReceiver* pProgress) const;

    int64_t First() const { return m_nFirst; }
    int64_t Last() const { return m_nLast; }
    int64_t EntryCount() const;
    bool IsComputed() const { return m_bComputed; }

    // Entry i, 0 <= i < EntryCount().
    int64_t StartAt(int64_t i) const { return m_Start[i]; }
    int64_t LengthAt(int64_t i) const { return m_Length[i]; }
    CWideNumber MaximumAt(int64_t i) const { return CWideNumber{m_MaxLow[i], m_MaxMid[i], m_MaxHigh[i]}; }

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
    int64_t ProgressEnd() const;
    void ComputeEntry(int64_t i);
    void FinishRecords();

    int64_t m_nFirst = 1;
    int64_t m_nLast = 1000;
    bool m_bComputed = false;
    std::vector<int64_t> m_Start;
    std::vector<int64_t> m_Length;
    std::vector<int64_t> m_MaxLow;
    std::vector<int64_t> m_MaxMid;
    std::vector<int64_t> m_MaxHigh;
    CWideNumber m_RecordMax;
    int64_t m_nRecordMaxAt = 0;
    int64_t m_nRecordLength = 0;
    int64_t m_nRecordLengthAt = 0;
    int64_t m_nPlottedMax = 0;
    int64_t m_nMaxLength = 0;
};
