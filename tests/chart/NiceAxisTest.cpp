/*
 * Tests two functions that round a value up for the top of a chart axis. NiceAxisMaximum picks the
 * first entry of a fixed table that is at least the value, and gives 0 past its last entry,
 * 5·10^15. NiceScaleMaximum carries the same table on in the pattern 1, 2.5, 5, 10 per decade up
 * to 10^38, and gives 0 beyond. A third test holds the two equal below the table's end. The
 * parameterised suites print only the input value, so a failing row is named by it.
 */
#include "chart/NiceAxis.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

struct CNiceCase {
    std::int64_t nValue;
    std::int64_t nExpected;
};

// Found by gtest through argument-dependent lookup in this namespace, so a failing row is shown by
// its input rather than as raw bytes.
void PrintTo(const CNiceCase& c, std::ostream* os)
{
    *os << c.nValue;
}

class NiceAxisMaximumTest : public ::testing::TestWithParam<CNiceCase> {};

TEST_P(NiceAxisMaximumTest, GivesFirstEntryAtLeastTheValue)
{
    EXPECT_EQ(NiceAxisMaximum(GetParam().nValue), GetParam().nExpected);
}

// Everything at or below 10, zero and negatives included, gives 10. Gaps in the table decide the
// rest: 52 gives 100, so nothing lies between 52 and 99. The last entry, 5·10^15, maps to itself;
// one more, or the largest int64, gives 0.
INSTANTIATE_TEST_SUITE_P(Table, NiceAxisMaximumTest,
                         ::testing::Values(CNiceCase{1, 10}, CNiceCase{10, 10}, CNiceCase{11, 20}, CNiceCase{0, 10},
                                           CNiceCase{-7, 10}, CNiceCase{19, 20}, CNiceCase{52, 100},
                                           CNiceCase{112, 150}, CNiceCase{351, 400}, CNiceCase{9232, 10000},
                                           CNiceCase{250504, 500000},
                                           // no entry between 20000000 and 50000000
                                           CNiceCase{21933016, 50000000}, CNiceCase{1000000001, 2500000000},
                                           CNiceCase{5000000000000000, 5000000000000000},
                                           CNiceCase{5000000000000001, 0},
                                           CNiceCase{std::numeric_limits<std::int64_t>::max(), 0}));

struct SNiceScaleCase {
    CChartNumber nValue;
    CChartNumber nExpected;
};

// The value goes through gtest's own printer rather than straight into the stream.
void PrintTo(const SNiceScaleCase& c, std::ostream* os)
{
    *os << ::testing::PrintToString(c.nValue);
}

// A CChartNumber, not an int64, so products such as E18 * E18 are worked out in the wide type.
constexpr CChartNumber E18 = 1000000000000000000;

class NiceScaleMaximumTest : public ::testing::TestWithParam<SNiceScaleCase> {};

TEST_P(NiceScaleMaximumTest, ExtendsTheTableBeyondItsEnd)
{
    EXPECT_EQ(NiceScaleMaximum(GetParam().nValue), GetParam().nExpected);
}

// Past 5·10^15 each decade steps 1, 2.5, 5, 10. For example, 10^18 + 1 gives 2.5·10^18, and
// 2.5·10^18 + 1 gives 5·10^18. The top is E18 * E18 * 100, which is 10^38; anything above it gives
// 0.
INSTANTIATE_TEST_SUITE_P(
    Table, NiceScaleMaximumTest,
    ::testing::Values(
        SNiceScaleCase{5000000000000001, 10000000000000000}, SNiceScaleCase{10000000000000000, 10000000000000000},
        SNiceScaleCase{10000000000000001, 25000000000000000}, SNiceScaleCase{30000000000000000, 50000000000000000},
        SNiceScaleCase{99999999999999999, 100000000000000000}, SNiceScaleCase{300000000000000000, 500000000000000000},
        SNiceScaleCase{999999999999999999, E18}, SNiceScaleCase{E18, E18},
        // beyond 10^18 in the same pattern, up to 10^38
        SNiceScaleCase{E18 + 1, E18 * 5 / 2}, SNiceScaleCase{E18 * 5 / 2 + 1, E18 * 5},
        SNiceScaleCase{E18 * 5 + 1, E18 * 10}, SNiceScaleCase{E18 * E18 - 1, E18* E18},
        SNiceScaleCase{E18 * E18, E18* E18}, SNiceScaleCase{E18 * E18 + 1, E18* E18 * 5 / 2},
        SNiceScaleCase{E18 * E18 * 30, E18* E18 * 50}, SNiceScaleCase{E18 * E18 * 50 + 1, E18* E18 * 100},
        SNiceScaleCase{E18 * E18 * 100, E18* E18 * 100}, SNiceScaleCase{E18 * E18 * 100 + 1, 0},
        SNiceScaleCase{std::numeric_limits<CChartNumber>::max(), 0}));

TEST(NiceScaleMaximum, KeepsTheTableRuleUpToItsEnd)
{
    // Covers a negative value, values inside the table and both sides of its last entry, 5·10^15.
    for (std::int64_t nValue : {std::int64_t{-1}, std::int64_t{1}, std::int64_t{11}, std::int64_t{9232},
                                std::int64_t{21933016}, std::int64_t{4999999999999999}, std::int64_t{5000000000000000}})
        EXPECT_EQ(NiceScaleMaximum(nValue), NiceAxisMaximum(nValue)) << nValue;
}

}  // namespace
