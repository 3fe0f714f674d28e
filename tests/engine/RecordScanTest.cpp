#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/RecordScan.h"

namespace {
// Logs records as "M number" and "L number" and the block ends as "B next".
class CScanLog : public IRecordScanSink {
public:
    void OnRecord(const SFoundRecord& record) override
    {
        std::string entry = record.m_eKind == ERecordKind::Maximum ? "M" : "L";
        entry += std::to_string(record.m_nNumber);
        m_Log.push_back(entry);
    }
    void OnBlockDone(int64_t nNext) override
    {
        std::string entry = "B";
        entry += std::to_string(nNext);
        m_Log.push_back(entry);
    }

    std::vector<std::string> Records() const
    {
        std::vector<std::string> records;
        for (const std::string& entry : m_Log)
            if (entry[0] != 'B')
                records.push_back(entry);
        return records;
    }

    std::vector<std::string> m_Log;
};

const std::vector<std::string> RECORDS_1_TO_10 = {"M1", "M2", "L2", "M3", "L3", "L6", "M7", "L7", "L9"};

TEST(RecordScanTest, FindsTheRecordsOfOneToTenWhateverTheBlockSize)
{
    for (const int64_t nBlock : {int64_t{1}, int64_t{3}, int64_t{10}, RECORD_SCAN_BLOCK}) {
        CScanLog log;
        SRecordScanJob job;
        job.m_nFirst = 1;
        job.m_nEnd = 11;
        job.m_nBlockSize = nBlock;
        EXPECT_EQ(ScanRecords(job, log), 11);
        EXPECT_EQ(log.Records(), RECORDS_1_TO_10) << "block size " << nBlock;
        EXPECT_EQ(log.m_Log.back(), "B11");
    }
}

TEST(RecordScanTest, StopsBetweenBlocksAndResumesWithTheRunningRecords)
{
    CScanLog first;
    SRecordScanJob job;
    job.m_nFirst = 1;
    job.m_nEnd = 11;
    job.m_nBlockSize = 4;
    int nAsked = 0;
    job.m_fnStop = [&nAsked] { return ++nAsked > 1; };
    EXPECT_EQ(ScanRecords(job, first), 5);

    // The running records after 1..4: maximum 16 (of 3), length 7 (of 3).
    job.m_nFirst = 5;
    job.m_Records = SRunningRecords{CWideNumber{16, 0, 0}, 7};
    job.m_fnStop = nullptr;
    CScanLog rest;
    EXPECT_EQ(ScanRecords(job, rest), 11);
    std::vector<std::string> joined = first.Records();
    for (const std::string& record : rest.Records())
        joined.push_back(record);
    EXPECT_EQ(joined, RECORDS_1_TO_10);
}

TEST(RecordScanTest, BlockLocalRecordsStartWithTheFirstNumberOfTheBlock)
{
    const std::vector<SFoundRecord> records = FindBlockRecords(6, 2);
    ASSERT_EQ(records.size(), 4u);  // 6: both; 7: maximum 52 and length 16
    EXPECT_EQ(records[0], (SFoundRecord{ERecordKind::Maximum, 6, CWideNumber{16, 0, 0}, 0}));
    EXPECT_EQ(records[1], (SFoundRecord{ERecordKind::Length, 6, CWideNumber{}, 8}));
    EXPECT_EQ(records[2], (SFoundRecord{ERecordKind::Maximum, 7, CWideNumber{52, 0, 0}, 0}));
    EXPECT_EQ(records[3], (SFoundRecord{ERecordKind::Length, 7, CWideNumber{}, 16}));
}
}  // namespace
