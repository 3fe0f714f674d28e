/*
 * Merges one block's records into the running records and passes each to the sink only when it
 * beats them.
 */
#include "engine/RecordMerge.h"

void MergeBlockRecords(std::span<const SFoundRecord> blockRecords, SRunningRecords& running, IRecordScanSink& sink)
{
    for (const SFoundRecord& record : blockRecords) {
        if (record.m_eKind == ERecordKind::Maximum) {
            // Equal values are skipped, so a tie keeps the earlier start.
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
