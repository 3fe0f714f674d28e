#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/RecordScan.h"
#include "engine/RecordSearch.h"

namespace {
constexpr int64_t MIN_INT = std::numeric_limits<int64_t>::min();
constexpr int64_t MAX_INT = std::numeric_limits<int64_t>::max();

struct CDelivery {
    bool bSent;  // synchronously, else posted
    int nMessage;
    RecordReport report;
};

// Stands for the view window: logs every call in order, compactly:
// "M number maximum", "L number length", "P number" and the end actions.
class CWindowLog : public IRecordSearchReceiver {
public:
    void SendRecord(int nMessage, const RecordReport& report) override
    {
        Record(true, nMessage, report);
        if (m_fnOnSend)
            m_fnOnSend(report);
    }
    void PostRecord(int nMessage, std::unique_ptr<RecordReport> pReport) override { Record(false, nMessage, *pReport); }
    void PostProgress(int64_t nNumber) override { m_Log.push_back("P " + std::to_string(nNumber)); }
    void FinishSearch() override
    {
        m_Log.push_back("FinishSearch");
        if (m_fnOnFinish)
            m_fnOnFinish();
    }

    std::vector<int64_t> ProgressNumbers() const
    {
        std::vector<int64_t> numbers;
        for (const std::string& line : m_Log)
            if (line.starts_with("P "))
                numbers.push_back(std::stoll(line.substr(2)));
        return numbers;
    }

    std::vector<std::string> m_Log;
    std::vector<CDelivery> m_Records;
    std::function<void(const RecordReport&)> m_fnOnSend;
    std::function<void()> m_fnOnFinish;

private:
    void Record(bool bSent, int nMessage, const RecordReport& report)
    {
        m_Records.push_back({bSent, nMessage, report});
        if (nMessage == WM_SEARCH_MAX_RECORD)
            m_Log.push_back(std::string("M ") + report.m_szNumber + " " + report.m_szMaximum);
        else
            m_Log.push_back(std::string("L ") + report.m_szNumber + " " + std::to_string(report.m_nLength));
    }
};

// Polls, so that a broken worker fails the run instead of hanging it. A worker
// that is still running uses the fixture, so a time-out ends the run at once
// rather than letting the fixture go while the worker still reads it.
bool WaitFor(CAutoResetEvent& event, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!event.TryWait()) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "the worker did not signal done in time\n");
            std::abort();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

const std::vector<std::string> END_ACTIONS = {"FinishSearch"};

// A search on the test's own thread with a still clock and no real pause,
// one start number at a time: one thread and blocks of one number, so that
// stop and progress come between any two numbers.
class RecordSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Params.m_nThreads = 1;
        m_Params.m_nBlockSize = 1;
        m_Params.m_pWindow = &m_Window;
        m_Params.m_fnTicks = [this] { return m_nNow; };
        m_Params.m_fnPause = [this](uint32_t nMilliseconds) { m_Pauses.push_back(nMilliseconds); };
    }

    int Run(int64_t nFirst, int64_t nLast)
    {
        m_Params.m_nFirst = nFirst;
        m_Params.m_nLast = nLast;
        return RunRecordSearch(m_Params);
    }

    RecordSearchParams m_Params;
    CWindowLog m_Window;
    uint32_t m_nNow = 0;
    std::vector<uint32_t> m_Pauses;
};

TEST_F(RecordSearchTest, OneToTenReportsRecordsProgressAndEndActionsInOrder)
{
    EXPECT_EQ(Run(1, 10), 1);
    const std::vector<std::string> expected
        = {"M 1 1", "P 1", "M 2 2",  "L 2 1",  "P 2", "M 3 16", "L 3 7",  "P 3", "P 4",         "P 5",
           "L 6 8", "P 6", "M 7 52", "L 7 16", "P 7", "P 8",    "L 9 19", "P 9", "FinishSearch"};
    EXPECT_EQ(m_Window.m_Log, expected);
    EXPECT_EQ(m_Pauses, (std::vector<uint32_t>{SEARCH_END_PAUSE_MS}));
    EXPECT_EQ(m_Params.m_nCurrent.load(), 9);
    for (const CDelivery& delivery : m_Window.m_Records) {
        EXPECT_TRUE(delivery.bSent);
        // Each kind of report leaves the other kind's field empty.
        if (delivery.nMessage == WM_SEARCH_MAX_RECORD)
            EXPECT_EQ(delivery.report.m_nLength, 0);
        else
            EXPECT_STREQ(delivery.report.m_szMaximum, "");
    }
}

TEST_F(RecordSearchTest, ReportTextsAreGrouped)
{
    Run(1410123943, 1410123944);
    ASSERT_FALSE(m_Window.m_Log.empty());
    EXPECT_EQ(m_Window.m_Log.front(), "M 1410.123943 7.125885.122794.452160");
}

TEST_F(RecordSearchTest, OnlyFirstIsTestedWhenLastIsOneAbove)
{
    Run(5, 6);
    EXPECT_EQ(m_Window.m_Log, (std::vector<std::string>{"M 5 16", "L 5 5", "P 5", "FinishSearch"}));
}

TEST_F(RecordSearchTest, EmptyRangeStillPausesAndEnds)
{
    for (const auto& [nFirst, nLast] : {std::pair<int64_t, int64_t>{7, 7}, {10, 1}, {MAX_INT, MIN_INT}}) {
        m_Window.m_Log.clear();
        m_Pauses.clear();
        EXPECT_EQ(Run(nFirst, nLast), 1);
        EXPECT_EQ(m_Window.m_Log, END_ACTIONS);
        EXPECT_EQ(m_Pauses, (std::vector<uint32_t>{SEARCH_END_PAUSE_MS}));
        EXPECT_EQ(m_Params.m_nCurrent.load(), 0);
    }
}

TEST_F(RecordSearchTest, StartNumbersBelowOneAreSkipped)
{
    EXPECT_EQ(Run(-5, 3), 1);
    EXPECT_EQ(m_Window.m_Log, (std::vector<std::string>{"M 1 1", "P 1", "M 2 2", "L 2 1", "P 2", "FinishSearch"}));
}

TEST(RecordSearchProgressStep, IsAHundredthOfTheRangeAtMostAThousand)
{
    const struct {
        int64_t nFirst, nLast, nStep;
    } cases[] = {
        {1, 51, 0},       {1, 5001, 50}, {1, 1000000, 1000}, {1, 100001, 1000},
        {1, 100000, 999}, {7, 7, 0},     {10, 1, 0},         {MIN_INT, MAX_INT, 1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordSearchProgressStep(c.nFirst, c.nLast), c.nStep) << c.nFirst << ".." << c.nLast;
}

TEST_F(RecordSearchTest, ProgressIsPostedEveryStepNumbers)
{
    // A first below 1 starts at 1; the step follows the numbers tested.
    const struct {
        int64_t nFirst, nLast, nEvery, nReports;
    } cases[] = {{1, 51, 1, 50}, {1, 5001, 50, 100}, {1, 1000000, 1000, 999}, {-1000000000, 51, 1, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nFirst) + ".." + std::to_string(c.nLast));
        m_Window.m_Log.clear();
        Run(c.nFirst, c.nLast);
        const std::vector<int64_t> numbers = m_Window.ProgressNumbers();
        ASSERT_EQ(static_cast<int64_t>(numbers.size()), c.nReports);
        for (std::size_t i = 0; i < numbers.size(); ++i)
            ASSERT_EQ(numbers[i], c.nEvery * static_cast<int64_t>(i + 1));
    }
}

// Records are sent while less than 1500 ms have passed, posted from then on;
// the tick counter wraps at 2^32, and so does the elapsed time.
TEST_F(RecordSearchTest, RecordsAreSentDuringTheFirst1500Milliseconds)
{
    const uint32_t START_TICK = 0xFFFFFF00u;
    const struct {
        uint32_t nDelay;
        bool bSent;
    } cases[] = {{0, true}, {1499, true}, {1500, false}, {0xFFFFFFFFu, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nDelay);
        m_Window.m_Records.clear();
        bool bStarted = false;
        m_Params.m_fnTicks = [&] {
            const uint32_t nTick = bStarted ? START_TICK + c.nDelay : START_TICK;
            bStarted = true;
            return nTick;
        };
        Run(1, 2);
        ASSERT_EQ(m_Window.m_Records.size(), 1u);
        EXPECT_EQ(m_Window.m_Records[0].bSent, c.bSent);
        EXPECT_EQ(m_Window.m_Records[0].nMessage, WM_SEARCH_MAX_RECORD);
        EXPECT_EQ(m_Window.m_Records[0].report.m_nElapsed, c.nDelay);
        EXPECT_STREQ(m_Window.m_Records[0].report.m_szNumber, "1");
    }
}

// Stop is seen before each block: the block in hand is finished and
// reported, and the current number is the first one of the next block.
TEST_F(RecordSearchTest, StopIsSeenOnlyBetweenBlocks)
{
    const std::vector<std::string> ONE_BY_ONE = {"M 1 1", "P 1", "M 2 2", "L 2 1", "P 2", "M 3 16", "L 3 7", "P 3"};
    const std::vector<std::string> BLOCK_OF_3 = {"M 1 1", "M 2 2", "L 2 1", "M 3 16", "L 3 7", "P 3"};
    const std::vector<std::string> BLOCK_OF_4 = {"M 1 1", "M 2 2", "L 2 1", "M 3 16", "L 3 7", "P 4"};
    const struct {
        int nThreads;
        int64_t nBlock;
        const std::vector<std::string>& expected;
        int64_t nCurrent;
    } cases[] = {{1, 1, ONE_BY_ONE, 4}, {7, 1, ONE_BY_ONE, 4}, {7, 3, BLOCK_OF_3, 4}, {2, 4, BLOCK_OF_4, 5}};
    m_Window.m_fnOnSend = [this](const RecordReport& report) {
        if (std::string(report.m_szNumber) == "3")
            m_Params.m_StopEvent.Set();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nThreads) + " threads, blocks of " + std::to_string(c.nBlock));
        m_Window.m_Log.clear();
        m_Params.m_nThreads = c.nThreads;
        m_Params.m_nBlockSize = c.nBlock;
        EXPECT_EQ(Run(1, 10), 0);
        EXPECT_EQ(m_Window.m_Log, c.expected);
        EXPECT_EQ(m_Params.m_nCurrent.load(), c.nCurrent);
        EXPECT_TRUE(m_Pauses.empty());
        EXPECT_FALSE(m_Params.m_StopEvent.TryWait()) << "the stop signal was not taken";
        EXPECT_EQ(RunningRecordScanWorkers(), 0);
    }
}

std::vector<std::string> RecordLines(const std::vector<std::string>& log)
{
    std::vector<std::string> records;
    std::copy_if(log.begin(), log.end(), std::back_inserter(records),
                 [](const std::string& line) { return line.starts_with("M ") || line.starts_with("L "); });
    return records;
}

// Whatever the threads and the blocks, a search reports the records of a
// number-by-number search in the same order, and posts some of its progress
// numbers, always its last one; the same blocks give the very same calls.
TEST_F(RecordSearchTest, SeveralThreadsReportAsOne)
{
    constexpr int64_t LAST = 50001;
    Run(1, LAST);
    const std::vector<std::string> oneByOne = m_Window.m_Log;
    const std::vector<int64_t> everyProgress = m_Window.ProgressNumbers();
    ASSERT_EQ(everyProgress.size(), 100u);

    const struct {
        int nThreads;
        int64_t nBlock;
    } cases[] = {{2, 3}, {7, 1}, {7, 1000}, {2, 5000}, {0, 0}, {7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nThreads) + " threads, blocks of " + std::to_string(c.nBlock));
        m_Params.m_nBlockSize = c.nBlock;
        m_Params.m_nThreads = c.nThreads;
        m_Window.m_Log.clear();
        EXPECT_EQ(Run(1, LAST), 1);
        EXPECT_EQ(m_Params.m_nCurrent.load(), LAST - 1);
        EXPECT_EQ(RecordLines(m_Window.m_Log), RecordLines(oneByOne));
        EXPECT_EQ(m_Window.m_Log.back(), "FinishSearch");
        const std::vector<int64_t> progress = m_Window.ProgressNumbers();
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.back(), everyProgress.back());
        EXPECT_TRUE(std::includes(everyProgress.begin(), everyProgress.end(), progress.begin(), progress.end()));
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        if (c.nBlock == 0)
            continue;  // blocks sized by time differ from run to run
        const std::vector<std::string> parallel = m_Window.m_Log;
        m_Window.m_Log.clear();
        m_Params.m_nThreads = 1;
        Run(1, LAST);
        EXPECT_EQ(parallel, m_Window.m_Log);
    }
}

// Blocks of a thousand pass one step multiple each: every one is posted.
TEST_F(RecordSearchTest, ProgressStepsAreAllPostedWhenBlocksAreNoLonger)
{
    m_Params.m_nThreads = 2;
    m_Params.m_nBlockSize = 1000;
    Run(1, 1000000);
    const std::vector<int64_t> numbers = m_Window.ProgressNumbers();
    ASSERT_EQ(numbers.size(), 999u);
    EXPECT_EQ(numbers.front(), 1000);
    EXPECT_EQ(numbers.back(), 999000);
}

TEST_F(RecordSearchTest, WithoutAWindowEveryNumberIsStillTested)
{
    m_Params.m_pWindow = nullptr;
    EXPECT_EQ(Run(1, 1000), 1);
    EXPECT_EQ(m_Params.m_nCurrent.load(), 999);
    EXPECT_EQ(m_Pauses, (std::vector<uint32_t>{SEARCH_END_PAUSE_MS}));
    EXPECT_TRUE(m_Window.m_Log.empty());
}

// The worker on a thread of its own, driven through the three events, with
// the window's threads and blocks: every core, blocks sized by time.
class RecordSearchThreadTest : public RecordSearchTest {
protected:
    void SetUp() override
    {
        RecordSearchTest::SetUp();
        m_Params.m_nThreads = 0;
        m_Params.m_nBlockSize = 0;
    }

    void Launch(int64_t nFirst, int64_t nLast)
    {
        m_Params.m_nFirst = nFirst;
        m_Params.m_nLast = nLast;
        ASSERT_TRUE(StartRecordSearchThread(&m_Params));
    }
};

TEST_F(RecordSearchThreadTest, StopBeforeStartEndsWithoutSearching)
{
    m_Params.m_StopEvent.Set();
    m_Params.m_StartEvent.Set();
    Launch(1, 10);
    ASSERT_TRUE(WaitFor(m_Params.m_DoneEvent));
    EXPECT_TRUE(m_Window.m_Log.empty());
    EXPECT_TRUE(m_Pauses.empty());
    EXPECT_EQ(m_Params.m_nCurrent.load(), 0);
}

TEST_F(RecordSearchThreadTest, FinishedRangeEndsWithOneFinishCallThenDone)
{
    // Done comes only after the finish call has returned.
    bool bDoneDuringFinish = true;
    m_Window.m_fnOnFinish = [this, &bDoneDuringFinish] { bDoneDuringFinish = m_Params.m_DoneEvent.TryWait(); };
    Launch(1, 100);
    m_Params.m_StartEvent.Set();
    ASSERT_TRUE(WaitFor(m_Params.m_DoneEvent));
    ASSERT_GE(m_Window.m_Log.size(), 1u);
    EXPECT_EQ(m_Window.m_Log.back(), "FinishSearch");
    EXPECT_EQ(std::count(m_Window.m_Log.begin(), m_Window.m_Log.end(), "FinishSearch"), 1);
    EXPECT_FALSE(bDoneDuringFinish);
    EXPECT_EQ(m_Params.m_nCurrent.load(), 99);
}

// The worker leaves the start signal alone: a search the window starts next
// can never lose its start signal to the worker before it.
TEST_F(RecordSearchThreadTest, AStartSignalDuringTheSearchOutlivesTheWorker)
{
    m_Params.m_fnPause = [this](uint32_t) { m_Params.m_StartEvent.Set(); };
    Launch(1, 100);
    m_Params.m_StartEvent.Set();
    ASSERT_TRUE(WaitFor(m_Params.m_DoneEvent));
    EXPECT_TRUE(m_Params.m_StartEvent.TryWait());
}

// A stop during the end pause comes too late for the worker, which finishes
// as usual and leaves the signal set. Once the window has taken the done
// signal and reset the events, the next search runs in full.
TEST_F(RecordSearchThreadTest, AStopDuringTheEndPauseDoesNotReachTheNextSearch)
{
    m_Params.m_fnPause = [this](uint32_t) {
        m_Params.m_StopEvent.Set();
        m_Params.m_StartEvent.Set();
    };
    Launch(1, 10);
    m_Params.m_StartEvent.Set();
    ASSERT_TRUE(WaitFor(m_Params.m_DoneEvent));
    EXPECT_EQ(m_Window.m_Log.back(), "FinishSearch");

    m_Params.m_fnPause = [](uint32_t) {};
    m_Window.m_Log.clear();
    ResetRecordSearchEvents(m_Params);
    EXPECT_FALSE(m_Params.m_StopEvent.TryWait());
    Launch(1, 10);
    m_Params.m_StartEvent.Set();
    ASSERT_TRUE(WaitFor(m_Params.m_DoneEvent));
    ASSERT_FALSE(m_Window.m_Log.empty());
    EXPECT_EQ(m_Window.m_Log.front(), "M 1 1");
    EXPECT_EQ(m_Window.m_Log.back(), "FinishSearch");
    EXPECT_EQ(m_Params.m_nCurrent.load(), 9);
}

TEST_F(RecordSearchThreadTest, StopEndsARunningSearch)
{
    m_Params.m_fnTicks = nullptr;  // the real tick counter
    Launch(1, MAX_INT);
    m_Params.m_StartEvent.Set();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (m_Params.m_nCurrent.load() < 20000 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_Params.m_StopEvent.Set();
    ASSERT_TRUE(WaitFor(m_Params.m_DoneEvent));
    EXPECT_GE(m_Params.m_nCurrent.load(), 20000);
    EXPECT_TRUE(m_Pauses.empty());
    ASSERT_FALSE(m_Window.m_Log.empty());
    EXPECT_NE(m_Window.m_Log.back(), "FinishSearch");
}

TEST(AutoResetEvent, ASuccessfulTestTakesTheSignal)
{
    CAutoResetEvent event;
    EXPECT_FALSE(event.TryWait());
    event.Set();
    event.Set();
    EXPECT_TRUE(event.TryWait());
    EXPECT_FALSE(event.TryWait());
    event.Set();
    event.Reset();
    EXPECT_FALSE(event.TryWait());
}

TEST(AutoResetEvent, WaitReturnsWhenAnotherThreadSets)
{
    CAutoResetEvent event;
    std::thread setter([&event] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        event.Set();
    });
    EXPECT_TRUE(event.Wait());
    setter.join();
    EXPECT_FALSE(event.TryWait());
}
}  // namespace
