#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/SearchPace.h"

namespace {

struct SSampleCase {
    uint64_t nMs;
    int64_t nCurrent;
};

CSearchPace PaceOf(int64_t nFirst, int64_t nLast, const std::vector<SSampleCase>& samples)
{
    CSearchPace pace(nFirst, nLast);
    for (const SSampleCase& s : samples)
        pace.AddSample(s.nMs, s.nCurrent);
    return pace;
}

// The integral of max(ln n, 1), checked against values worked out apart
// from the code (n ln n - n + e above e, n below it).
TEST(SearchPace, WorkIsTheIntegralOfTheLogWeight)
{
    const struct {
        int64_t nFrom, nTo;
        long double expected;
    } cases[] = {
        {0, 2, 2.0L},                 // weight 1 below e
        {0, 3, 3.0141186944633743L},  // across e
        {2, 4, 2.2634592729386077L},
        {1000, 1100, 695.61672568297105L},
        {5, 5, 0.0L},    // empty
        {9, 4, 0.0L},    // backwards
        {-10, 2, 2.0L},  // nothing below 0
        // At the top of the range the closed form still resolves 1000 starts.
        {1000000000000000000 - 1000, 1000000000000000000, 41446.531673892822L},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(static_cast<double>(CSearchPace::Work(c.nFrom, c.nTo)), static_cast<double>(c.expected),
                    1e-9 * static_cast<double>(c.expected) + 1e-12)
            << c.nFrom << " .. " << c.nTo;
}

// No estimate without progress; none for an empty range; 0 left once done.
TEST(SearchPace, NoProgressEmptyAndFinishedRanges)
{
    const struct {
        const char* pszName;
        int64_t nFirst, nLast;
        std::vector<SSampleCase> samples;
        std::optional<double> rate, left;
    } cases[] = {
        {"no sample", 1, 1000, {}, std::nullopt, std::nullopt},
        {"not moved", 1, 1000, {{1000, 1}, {2000, 1}}, std::nullopt, std::nullopt},
        {"no time", 1, 1000, {{0, 50}}, std::nullopt, std::nullopt},
        {"empty range", 7, 7, {{1000, 7}}, std::nullopt, std::nullopt},
        {"finished", 0, 1000, {{2000, 1000}}, 500.0, 0.0},
        {"past the end", 0, 1000, {{2000, 5000}}, 500.0, 0.0},
        {"backwards ignored", 0, 1000, {{1000, 400}, {2000, 300}, {500, 900}}, 400.0, std::nullopt},
    };
    for (const auto& c : cases) {
        const CSearchPace pace = PaceOf(c.nFirst, c.nLast, c.samples);
        EXPECT_EQ(pace.Rate(), c.rate) << c.pszName;
        if (c.left.has_value())
            EXPECT_EQ(pace.SecondsLeft(), c.left) << c.pszName;
        else if (c.rate.has_value())
            EXPECT_TRUE(pace.SecondsLeft().has_value()) << c.pszName;
        else
            EXPECT_FALSE(pace.SecondsLeft().has_value()) << c.pszName;
    }
}

// 100 numbers a second through [1000, 2000): the rate is 100, and the time
// left is the work of [1100, 2000) over that of [1000, 1100) times 1 s, a
// little more than the 9 s a straight line gives, as later starts weigh more.
TEST(SearchPace, ConstantRateOnASmallRange)
{
    const CSearchPace pace = PaceOf(1000, 2000, {{500, 1050}, {1000, 1100}});
    ASSERT_TRUE(pace.Rate().has_value());
    EXPECT_DOUBLE_EQ(*pace.Rate(), 100.0);
    EXPECT_DOUBLE_EQ(*pace.AverageRate(), 100.0);
    ASSERT_TRUE(pace.SecondsLeft().has_value());
    EXPECT_NEAR(*pace.SecondsLeft(), 9.4857306772498565, 1e-9);
}

// Half of [1, 10^12) done in 1000 s: the second half weighs more, so it
// takes longer than the first at the same rate of work (by ln 10^12 against
// ln 5 * 10^11, about 5.3 % here).
TEST(SearchPace, SecondHalfOfALargeRangeTakesLonger)
{
    const CSearchPace pace = PaceOf(1, 1000000000000, {{1000000, 500000000000}});
    ASSERT_TRUE(pace.SecondsLeft().has_value());
    EXPECT_NEAR(*pace.SecondsLeft(), 1053.446722910698, 1e-6);
    EXPECT_GT(*pace.SecondsLeft(), 1000.0);
}

// The rate follows the last RATE_WINDOW_MS: after a change of speed it
// shows the new one once the window has passed, while the average lags.
TEST(SearchPace, RateFollowsTheRecentWindow)
{
    CSearchPace pace(0, 1000000000);
    int64_t nCurrent = 0;
    for (uint64_t nMs = 1000; nMs <= 10000; nMs += 1000) {
        nCurrent += 100;
        pace.AddSample(nMs, nCurrent);
    }
    EXPECT_DOUBLE_EQ(*pace.Rate(), 100.0);
    for (uint64_t nMs = 11000; nMs <= 11000 + CSearchPace::RATE_WINDOW_MS; nMs += 1000) {
        nCurrent += 300;
        pace.AddSample(nMs, nCurrent);
    }
    EXPECT_DOUBLE_EQ(*pace.Rate(), 300.0);
    EXPECT_LT(*pace.AverageRate(), 200.0);
    // Half-way through a window the old and the new speed share it.
    pace.AddSample(17000, nCurrent + 100);
    pace.AddSample(18000, nCurrent + 200);
    EXPECT_NEAR(*pace.Rate(), (3 * 300.0 + 2 * 100.0) / 5, 1e-9);
}

}  // namespace
