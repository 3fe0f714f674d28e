#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "ProgressLog.h"
#include "engine/ProgressThrottle.h"

namespace {
using namespace std::chrono_literals;

// A log that also keeps when each position arrived.
class CTimedProgressLog : public CProgressLog {
public:
    void SetProgressEnd(int64_t nEnd) override
    {
        CProgressLog::SetProgressEnd(nEnd);
        m_Times.push_back(CProgressThrottle::CClock::now());
    }
    void SetProgressPos(int64_t nPos) override
    {
        CProgressLog::SetProgressPos(nPos);
        m_Times.push_back(CProgressThrottle::CClock::now());
    }

    std::vector<CProgressThrottle::CClock::time_point> m_Times;  // the end's first
};

TEST(ProgressThrottle, WithoutAnIntervalEveryNewPositionPassesAndNoneTwice)
{
    CProgressLog log;
    CProgressThrottle throttle(&log, 0ms);
    throttle.AnnounceEnd(99);
    for (int64_t nPos : {0, 0, 5, 5, 7})
        throttle.Offer(nPos);
    throttle.Finish();
    EXPECT_EQ(log.m_Ends, (std::vector<int64_t>{99}));
    EXPECT_EQ(log.m_Positions, (std::vector<int64_t>{0, 5, 7}));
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
    const auto giveUp = CProgressThrottle::CClock::now() + 10s;
    int64_t nPos = 0;
    while (log.m_Positions.size() < 4 && CProgressThrottle::CClock::now() < giveUp)
        throttle.Offer(++nPos);
    ASSERT_EQ(log.m_Positions.size(), 4u);
    for (std::size_t i = 1; i < log.m_Times.size(); ++i)
        EXPECT_GE(log.m_Times[i] - log.m_Times[i - 1], INTERVAL) << i;
}
}  // namespace
