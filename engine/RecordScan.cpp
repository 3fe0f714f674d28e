#include "engine/RecordScan.h"

#include <algorithm>
#include <thread>

#include "engine/RecordBlockQueue.h"
#include "engine/SequenceBlock.h"

namespace {
// Summaries are made this many at a time, so a block of any size needs only
// this much room for them.
constexpr int64_t SUMMARY_CHUNK = 1024;

// 0 or less: one per core. One thread needs no worker: the caller computes.
int WorkerCount(int nThreads)
{
    if (nThreads <= 0)
        nThreads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    nThreads = std::min(nThreads, RECORD_SCAN_MAX_THREADS);
    return nThreads > 1 ? nThreads : 0;
}
}  // namespace

std::vector<SFoundRecord> FindBlockRecords(int64_t nFirst, int64_t nCount)
{
    std::vector<SFoundRecord> records;
    if (nCount <= 0)
        return records;
    std::vector<CSequenceSummary> summaries(static_cast<std::size_t>(std::min(nCount, SUMMARY_CHUNK)));
    SRunningRecords best;
    for (int64_t nDone = 0; nDone < nCount; nDone += SUMMARY_CHUNK) {
        const auto chunk
            = std::span(summaries).first(static_cast<std::size_t>(std::min(SUMMARY_CHUNK, nCount - nDone)));
        SummarizeBlock(nFirst + nDone, chunk);
        for (std::size_t i = 0; i < chunk.size(); ++i) {
            const CSequenceSummary& summary = chunk[i];
            const int64_t nNumber = nFirst + nDone + static_cast<int64_t>(i);
            const bool bFirst = nNumber == nFirst;
            if (bFirst || CWideNumber::Compare(summary.m_Max, best.m_Max) > 0) {
                best.m_Max = summary.m_Max;
                records.push_back({ERecordKind::Maximum, nNumber, summary.m_Max, 0});
            }
            if (bFirst || summary.m_nLength > best.m_nLength) {
                best.m_nLength = summary.m_nLength;
                records.push_back({ERecordKind::Length, nNumber, CWideNumber{}, summary.m_nLength});
            }
        }
    }
    return records;
}

void MergeBlockRecords(std::span<const SFoundRecord> blockRecords, SRunningRecords& running, IRecordScanSink& sink)
{
    for (const SFoundRecord& record : blockRecords) {
        if (record.m_eKind == ERecordKind::Maximum) {
            if (CWideNumber::Compare(record.m_Max, running.m_Max) <= 0)
                continue;
            running.m_Max = record.m_Max;
        } else {
            if (record.m_nLength <= running.m_nLength)
                continue;
            running.m_nLength = record.m_nLength;
        }
        sink.OnRecord(record);
    }
}

int64_t ScanRecords(const SRecordScanJob& job, IRecordScanSink& sink)
{
    int64_t nNext = std::max<int64_t>(job.m_nFirst, 1);
    if (nNext >= job.m_nEnd)
        return nNext;
    const CBlockSizer sizer(job.m_nBlockSize, std::chrono::milliseconds(RECORD_SCAN_BLOCK_MS));
    CRecordBlockQueue blocks(nNext, job.m_nEnd, WorkerCount(job.m_nThreads), sizer);
    SRunningRecords running = job.m_Records;
    while (nNext < job.m_nEnd) {
        if (job.m_fnStop && job.m_fnStop())
            break;
        const SRecordBlock block = blocks.Take();
        MergeBlockRecords(block.m_Records, running, sink);
        nNext += block.m_nCount;
        sink.OnBlockDone(nNext);
    }
    return nNext;
}

int RunningRecordScanWorkers()
{
    return CRecordBlockQueue::RunningWorkers();
}
