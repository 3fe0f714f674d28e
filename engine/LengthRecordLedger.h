#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/LengthDescentRule.h"
#include "engine/RecordMerge.h"
#include "engine/SieveBounds.h"

// What a scan knows of its range's own length records when a worker
// computes a block. They let the worker pass over most even starts, exactly:
//
// For an even n = 2k with k >= F (the range's first start), n > 4 and
// n - 1 >= F:
// - max(n) is the larger of n and max(k); max(k) is at most the best maximum
//   of F .. n - 1 (k lies there), and so is n, which is below 3(n - 1) + 1,
//   a value of the odd n - 1. So n never sets a maximum record.
// - length(n) = length(k) + 1. If the longest length of F .. k is first
//   reached at some r < k, then 2r < n has that length + 1, at least
//   length(n): n sets no length record. So n can only do so when k is a
//   length record of the range counted from F (nothing carried in).
struct SLengthRecordsKnown {
    int64_t m_nRangeFirst = 0;
    int64_t m_nKnownBelow = 0;       // every length record below this is in m_Numbers
    std::vector<int64_t> m_Numbers;  // ascending

    // Whether the even start n must be computed: false only when the
    // reasoning above shows it sets no record.
    bool MustCompute(int64_t nEven) const;
};

// The length records of a scan's range counted from its first start, kept by
// the merging thread as blocks are merged in order and read by the workers,
// and the bounds of their sieve: the first start that may serve as a witness
// (SSieveBounds::NO_SIEVE: none), the running maximum record, and the bounds
// of the length records (LengthDescentRule.h) when no witness lies before
// the range: the records from the range's first start are then exactly the
// search's, as the sieve keeps every one of those.
class CLengthRecordLedger {
public:
    explicit CLengthRecordLedger(int64_t nRangeFirst, int64_t nSieveFirst = SSieveBounds::NO_SIEVE);

    // Takes in a merged block's block-local records; every start below
    // nKnownBelow has been merged.
    void Publish(std::span<const SFoundRecord> blockRecords, int64_t nKnownBelow);
    // The running maximum record of the merge (the merging thread).
    void PublishMaximum(const CWideNumber& max);
    SLengthRecordsKnown Snapshot() const;
    SSieveBounds SieveBounds() const;

private:
    mutable std::mutex m_Mutex;
    SLengthRecordsKnown m_Known;
    SRunningRecords m_RangeRunning;  // from zero at the range's first start
    std::vector<CLengthDescentBounds::SRecord> m_LengthRecords;
    std::shared_ptr<const CLengthDescentBounds> m_pLengthBounds;
    const int64_t m_nSieveFirst;
    std::atomic<uint64_t> m_nMaxBelow = 0;
};
