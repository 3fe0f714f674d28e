/*
 * Runs one scan: the calling thread takes blocks from a queue in order, merges their records and
 * publishes them to the ledger that workers read.
 */
#include "engine/RecordScan.h"

#include <algorithm>
#include <thread>

#include "engine/LengthRecordLedger.h"
#include "engine/RecordBlockQueue.h"

namespace {
// 0 or less: one per core. One thread needs no worker: the caller computes.
int WorkerCount(int nThreads)
{
    // A value of 0 on 8 cores gives 8 workers; 1, or an unknown core count, gives none.
    if (nThreads <= 0)
        nThreads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    nThreads = std::min(nThreads, RECORD_SCAN_MAX_THREADS);
    return nThreads > 1 ? nThreads : 0;
}

// The first start that may serve the sieve as a witness.
int64_t SieveFirst(const SRecordScanJob& job, int64_t nFirst)
{
    if (!job.m_bSieve)
        return SSieveBounds::NO_SIEVE;
    // The smaller of the two is used, so a sieve start above nFirst falls back to nFirst.
    return job.m_nSieveFirst > 0 ? std::min(job.m_nSieveFirst, nFirst) : nFirst;
}
}  // namespace

int64_t ScanRecords(const SRecordScanJob& job, IRecordScanSink& sink)
{
    // Starts below 1 become 1; an empty range returns before any ledger, queue or worker is made.
    int64_t nNext = std::max<int64_t>(job.m_nFirst, 1);
    if (nNext >= job.m_nEnd)
        return nNext;
    const CBlockSizer sizer(job.m_nBlockSize, std::chrono::milliseconds(RECORD_SCAN_BLOCK_MS));
    CLengthRecordLedger ledger(nNext, SieveFirst(job, nNext));
    ledger.PublishMaximum(job.m_Records.m_Max);
    CRecordBlockQueue blocks(nNext, job.m_nEnd, WorkerCount(job.m_nThreads), sizer, ledger);
    SRunningRecords running = job.m_Records;
    while (nNext < job.m_nEnd) {
        if (job.m_fnStop && job.m_fnStop())
            break;
        const SRecordBlock block = blocks.Take();
        MergeBlockRecords(block.m_Records, running, sink);
        nNext += block.m_nCount;
        // This is published after the merge, so blocks computed later see every record below
        // nNext.
        ledger.Publish(block.m_Records, nNext);
        ledger.PublishMaximum(running.m_Max);
        sink.OnBlockDone(nNext);
    }
    return nNext;
}

int RunningRecordScanWorkers()
{
    return CRecordBlockQueue::RunningWorkers();
}
