#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "ProgressLog.h"
#include "engine/ProgressThrottle.h"

namespace {
using namespace std::chrono_literals;

// A log that also keeps when each call began and ended, and can take its
// time over each position.
class CTimedProgressLog : public CProgressLog {
public:
    using CClock = CProgressThrottle::CClock;

    void SetProgressEnd(int64_t nEnd) override
    {
        CProgressLog::SetProgressEnd(nEnd);
        m_Calls.push_back({CClock::now(), CClock::now()});
    }
    void SetProgressPos(int64_t nPos) override
    {
        const CClock::time_point begin = CClock::now();
        CProgressLog::SetProgressPos(nPos);
        std::this_thread::sleep_for(m_Delay);
        m_Calls.push_back({begin, CClock::now()});
    }

    struct SCall {
        CClock::time_point begin, end;
    };
    std::vector<SCall> m_Calls;  // the end's first
    CClock::duration m_Delay{};
};

// Offers positions until nReports have been reported (or far too long has
// passed).
void OfferUntilReported(CProgressThrottle& throttle, const CProgressLog& log, std::size_t nReports)
{
    const auto giveUp = CProgressThrottle::CClock::now() + 10s;
    int64_t nPos = 0;
    while (log.m_Positions.size() < nReports && CProgressThrottle::CClock::now() < giveUp)
        throttle.Offer(++nPos);
    ASSERT_EQ(log.m_Positions.size(), nReports);
}

TEST(ProgressThrottle, APositionIsReportedOnce)
{
    CProgressLog log;
    CProgressThrottle throttle(&log, 0ms);
    throttle.AnnounceEnd(99);
    throttle.Offer(5);
    throttle.Offer(5);
    throttle.Finish();
    EXPECT_EQ(log.m_Ends, (std::vector<int64_t>{99}));
    EXPECT_EQ(log.m_Positions, (std::vector<int64_t>{5}));
}

TEST(ProgressThrottle, WithinTheIntervalOnlyTheLastPositionIsFinished)
{
    const struct {
        std::vector<int64_t> offers;
        std::vector<int64_t> reports;
    } cases[] = {
        {{}, {}},
        {{3}, {3}},
        {{1, 2, 3, 1000}, {1000}},
    };
    for (const auto& c : cases) {
        CProgressLog log;
        CProgressThrottle throttle(&log, 1h);
        throttle.AnnounceEnd(1000);
        for (int64_t nPos : c.offers)
            throttle.Offer(nPos);
        EXPECT_TRUE(log.m_Positions.empty());
        throttle.Finish();
        EXPECT_EQ(log.m_Positions, c.reports);
    }
}

// Long work offering all the time: the bar moves, and never sooner than an
// interval after its previous report or the announcement.
TEST(ProgressThrottle, ReportsOfLongWorkAreAnIntervalApart)
{
    constexpr auto INTERVAL = 5ms;
    CTimedProgressLog log;
    CProgressThrottle throttle(&log, INTERVAL);
    throttle.AnnounceEnd(1);
    OfferUntilReported(throttle, log, 4);
    for (std::size_t i = 1; i < log.m_Calls.size(); ++i)
        EXPECT_GE(log.m_Calls[i].begin - log.m_Calls[i - 1].end, INTERVAL) << i;
}

// A receiver that takes its time gets proportionally fewer reports.
TEST(ProgressThrottle, ASlowReceiverWaitsItsShareAfterEachReport)
{
    CTimedProgressLog log;
    log.m_Delay = 2ms;
    CProgressThrottle throttle(&log, 0ms);
    throttle.AnnounceEnd(1);
    OfferUntilReported(throttle, log, 3);
    for (std::size_t i = 2; i < log.m_Calls.size(); ++i) {
        const auto took = log.m_Calls[i - 1].end - log.m_Calls[i - 1].begin;
        EXPECT_GE(log.m_Calls[i].begin - log.m_Calls[i - 1].end, took * PROGRESS_RECEIVER_SHARE) << i;
    }
}
}  // namespace
