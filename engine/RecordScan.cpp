#include "engine/RecordScan.h"

#include <algorithm>

#include "engine/SequenceBlock.h"

std::vector<SFoundRecord> FindBlockRecords(int64_t nFirst, int64_t nCount)
{
    std::vector<CSequenceSummary> summaries(static_cast<std::size_t>(nCount));
    SummarizeBlock(nFirst, summaries);
    std::vector<SFoundRecord> records;
    SRunningRecords best;
    for (int64_t i = 0; i < nCount; ++i) {
        const CSequenceSummary& summary = summaries[static_cast<std::size_t>(i)];
        const int64_t nNumber = nFirst + i;
        if (i == 0 || CWideNumber::Compare(summary.m_Max, best.m_Max) > 0) {
            best.m_Max = summary.m_Max;
            records.push_back({ERecordKind::Maximum, nNumber, summary.m_Max, 0});
        }
        if (i == 0 || summary.m_nLength > best.m_nLength) {
            best.m_nLength = summary.m_nLength;
            records.push_back({ERecordKind::Length, nNumber, CWideNumber{}, summary.m_nLength});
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

// One thread for now: blocks in ascending order, each found and merged.
int64_t ScanRecords(const SRecordScanJob& job, IRecordScanSink& sink)
{
    const int64_t nBlock = job.m_nBlockSize > 0 ? job.m_nBlockSize : RECORD_SCAN_BLOCK;
    SRunningRecords running = job.m_Records;
    int64_t nNext = std::max<int64_t>(job.m_nFirst, 1);
    while (nNext < job.m_nEnd) {
        if (job.m_fnStop && job.m_fnStop())
            return nNext;
        const int64_t nCount = std::min(nBlock, job.m_nEnd - nNext);
        MergeBlockRecords(FindBlockRecords(nNext, nCount), running, sink);
        nNext += nCount;
        sink.OnBlockDone(nNext);
    }
    return nNext;
}
