#pragma once

#include <cstdint>
#include <functional>

#include "engine/BlockRecords.h"
#include "engine/RecordMerge.h"

// The core of every record search (the search window, the command line and
// the cluster search): it walks a range of start numbers in blocks and hands
// on, in ascending order, each start whose sequence beats the running maximum
// or the running length. Strictly greater only, so a tie keeps the earlier
// start.

// A fixed block size for jobs that want one (m_nBlockSize).
inline constexpr int64_t RECORD_SCAN_BLOCK = 1 << 16;
// By default blocks are sized to take about this long on one core, so that a
// stop is answered within a few blocks' time however slow or fast the start
// numbers of the range are, and the hand-over costs nothing beside them.
inline constexpr int RECORD_SCAN_BLOCK_MS = 10;
// More worker threads than this are not made, whatever a job asks.
inline constexpr int RECORD_SCAN_MAX_THREADS = 256;

// The largest start number a search takes: one below INT64_MAX, so that one
// past the last start of a range still fits a signed 64-bit number.
inline constexpr int64_t MAX_START_NUMBER = 9'223'372'036'854'775'806;

struct SRecordScanJob {
    int64_t m_nFirst = 1;       // the first start tested, 1 or more
    int64_t m_nEnd = 1;         // one past the last start tested
    SRunningRecords m_Records;  // where the search starts from (a resumed search carries its records)
    int m_nThreads = 0;         // threads that compute; 0 or less: one per core
    int64_t m_nBlockSize = 0;   // 0: sized by time (RECORD_SCAN_BLOCK_MS)
    // Compute only the starts that can set a record (BlockRecords.h); false:
    // every start but the even ones known records rule out, as before.
    bool m_bSieve = true;
    // Smaller starts from here on may rule a start out (0: from m_nFirst):
    // every start from here to m_nFirst - 1 must be merged, wherever this
    // scan's records go, before them, and m_Records.m_Max must be at most
    // the running maximum there.
    int64_t m_nSieveFirst = 0;
    // Asked between blocks; true stops the scan. Empty: never stops.
    std::function<bool()> m_fnStop;
};

// Runs the job and returns the first start number not merged: m_nEnd when
// the range was finished, less when it was stopped. Worker threads compute
// the block-local records of blocks ahead, a few blocks per thread at most;
// the calling thread merges them in ascending order and is the one that
// calls the sink and m_fnStop. Once m_fnStop says stop, no new block is
// begun, and every worker has ended before the call returns. With one
// thread, or when no worker thread can be made, the calling thread computes
// the blocks itself.
int64_t ScanRecords(const SRecordScanJob& job, IRecordScanSink& sink);

// The worker threads of all scans that have not ended yet: 0 whenever no
// scan runs, as no worker outlives its scan.
int RunningRecordScanWorkers();
