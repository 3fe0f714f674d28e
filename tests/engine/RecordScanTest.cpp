#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/BlockSizer.h"
#include "engine/LengthDescentRule.h"
#include "engine/LengthRecordLedger.h"
#include "engine/RecordScan.h"
#include "engine/ResidueSieve.h"
#include "engine/SequenceStepper.h"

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

constexpr int64_t MAX_INT = std::numeric_limits<int64_t>::max();

// The records of a loop over one start number at a time, from the running
// records given: what every scan must deliver.
std::vector<SFoundRecord> RecordsOneByOne(int64_t nFirst, int64_t nEnd, SRunningRecords running = {})
{
    std::vector<SFoundRecord> records;
    for (int64_t n = nFirst; n < nEnd; ++n) {
        const CSequenceSummary summary = SummarizeSequence(n);
        if (CWideNumber::Compare(summary.m_Max, running.m_Max) > 0) {
            running.m_Max = summary.m_Max;
            records.push_back({ERecordKind::Maximum, n, summary.m_Max, 0});
        }
        if (summary.m_nLength > running.m_nLength) {
            running.m_nLength = summary.m_nLength;
            records.push_back({ERecordKind::Length, n, CWideNumber{}, summary.m_nLength});
        }
    }
    return records;
}

const std::vector<SFoundRecord>& RecordsToAMillion()
{
    static const std::vector<SFoundRecord> records = RecordsOneByOne(1, 1000001);
    return records;
}

// Keeps what a scan delivers, the threads it delivers on and the most worker
// threads running at a block's end.
class CCollector : public IRecordScanSink {
public:
    void OnRecord(const SFoundRecord& record) override
    {
        m_Records.push_back(record);
        m_Threads.insert(std::this_thread::get_id());
    }
    void OnBlockDone(int64_t nNext) override
    {
        m_BlockEnds.push_back(nNext);
        m_Threads.insert(std::this_thread::get_id());
        m_nMostWorkers = std::max(m_nMostWorkers, RunningRecordScanWorkers());
    }

    // The running records after what was delivered.
    SRunningRecords Running(SRunningRecords running = {}) const
    {
        for (const SFoundRecord& record : m_Records)
            if (record.m_eKind == ERecordKind::Maximum)
                running.m_Max = record.m_Max;
            else
                running.m_nLength = record.m_nLength;
        return running;
    }

    std::vector<SFoundRecord> m_Records;
    std::vector<int64_t> m_BlockEnds;
    std::set<std::thread::id> m_Threads;
    int m_nMostWorkers = 0;
};

struct SStartRange {
    int64_t nFirst;
    int64_t nEnd;
};

SRecordScanJob Job(int64_t nFirst, int64_t nEnd, int nThreads, int64_t nBlock)
{
    SRecordScanJob job;
    job.m_nFirst = nFirst;
    job.m_nEnd = nEnd;
    job.m_nThreads = nThreads;
    job.m_nBlockSize = nBlock;
    return job;
}

// Blocks computed on several threads are merged in order: the records are
// those of one number at a time, in the same order, and the calling thread
// alone delivers them. Tiny blocks hand over so often that a shorter range
// serves them. Also the last blocks below 2^63.
TEST(RecordScanTest, ParallelScansGiveTheRecordsOfOneNumberAtATime)
{
    const std::vector<SFoundRecord> topRecords = RecordsOneByOne(MAX_INT - 300, MAX_INT);
    for (const int nThreads : {1, 2, 7}) {
        for (const int64_t nBlock : {int64_t{1}, int64_t{3}, int64_t{1000}, int64_t{5000}, int64_t{0}}) {
            SCOPED_TRACE(std::to_string(nThreads) + " threads, blocks of " + std::to_string(nBlock));
            const int64_t nEnd = nBlock == 0 || nBlock >= 1000 ? 1000001 : 20001;
            std::vector<SFoundRecord> expected = RecordsToAMillion();
            std::erase_if(expected, [nEnd](const SFoundRecord& record) { return record.m_nNumber >= nEnd; });
            CCollector collector;
            EXPECT_EQ(ScanRecords(Job(1, nEnd, nThreads, nBlock), collector), nEnd);
            EXPECT_EQ(collector.m_Records, expected);
            EXPECT_TRUE(std::is_sorted(collector.m_BlockEnds.begin(), collector.m_BlockEnds.end()));
            EXPECT_EQ(collector.m_BlockEnds.back(), nEnd);
            EXPECT_EQ(collector.m_Threads, std::set{std::this_thread::get_id()});

            CCollector top;
            EXPECT_EQ(ScanRecords(Job(MAX_INT - 300, MAX_INT, nThreads, nBlock), top), MAX_INT);
            EXPECT_EQ(top.m_Records, topRecords);
        }
    }
    EXPECT_EQ(RunningRecordScanWorkers(), 0);
}

// A range cut anywhere and resumed with the records reached so far gives the
// records of the whole range.
TEST(RecordScanTest, AResumedScanCarriesTheRunningRecords)
{
    for (const int64_t nCut : {int64_t{2}, int64_t{333333}, int64_t{1000000}}) {
        SCOPED_TRACE(nCut);
        CCollector first;
        ScanRecords(Job(1, nCut, 2, 0), first);
        SRecordScanJob rest = Job(nCut, 1000001, 7, 3000);
        rest.m_Records = first.Running();
        CCollector second;
        ScanRecords(rest, second);
        std::vector<SFoundRecord> joined = first.m_Records;
        joined.insert(joined.end(), second.m_Records.begin(), second.m_Records.end());
        EXPECT_EQ(joined, RecordsToAMillion());
    }
}

// The sieved scan against one start at a time, which computes every start:
// the whole of 1..2^21 + 2^17 (from 2^21 on, the descending classes of the
// 2^20 sieve go unwalked); ranges whose FIRST lies just below, on and just above
// a multiple of the sieve's 2^k; ranges whose FIRST lies between n/2 and n
// for record starts n (where witnesses fall below FIRST); random ranges up to
// 10^12 (seed printed). With 1, 2 and 7 threads, and tiny blocks where the
// range is short.
TEST(RecordScanTest, SievedScansGiveTheRecordsOfEveryStart)
{
    CResidueSieve::Search();  // built, so that every rule takes part
    const int64_t nSieve = int64_t{1} << CResidueSieve::SEARCH_BITS;
    std::vector<SStartRange> ranges = {{1, (int64_t{1} << 21) + (int64_t{1} << 17)}};
    for (const int64_t nMultiple : {nSieve, 3 * nSieve, 1000 * nSieve})
        for (const int64_t nOffset : {-2, -1, 0, 1, 2})
            ranges.push_back({nMultiple + nOffset, nMultiple + nOffset + 3000});
    // Records of length (77031, 837799) and of maximum (77671, 113383).
    for (const int64_t nRecord : {int64_t{77031}, int64_t{113383}, int64_t{77671}, int64_t{837799}})
        for (const int64_t nFirst : {nRecord / 2, nRecord / 2 + 1, (2 * nRecord - 1) / 3, (2 * nRecord - 1) / 3 + 1,
                                     nRecord - nSieve / 2, nRecord - 5, nRecord})
            if (nFirst >= 1)
                ranges.push_back({nFirst, nRecord + 2000});
    const unsigned nSeed = std::random_device{}();
    std::cout << "random ranges from seed " << nSeed << "\n";
    std::mt19937_64 random(nSeed);
    for (int i = 0; i < 100; ++i) {
        const int64_t nCount = static_cast<int64_t>(std::pow(10.0, std::uniform_real_distribution(3.0, 5.0)(random)));
        const int64_t nFirst = std::uniform_int_distribution<int64_t>(1, 1'000'000'000'000)(random);
        ranges.push_back({nFirst, nFirst + nCount});
    }
    for (const SStartRange& range : ranges) {
        SCOPED_TRACE("from " + std::to_string(range.nFirst) + " to " + std::to_string(range.nEnd) + ", seed "
                     + std::to_string(nSeed));
        const std::vector<SFoundRecord> expected = RecordsOneByOne(range.nFirst, range.nEnd);
        for (const int nThreads : {1, 2, 7}) {
            const int64_t nBlock = range.nEnd - range.nFirst <= 3000 && nThreads == 7 ? 7 : 0;
            CCollector collector;
            EXPECT_EQ(ScanRecords(Job(range.nFirst, range.nEnd, nThreads, nBlock), collector), range.nEnd);
            ASSERT_EQ(collector.m_Records, expected) << nThreads << " threads";
        }
    }
    EXPECT_EQ(RunningRecordScanWorkers(), 0);
}

// A scan whose witnesses count from before its first start, with the
// maximum carried in as a lower bound only (as a cluster rank scans an
// item): its records, merged after those of the starts before it, are
// those of the whole range.
TEST(RecordScanTest, ScansThatSieveFromAnEarlierStartMergeExactly)
{
    CResidueSieve::Search();
    for (const int64_t nCut : {int64_t{3}, int64_t{77031}, int64_t{500001}}) {
        SCOPED_TRACE(nCut);
        CCollector first;
        ScanRecords(Job(1, nCut, 2, 0), first);
        SRecordScanJob item = Job(nCut, 1000001, 2, 0);
        item.m_nSieveFirst = 1;
        item.m_Records.m_Max = first.Running().m_Max;
        CCollector itemRecords;
        ScanRecords(item, itemRecords);
        SRunningRecords running = first.Running();
        CCollector merged;
        MergeBlockRecords(itemRecords.m_Records, running, merged);
        std::vector<SFoundRecord> joined = first.m_Records;
        joined.insert(joined.end(), merged.m_Records.begin(), merged.m_Records.end());
        EXPECT_EQ(joined, RecordsToAMillion());
    }
}

// Until the residue sieve is built a block goes without it, and until a
// length record is merged without the bounds of the known lengths: the
// records it lists merge to the same records with each, and as one start at
// a time.
// A block just past 2^k in a search from 1, so that the descending classes
// go unwalked with the sieve.
TEST(RecordScanTest, BlocksWithAndWithoutTheResidueSieveMergeAlike)
{
    const int64_t nFirst = (int64_t{1} << CResidueSieve::SEARCH_BITS) + 4096;
    const int64_t nEnd = nFirst + 20000;
    const std::vector<SFoundRecord> all = RecordsOneByOne(1, nEnd);
    SLengthRecordsKnown known{1, nFirst, {}};
    std::vector<CLengthDescentBounds::SRecord> lengths;
    SRunningRecords before;
    std::vector<SFoundRecord> expected;
    for (const SFoundRecord& record : all) {
        if (record.m_nNumber >= nFirst) {
            expected.push_back(record);
        } else if (record.m_eKind == ERecordKind::Maximum) {
            before.m_Max = record.m_Max;
        } else {
            before.m_nLength = record.m_nLength;
            known.m_Numbers.push_back(record.m_nNumber);
            lengths.push_back({record.m_nNumber, record.m_nLength});
        }
    }
    const auto pLengths = std::make_shared<const CLengthDescentBounds>(lengths);
    struct SCase {
        const char* pName;
        const CResidueSieve* pResidues;
        std::shared_ptr<const CLengthDescentBounds> pLengths;
    };
    const SCase cases[] = {{"none", nullptr, nullptr},
                           {"residues", &CResidueSieve::Search(), nullptr},
                           {"lengths", nullptr, pLengths},
                           {"residues and lengths", &CResidueSieve::Search(), pLengths}};
    for (const SCase& c : cases) {
        SRunningRecords running = before;
        CCollector collector;
        const SSieveBounds bounds{.m_nRangeFirst = 1,
                                  .m_nMaxBelow = UInt64Below(before.m_Max),
                                  .m_pResidues = c.pResidues,
                                  .m_pLengths = c.pLengths};
        MergeBlockRecords(FindBlockRecords(nFirst, nEnd - nFirst, known, bounds), running, collector);
        EXPECT_EQ(collector.m_Records, expected) << c.pName;
    }
}

// Stop after k blocks of a range that would take for ever: the scan returns
// the end of the last block merged, having had the workers its thread count
// names, and not one of them runs on. 0 or less names one per core, one
// thread none, and no scan has more than RECORD_SCAN_MAX_THREADS (one case,
// as so many threads are slow to make).
TEST(RecordScanTest, StopEndsTheScanAndEveryWorker)
{
    const int nCores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int nAllCores = nCores > 1 ? nCores : 0;
    const struct {
        int nThreads;
        int nWorkers;
    } threads[] = {{1, 0}, {2, 2}, {7, 7}, {0, nAllCores}, {-3, nAllCores}, {1000, RECORD_SCAN_MAX_THREADS}};
    for (const auto& t : threads) {
        for (const int64_t nBlock : {int64_t{1}, int64_t{1000}, int64_t{0}}) {
            for (const int nBlocks : {0, 1, 5}) {
                if (t.nThreads > RECORD_SCAN_MAX_THREADS && (nBlock != 0 || nBlocks != 1))
                    continue;
                SCOPED_TRACE(std::to_string(t.nThreads) + " threads, blocks of " + std::to_string(nBlock)
                             + ", stop after " + std::to_string(nBlocks));
                SRecordScanJob job = Job(1, MAX_INT, t.nThreads, nBlock);
                int nAsked = 0;
                job.m_fnStop = [&nAsked, nBlocks] { return nAsked++ == nBlocks; };
                CCollector collector;
                const int64_t nStoppedAt = ScanRecords(job, collector);
                EXPECT_EQ(RunningRecordScanWorkers(), 0);
                ASSERT_EQ(static_cast<int>(collector.m_BlockEnds.size()), nBlocks);
                EXPECT_EQ(nStoppedAt, nBlocks == 0 ? 1 : collector.m_BlockEnds.back());
                EXPECT_EQ(nAsked, nBlocks + 1);
                for (const SFoundRecord& record : collector.m_Records)
                    EXPECT_LT(record.m_nNumber, nStoppedAt);
                if (nBlocks > 0) {
                    EXPECT_EQ(collector.m_nMostWorkers, t.nWorkers);
                }
            }
        }
    }
}

// A block of MIN_SIZE below its target grows by half at most; a slow one
// shrinks at once; fixed sizes never change.
TEST(BlockSizerTest, LearnsTheSizeThatTakesTheTarget)
{
    using std::chrono::milliseconds;
    const int64_t FIRST = CBlockSizer::FIRST_SIZE;
    const struct {
        int64_t nFixed;
        int64_t nCount;
        milliseconds elapsed;
        int64_t nNext;
    } cases[] = {
        {0, FIRST, milliseconds(10), FIRST},                      // on target
        {0, FIRST, milliseconds(8), FIRST * 10 / 8},              // a little fast
        {0, FIRST, milliseconds(1), FIRST * 3 / 2},               // far too fast: half again
        {0, FIRST, milliseconds(0), FIRST * 3 / 2},               // too fast to see
        {0, FIRST, milliseconds(20), FIRST / 2},                  // slow: at once
        {0, FIRST, milliseconds(100000), CBlockSizer::MIN_SIZE},  // never below the least
        {0, 0, milliseconds(100000), FIRST},                      // nothing learnt from nothing
        {7, FIRST, milliseconds(1), 7},                           // fixed
    };
    for (const auto& c : cases) {
        CBlockSizer sizer(c.nFixed, milliseconds(10));
        sizer.Learn(c.nCount, c.elapsed);
        EXPECT_EQ(sizer.Next(), c.nNext) << c.nFixed << " " << c.nCount << " " << c.elapsed.count();
    }
    CBlockSizer sizer(0, milliseconds(10));
    for (int i = 0; i < 100; ++i)
        sizer.Learn(sizer.Next(), milliseconds(0));
    EXPECT_EQ(sizer.Next(), CBlockSizer::MAX_SIZE);
}
}  // namespace

namespace {
// Which even starts a block must still compute, given the length records
// known so far: a table of the rule's edges.
TEST(LengthRecordsKnownTest, EvenStartsRuledOutOnlyWhereTheRecordsSaySo)
{
    const SLengthRecordsKnown known{10, 100, {10, 11, 14, 27}};
    const struct {
        int64_t nEven;
        bool bMustCompute;
    } cases[] = {
        {22, true},    // half 11 is a length record
        {28, true},    // half 14 is a length record
        {24, false},   // half 12 is not: 22 (twice 11) is as long, and earlier
        {198, false},  // half 99, the last known start
        {200, true},   // half 100: not known yet
        {18, true},    // half 9 lies before the range
        {4, true},     // the smallest starts are always computed
    };
    for (const auto& c : cases)
        EXPECT_EQ(known.MustCompute(c.nEven), c.bMustCompute) << c.nEven;
}
}  // namespace
