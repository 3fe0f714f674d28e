/*
 * Checks CPathStatistics, whose Compute fills one entry per start of First..Last (start, length,
 * maximum) together with the records, and which builds length and maximum frequency tables on
 * request. Progress goes to a CProgressLog: Compute and each table announce one end, then report
 * positions, at most one per block. CSnapshot captures all that a reader can query, so tests can
 * prove that refused ranges and table queries leave the object as it was. QuadraticScan is the
 * slow definition that the tables are compared against. ExpectThrottledReports checks the reports
 * against every position that scan, or an entry-by-entry computation, would give.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "KnownSequences.h"
#include "ProgressLog.h"
#include "engine/PathStatistics.h"
#include "engine/ReferenceSequence.h"

namespace {
constexpr int64_t MIN_INT = std::numeric_limits<int64_t>::min();
constexpr int64_t MAX_INT = std::numeric_limits<int64_t>::max();

// Entry lengths in index order, so a whole range can be compared with a literal list.
std::vector<int64_t> Lengths(const CPathStatistics& stats)
{
    std::vector<int64_t> lengths;
    for (int64_t i = 0; i < stats.EntryCount(); ++i)
        lengths.push_back(stats.LengthAt(i));
    return lengths;
}

// Only the low limb of each maximum is kept, which is enough for ranges like 1..10 whose maxima
// all fit in it.
std::vector<int64_t> LowMaxima(const CPathStatistics& stats)
{
    std::vector<int64_t> maxima;
    for (int64_t i = 0; i < stats.EntryCount(); ++i)
        maxima.push_back(stats.MaximumAt(i).m_Low);
    return maxima;
}

// All that a reader can see, to prove an operation changed nothing.
struct CSnapshot {
    int64_t nFirst, nLast;
    bool bComputed;
    CWideNumber recordMax;
    int64_t nRecordMaxAt, nRecordLength, nRecordLengthAt, nPlotted, nMaxLength;
    std::vector<int64_t> starts, lengths;
    std::vector<CWideNumber> maxima;

    // Each getter is read once. The entry loop tests bComputed before EntryCount, so the entry
    // getters are never called on an uncomputed object.
    explicit CSnapshot(const CPathStatistics& s)
        : nFirst(s.First())
        , nLast(s.Last())
        , bComputed(s.IsComputed())
        , recordMax(s.RecordMaximum())
        , nRecordMaxAt(s.RecordMaximumAt())
        , nRecordLength(s.RecordLength())
        , nRecordLengthAt(s.RecordLengthAt())
        , nPlotted(s.PlottedMaximum())
        , nMaxLength(s.MaximumLength())
    {
        // Entries exist only for a computed range.
        for (int64_t i = 0; bComputed && i < s.EntryCount(); ++i) {
            starts.push_back(s.StartAt(i));
            lengths.push_back(s.LengthAt(i));
            maxima.push_back(s.MaximumAt(i));
        }
    }
    // The defaulted comparison covers every member, the vectors included, so any change to a
    // record, a bound or an entry fails the equality.
    bool operator==(const CSnapshot&) const = default;
};

// Turns rows into (value, count) pairs that gtest can compare with expected vectors and print.
template <typename TValue>
std::vector<std::pair<TValue, int32_t>> Pairs(const std::vector<CFrequencyRow<TValue>>& rows)
{
    std::vector<std::pair<TValue, int32_t>> pairs;
    for (const auto& row : rows)
        pairs.emplace_back(row.m_Value, row.m_nCount);
    return pairs;
}

// The scan that defines the frequency tables: each entry not yet counted
// counts every later entry with its value, marking them by start number 0;
// a row is emitted (and its first index reported) when its count is done.
template <typename TValue, typename FValueAt>
std::pair<std::vector<std::pair<TValue, int32_t>>, std::vector<int64_t>> QuadraticScan(const CPathStatistics& stats,
                                                                                       FValueAt fnValueAt)
{
    // A copy of the starts doubles as the marks. Zero can serve as the mark because every start of
    // a computed range is at least one.
    std::vector<int64_t> starts;
    for (int64_t i = 0; i < stats.EntryCount(); ++i)
        starts.push_back(stats.StartAt(i));
    std::vector<std::pair<TValue, int32_t>> rows;
    std::vector<int64_t> positions;
    // Example, the maxima of 1..10 (1, 2, 16, 4, 16, 16, 52, 8, 52, 16): rows (1,1), (2,1),
    // (16,4), (4,1), (52,2), (8,1), with first indices 0, 1, 2, 3, 6, 7.
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (starts[i] == 0)
            continue;
        const TValue key = fnValueAt(i);
        int32_t nCount = 0;
        // The inner loop starts at i itself, so the row's first entry is counted and marked along
        // with the later ones.
        for (std::size_t j = i; j < starts.size(); ++j) {
            if (starts[j] != 0 && fnValueAt(j) == key) {
                starts[j] = 0;
                ++nCount;
            }
        }
        rows.emplace_back(key, nCount);
        // The index of the row's first entry, which is the position the table is expected to
        // report for that row.
        positions.push_back(static_cast<int64_t>(i));
    }
    return {rows, positions};
}

// The reports of a range of nEntries entries, given every position the
// entry-by-entry computation would report: the end announced once, then a
// few of those positions, ascending, ending with the last, at most one per
// block of entries.
void ExpectThrottledReports(const CProgressLog& log, int64_t nEnd, const std::vector<int64_t>& everyPosition,
                            int64_t nEntries)
{
    EXPECT_EQ(log.m_Ends, (std::vector<int64_t>{nEnd}));
    ASSERT_FALSE(log.m_Positions.empty());
    EXPECT_TRUE(std::is_sorted(log.m_Positions.begin(), log.m_Positions.end()));
    EXPECT_EQ(std::adjacent_find(log.m_Positions.begin(), log.m_Positions.end()), log.m_Positions.end())
        << "no position twice";
    // std::includes needs both ranges sorted: everyPosition ascends by construction, and the
    // reports were just checked to ascend.
    EXPECT_TRUE(
        std::includes(everyPosition.begin(), everyPosition.end(), log.m_Positions.begin(), log.m_Positions.end()));
    EXPECT_EQ(log.m_Positions.back(), everyPosition.back());
    // Adding PATHS_BLOCK - 1 before dividing rounds up, so a partial last block counts. For
    // example, 10 entries in blocks of 4 allow 3 reports.
    EXPECT_LE(static_cast<int64_t>(log.m_Positions.size()), (nEntries + PATHS_BLOCK - 1) / PATHS_BLOCK);
}

// 1, 2, ..., nEntries: what Compute would report after every start number.
std::vector<int64_t> EveryCount(int64_t nEntries)
{
    // std::iota fills 1, 2, ..., nEntries, the entry count after each start.
    std::vector<int64_t> counts(static_cast<std::size_t>(nEntries));
    std::iota(counts.begin(), counts.end(), 1);
    return counts;
}

// Each test gets a new statistics object and an empty log for Compute's reports.
class PathStatisticsTest : public ::testing::Test {
protected:
    std::unique_ptr<CPathStatistics> m_pStats = std::make_unique<CPathStatistics>();
    CProgressLog m_Progress;
};

TEST_F(PathStatisticsTest, StartsWithTheDefaultRangeUncomputed)
{
    EXPECT_EQ(m_pStats->First(), 1);
    EXPECT_EQ(m_pStats->Last(), 1000);
    EXPECT_FALSE(m_pStats->IsComputed());
    EXPECT_EQ(m_pStats->RecordMaximum(), CWideNumber{});
    EXPECT_EQ(m_pStats->RecordLengthAt(), 0);
    // An uncomputed object must give empty tables and must not change while building them.
    const CSnapshot before(*m_pStats);
    EXPECT_TRUE(m_pStats->LengthFrequencies(nullptr).empty());
    EXPECT_TRUE(m_pStats->MaximumFrequencies(nullptr).empty());
    EXPECT_EQ(CSnapshot(*m_pStats), before);
}

TEST_F(PathStatisticsTest, RangeOneToTen)
{
    ASSERT_EQ(m_pStats->Compute(1, 10, &m_Progress), ERangeResult::Ok);
    EXPECT_TRUE(m_pStats->IsComputed());
    EXPECT_EQ(m_pStats->EntryCount(), 10);
    // Start 9 takes 19 steps, the longest here. Start 1 takes none, and the length of 8 is 3
    // because it only halves.
    EXPECT_EQ(Lengths(*m_pStats), (std::vector<int64_t>{0, 1, 7, 2, 5, 8, 16, 3, 19, 6}));
    EXPECT_EQ(LowMaxima(*m_pStats), (std::vector<int64_t>{1, 2, 16, 4, 16, 16, 52, 8, 52, 16}));
    EXPECT_EQ(m_pStats->StartAt(0), 1);
    EXPECT_EQ(m_pStats->StartAt(9), 10);
    EXPECT_EQ(m_pStats->RecordMaximum(), CWideNumber::FromInt64(52));
    // Start 9 also peaks at 52, so a tie leaves the record with the first start that reached it.
    EXPECT_EQ(m_pStats->RecordMaximumAt(), 7);
    EXPECT_EQ(m_pStats->RecordLength(), 19);
    EXPECT_EQ(m_pStats->RecordLengthAt(), 9);
    EXPECT_EQ(m_pStats->PlottedMaximum(), 52);
    EXPECT_EQ(m_pStats->MaximumLength(), 19);
    // The end announced is Last minus First, 9 here. Positions count the entries done, so the only
    // block is reported at 10.
    EXPECT_EQ(m_Progress.m_Ends, (std::vector<int64_t>{9}));
    EXPECT_EQ(m_Progress.m_Positions, (std::vector<int64_t>{10})) << "one block, reported at its end";

    const auto lengthRows = Pairs(m_pStats->LengthFrequencies(nullptr));
    // All ten lengths differ, so each row has a count of one and the rows follow entry order.
    ASSERT_EQ(lengthRows.size(), 10u);
    for (std::size_t i = 0; i < lengthRows.size(); ++i)
        EXPECT_EQ(lengthRows[i], std::make_pair(m_pStats->LengthAt(static_cast<int64_t>(i)), int32_t{1}));

    CProgressLog tableProgress;
    const auto maxRows = m_pStats->MaximumFrequencies(&tableProgress);
    std::vector<std::pair<int64_t, int32_t>> maxPairs;
    for (const auto& row : maxRows)
        maxPairs.emplace_back(row.m_Value.m_Low, row.m_nCount);
    EXPECT_EQ(maxPairs, (std::vector<std::pair<int64_t, int32_t>>{{1, 1}, {2, 1}, {16, 4}, {4, 1}, {52, 2}, {8, 1}}));
    EXPECT_EQ(tableProgress.m_Ends, (std::vector<int64_t>{9}));
    // The last row is that of start 8, whose maximum of 8 first appears at index 7.
    EXPECT_EQ(tableProgress.m_Positions, (std::vector<int64_t>{7})) << "the first entry of the last row";
}

TEST_F(PathStatisticsTest, RecordsOfSmallRanges)
{
    // In 5..6 both starts peak at 16, so the maximum stays with 5, while 6, with 8 steps against
    // 5, takes the length record.
    const struct {
        int64_t nFirst, nLast;
        int64_t nRecordMax, nRecordMaxAt, nRecordLength, nRecordLengthAt;
    } cases[] = {
        {1, 1000, 250504, 703, 178, 871},
        {1, 1, 1, 1, 0, 0},  // length 0 is no record over the initial 0
        {5, 6, 16, 5, 8, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nFirst) + ".." + std::to_string(c.nLast));
        // A null progress log is accepted and reports nowhere.
        ASSERT_EQ(m_pStats->Compute(c.nFirst, c.nLast, nullptr), ERangeResult::Ok);
        EXPECT_EQ(m_pStats->RecordMaximum(), CWideNumber::FromInt64(c.nRecordMax));
        EXPECT_EQ(m_pStats->RecordMaximumAt(), c.nRecordMaxAt);
        EXPECT_EQ(m_pStats->RecordLength(), c.nRecordLength);
        EXPECT_EQ(m_pStats->RecordLengthAt(), c.nRecordLengthAt);
    }
}

TEST_F(PathStatisticsTest, SingleNumberRangeHasOneEntry)
{
    ASSERT_EQ(m_pStats->Compute(1, 1, nullptr), ERangeResult::Ok);
    ASSERT_EQ(m_pStats->EntryCount(), 1);
    EXPECT_EQ(m_pStats->StartAt(0), 1);
    EXPECT_EQ(m_pStats->LengthAt(0), 0);
    EXPECT_EQ(m_pStats->MaximumAt(0), CWideNumber::FromInt64(1));
}

TEST_F(PathStatisticsTest, FirstAboveLastGivesAnEmptyComputedRange)
{
    const struct {
        int64_t nFirst, nLast, nAnnouncedEnd;
    } cases[] = {
        {10, 5, -5}, {1, MIN_INT, MIN_INT},  // the announced end saturates
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nLast);
        // Computing 1..10 first leaves entries and records behind, so the zeros checked below must
        // come from the empty range replacing them.
        ASSERT_EQ(m_pStats->Compute(1, 10, nullptr), ERangeResult::Ok);
        CProgressLog progress;
        ASSERT_EQ(m_pStats->Compute(c.nFirst, c.nLast, &progress), ERangeResult::Ok);
        EXPECT_TRUE(m_pStats->IsComputed());
        EXPECT_EQ(m_pStats->EntryCount(), 0);
        EXPECT_EQ(m_pStats->RecordMaximum(), CWideNumber{});
        EXPECT_EQ(m_pStats->RecordMaximumAt(), 0);
        EXPECT_EQ(m_pStats->RecordLength(), 0);
        EXPECT_EQ(m_pStats->RecordLengthAt(), 0);
        EXPECT_EQ(m_pStats->PlottedMaximum(), 0);
        // 5 minus 10 gives -5. For 1..MIN_INT the difference does not fit in 64 bits, and MIN_INT
        // is announced.
        EXPECT_EQ(progress.m_Ends, (std::vector<int64_t>{c.nAnnouncedEnd}));
        EXPECT_TRUE(progress.m_Positions.empty());
        EXPECT_TRUE(m_pStats->LengthFrequencies(nullptr).empty());
        EXPECT_TRUE(m_pStats->MaximumFrequencies(nullptr).empty());
    }
}

TEST_F(PathStatisticsTest, WideMaximaAreNotPlotted)
{
    // The last of these three starts is NINES_18, whose maximum, 2955783760070800781248, needs the
    // middle limb.
    ASSERT_EQ(m_pStats->Compute(NINES_18 - 2, NINES_18, nullptr), ERangeResult::Ok);
    EXPECT_EQ(m_pStats->LengthAt(2), 484);
    // The limbs are given low first: 783760070800781248 low, 2955 in the middle, nothing high.
    EXPECT_EQ(m_pStats->MaximumAt(2), (CWideNumber{783'760'070'800'781'248, 2955, 0}));
    EXPECT_GT(m_pStats->RecordMaximum().m_Mid, 0);
    // Here the record maximum spills into the middle limb, and the plotted maximum is 0 rather
    // than a truncated low limb.
    EXPECT_EQ(m_pStats->PlottedMaximum(), 0);
}

TEST_F(PathStatisticsTest, RangeEndingAtTheLargestNumberDoesNotOverflow)
{
    // Stepping from one start to the next must stop at MAX_INT and not step past it.
    ASSERT_EQ(m_pStats->Compute(MAX_INT - 2, MAX_INT, nullptr), ERangeResult::Ok);
    ASSERT_EQ(m_pStats->EntryCount(), 3);
    for (int64_t i = 0; i < 3; ++i) {
        const CSequenceSummary expected = ReferenceSummarizeSequence(MAX_INT - 2 + i);
        EXPECT_EQ(m_pStats->StartAt(i), MAX_INT - 2 + i);
        EXPECT_EQ(m_pStats->LengthAt(i), expected.m_nLength);
        EXPECT_EQ(m_pStats->MaximumAt(i), expected.m_Max);
    }
}

TEST_F(PathStatisticsTest, RefusedRangesChangeNothing)
{
    ASSERT_EQ(m_pStats->Compute(1, 10, nullptr), ERangeResult::Ok);
    // The snapshot of a computed 1..10 is what every refused call below must leave in place.
    const CSnapshot before(*m_pStats);
    const struct {
        int64_t nFirst, nLast;
        ERangeResult result;
    } cases[] = {
        {0, 5, ERangeResult::FirstBelowOne},
        {-3, 5, ERangeResult::FirstBelowOne},
        {MIN_INT, MAX_INT, ERangeResult::FirstBelowOne},
        {1, 250002, ERangeResult::RangeTooWide},
        {1, MAX_INT, ERangeResult::RangeTooWide},
        {MAX_INT - PATHS_MAX_RANGE - 1, MAX_INT, ERangeResult::RangeTooWide},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nFirst) + ".." + std::to_string(c.nLast));
        CProgressLog progress;
        EXPECT_EQ(m_pStats->Compute(c.nFirst, c.nLast, &progress), c.result);
        EXPECT_EQ(CSnapshot(*m_pStats), before);
        EXPECT_TRUE(progress.m_Ends.empty());
        EXPECT_TRUE(progress.m_Positions.empty());
    }
}

// The hash-based tables against the scan that defines them: rows, their
// order, their counts, and progress taken from the scan's reports.
TEST_F(PathStatisticsTest, FrequencyTablesMatchTheQuadraticScan)
{
    const struct {
        int64_t nFirst, nLast;
    } ranges[] = {{1000, 4000}, {NINES_18 - 1500, NINES_18}};
    for (const auto& range : ranges) {
        SCOPED_TRACE(range.nFirst);
        ASSERT_EQ(m_pStats->Compute(range.nFirst, range.nLast, nullptr), ERangeResult::Ok);
        const CPathStatistics& stats = *m_pStats;
        // The snapshot is taken before either table is built, to show that building the tables
        // leaves entries and records untouched.
        const CSnapshot before(stats);

        const auto [lengthRows, lengthPositions] = QuadraticScan<int64_t>(
            stats, [&stats](std::size_t i) { return stats.LengthAt(static_cast<int64_t>(i)); });
        CProgressLog lengthProgress;
        EXPECT_EQ(Pairs(stats.LengthFrequencies(&lengthProgress)), lengthRows);
        // The tables announce the same end as Compute, Last minus First, and report positions that
        // are first indices of rows.
        ExpectThrottledReports(lengthProgress, range.nLast - range.nFirst, lengthPositions, stats.EntryCount());

        const auto [maxRows, maxPositions] = QuadraticScan<CWideNumber>(
            stats, [&stats](std::size_t i) { return stats.MaximumAt(static_cast<int64_t>(i)); });
        CProgressLog maxProgress;
        EXPECT_EQ(Pairs(stats.MaximumFrequencies(&maxProgress)), maxRows);
        ExpectThrottledReports(maxProgress, range.nLast - range.nFirst, maxPositions, stats.EntryCount());

        EXPECT_EQ(CSnapshot(stats), before);
    }
}

TEST_F(PathStatisticsTest, FrequencyTablesTwiceGiveTheSameRows)
{
    ASSERT_EQ(m_pStats->Compute(1, 3000, nullptr), ERangeResult::Ok);
    const CSnapshot before(*m_pStats);
    // Building each table a second time must give identical rows in identical order, without
    // changing the object.
    const auto firstLengths = Pairs(m_pStats->LengthFrequencies(nullptr));
    const auto firstMaxima = Pairs(m_pStats->MaximumFrequencies(nullptr));
    EXPECT_EQ(Pairs(m_pStats->LengthFrequencies(nullptr)), firstLengths);
    EXPECT_EQ(Pairs(m_pStats->MaximumFrequencies(nullptr)), firstMaxima);
    EXPECT_EQ(CSnapshot(*m_pStats), before);
}

TEST(PathStatisticsFullRange, FillsAllEntries)
{
    const auto pStats = std::make_unique<CPathStatistics>();
    CProgressLog progress;
    // The widest range accepted, filling every entry that PATHS_CAPACITY allows.
    ASSERT_EQ(pStats->Compute(1, 250001, &progress), ERangeResult::Ok);
    EXPECT_EQ(pStats->EntryCount(), PATHS_CAPACITY);
    EXPECT_EQ(pStats->RecordMaximum(), CWideNumber::FromInt64(17'202'377'752));
    EXPECT_EQ(pStats->RecordMaximumAt(), 159487);
    EXPECT_EQ(pStats->RecordLength(), 442);
    EXPECT_EQ(pStats->RecordLengthAt(), 230631);
    EXPECT_EQ(pStats->PlottedMaximum(), 17'202'377'752);
    // Compute's possible positions are the entry counts 1 through PATHS_CAPACITY.
    ExpectThrottledReports(progress, PATHS_MAX_RANGE, EveryCount(PATHS_CAPACITY), PATHS_CAPACITY);
    // Sampling every 997th entry keeps the reference walks few. Since First is 1, the start of
    // entry i is i + 1.
    for (int64_t i = 0; i < PATHS_CAPACITY; i += 997)
        EXPECT_EQ(pStats->LengthAt(i), ReferenceSummarizeSequence(i + 1).m_nLength) << i + 1;

    const auto lengthRows = pStats->LengthFrequencies(nullptr);
    const auto maxRows = pStats->MaximumFrequencies(nullptr);
    EXPECT_EQ(lengthRows.size(), 359u);
    EXPECT_EQ(maxRows.size(), 74765u);
    // The maxima table must account for every entry exactly once.
    int64_t nCounted = 0;
    for (const auto& row : maxRows)
        nCounted += row.m_nCount;
    EXPECT_EQ(nCounted, PATHS_CAPACITY);
}
}  // namespace
