#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/DescentRule.h"
#include "engine/LengthDescentRule.h"
#include "engine/PredecessorRule.h"
#include "engine/ReferenceSequence.h"
#include "engine/ResidueSieve.h"
#include "engine/SieveBounds.h"

namespace {
// The plain loop's length and maximum.
int64_t Length(int64_t nStart)
{
    return ReferenceSummarizeSequence(nStart).m_nLength;
}

CWideNumber Maximum(int64_t nStart)
{
    return ReferenceSummarizeSequence(nStart).m_Max;
}

TEST(PredecessorRuleTest, WitnessesOfSmallStarts)
{
    const struct {
        int64_t nStart;
        int64_t nWitness;
    } cases[] = {
        {1, 0},   {2, 0},                       // 2 = 2 (mod 3), but its m = 1 ends before 2
        {3, 0},   {4, 3},                       // 4 = 4 (mod 9): 3, 10, 5, 16, 8, 4
        {5, 3},   {7, 0},                       // 5: 3, 10, 5
        {8, 5},   {11, 7},                      // 8: 5, 16, 8
        {13, 11}, {22, 19}, {25, 0}, {31, 27},  // 22: 19, 58, 29, 88, 44, 22
    };
    for (const auto& c : cases)
        EXPECT_EQ(PredecessorWitness(c.nStart), c.nWitness) << c.nStart;
}

// Every witness takes two (mod 3) or five (mod 9) steps more than its start
// and reaches at least its maximum, by the plain loop; and the start is
// ruled out only when the witness lies in the range.
TEST(PredecessorRuleTest, WitnessesAgreeWithThePlainLoop)
{
    for (int64_t n = 1; n < 3000; ++n) {
        const int64_t nWitness = PredecessorWitness(n);
        if (nWitness == 0)
            continue;
        ASSERT_LT(nWitness, n);
        ASSERT_EQ(Length(nWitness), Length(n) + (n % 3 == 2 ? 2 : 5)) << n;
        ASSERT_GE(CWideNumber::Compare(Maximum(nWitness), Maximum(n)), 0) << n;
        EXPECT_TRUE(PredecessorRulesOut(n, nWitness)) << n;
        EXPECT_FALSE(PredecessorRulesOut(n, nWitness + 1)) << n;  // witness below FIRST
    }
    // At the top of the starts: 3m + 1 = 2n and 9m + 5 = 8n, without overflow.
    __extension__ typedef unsigned __int128 UWide;
    const int64_t nTop3 = std::numeric_limits<int64_t>::max() - 2;  // 2 (mod 3)
    EXPECT_EQ(3 * static_cast<UWide>(PredecessorWitness(nTop3)) + 1, 2 * static_cast<UWide>(nTop3));
    const int64_t nTop9 = nTop3 - (nTop3 % 9) - 5;  // 4 (mod 9)
    EXPECT_EQ(9 * static_cast<UWide>(PredecessorWitness(nTop9)) + 5, 8 * static_cast<UWide>(nTop9));
}

// The smallest sieve (k = 3): 8j + 5 joins 8j + 4 after three shortcut
// steps (both reach 3j + 2), so residue 5 has witness distance 1; 1, 3 and
// 7 have none. Below 2^k the rule does not hold (5 is longer than 4) and
// gives nothing; a witness below FIRST rules nothing out.
TEST(ResidueSieveTest, TheSmallestSieve)
{
    const CResidueSieve sieve(3);
    const struct {
        int64_t nStart;
        int64_t nDistance;
    } cases[] = {{1, 0}, {3, 0}, {5, 0}, {7, 0}, {9, 0}, {11, 0}, {13, 1}, {15, 0}, {21, 1}, {8'000'005, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(sieve.WitnessDistance(c.nStart), c.nDistance) << c.nStart;
    EXPECT_GT(Length(5), Length(4));
    EXPECT_TRUE(sieve.RulesOutLength(13, 12));
    EXPECT_FALSE(sieve.RulesOutLength(13, 13));  // witness 12 below FIRST
    EXPECT_EQ(sieve.SurvivingShare(), 0.75);
}

// For sieves of several sizes, every start from 2^k to 2^(k + 2) that the
// sieve gives a witness has the witness's length by the plain loop, and the
// witness is the nearest smaller start of equal length that the classes
// pair it with.
TEST(ResidueSieveTest, WitnessesHaveTheSameLength)
{
    for (const int nBits : {3, 5, 8, 11}) {
        SCOPED_TRACE(std::to_string(nBits) + " bits");
        const CResidueSieve sieve(nBits);
        const int64_t nModulus = int64_t{1} << nBits;
        int64_t nRuledOut = 0;
        for (int64_t n = nModulus + 1; n < 4 * nModulus; n += 2) {
            const int64_t nDistance = sieve.WitnessDistance(n);
            ASSERT_LT(nDistance, nModulus);
            if (nDistance == 0)
                continue;
            ++nRuledOut;
            ASSERT_EQ(Length(n - nDistance), Length(n)) << n;
            EXPECT_TRUE(sieve.RulesOutLength(n, n - nDistance));
            EXPECT_FALSE(sieve.RulesOutLength(n, n - nDistance + 1));
        }
        EXPECT_GT(nRuledOut, 0);
    }
    EXPECT_THROW(CResidueSieve(0), std::invalid_argument);
    EXPECT_THROW(CResidueSieve(CResidueSieve::MAX_BITS + 1), std::invalid_argument);
}

// The maximum rule against the plain loop: whenever it says a start sets no
// maximum record, its maximum is at most the larger of the bound and the
// maxima of FIRST .. n - 1. Ranges whose FIRST lies below, between and
// above where the walks fall, and bounds from below the start to far above.
TEST(DescentRuleTest, NoMaximumRecordWhereTheRuleSaysSo)
{
    std::vector<CWideNumber> maxima(2001);
    for (int64_t n = 1; n <= 2000; ++n)
        maxima[static_cast<std::size_t>(n)] = Maximum(n);
    int64_t nRuledOut = 0;
    for (int64_t n = 1; n <= 2000; ++n) {
        for (const int64_t nFirst : {int64_t{1}, n / 4 + 1, n / 2 + 1, 3 * n / 4 + 1, n}) {
            CWideNumber best;
            for (int64_t m = nFirst; m < n; ++m)
                best = std::max(
                    best, maxima[static_cast<std::size_t>(m)],
                    [](const CWideNumber& a, const CWideNumber& b) { return CWideNumber::Compare(a, b) < 0; });
            for (const uint64_t nBound : {uint64_t{0}, static_cast<uint64_t>(n), uint64_t{9232}, uint64_t{1} << 40}) {
                if (MayBeMaximumRecord(n, nFirst, nBound))
                    continue;
                ++nRuledOut;
                const CWideNumber bound = CWideNumber::FromInt64(static_cast<int64_t>(nBound));
                ASSERT_TRUE(CWideNumber::Compare(maxima[static_cast<std::size_t>(n)], bound) <= 0
                            || CWideNumber::Compare(maxima[static_cast<std::size_t>(n)], best) <= 0)
                    << n << " from " << nFirst << " under " << nBound;
            }
        }
    }
    EXPECT_GT(nRuledOut, 0);
}

// The edges, by hand: 7 goes 7, 22, 11, 34, 17, 52, 26, 13, 40, 20, 10, 5.
TEST(DescentRuleTest, WalksUntilAValueInTheRange)
{
    const struct {
        int64_t nStart;
        int64_t nFirst;
        uint64_t nBound;
        bool bMay;
    } cases[] = {
        {7, 1, 52, false},                        // falls to 5 in the range, peak 52 not above the bound
        {7, 1, 51, true},                         // the peak beats the bound
        {7, 6, 52, false},                        // 5 lies below FIRST: on to 1, whose maximum is 52 all the same
        {7, 6, 51, true},                         //
        {27, 1, 9231, true},                      // 27's peak 9232 comes before it falls below 27
        {27, 1, 9232, false}, {2, 1, 100, true},  // the smallest starts are always walked
        {9, 1, 8, true},                          // a bound below the start itself
    };
    for (const auto& c : cases)
        EXPECT_EQ(MayBeMaximumRecord(c.nStart, c.nFirst, c.nBound), c.bMay) << c.nStart << " from " << c.nFirst;
}

// The length records of FIRST .. nBelow - 1 by the plain loop.
std::vector<CLengthDescentBounds::SRecord> LengthRecords(int64_t nFirst, int64_t nBelow)
{
    std::vector<CLengthDescentBounds::SRecord> records;
    for (int64_t n = nFirst; n < nBelow; ++n)
        if (records.empty() || Length(n) > records.back().m_nLength)
            records.push_back({n, Length(n)});
    return records;
}

// The length rule against the plain loop: whenever it says an odd start
// from K on sets no length record, its length is at most the longest of
// FIRST .. K - 1. FIRST from 1 to where most walks fall below it, K just
// past FIRST and far from it.
TEST(LengthDescentRuleTest, NoLengthRecordWhereTheRuleSaysSo)
{
    for (const int64_t nFirst : {int64_t{1}, int64_t{100}, int64_t{1000}, int64_t{3001}}) {
        for (const int64_t nKnownBelow : {nFirst + 50, 2 * nFirst + 500}) {
            const auto records = LengthRecords(nFirst, nKnownBelow);
            const CLengthDescentBounds bounds(records);
            int64_t nRuledOut = 0;
            for (int64_t n = nKnownBelow | 1; n < nKnownBelow + 3000; n += 2) {
                if (MayBeLengthRecord(n, bounds))
                    continue;
                ++nRuledOut;
                ASSERT_LE(Length(n), records.back().m_nLength)
                    << n << " from " << nFirst << ", known to " << nKnownBelow;
            }
            EXPECT_GT(nRuledOut, 0) << nFirst << ", known to " << nKnownBelow;
        }
    }
}

// By hand. The records from 1 below 10: 1 (0 steps), 2 (1), 3 (7), 6 (8),
// 7 (16), 9 (19); from 10 below 20: 10 (6), 11 (14), 14 (17), 18 (20).
TEST(LengthDescentRuleTest, WalksUntilTheKnownRecordsDecide)
{
    const auto fromOne = LengthRecords(1, 10);
    const auto fromTen = LengthRecords(10, 20);
    const struct {
        const std::vector<CLengthDescentBounds::SRecord>* pRecords;
        int64_t nStart;
        bool bMay;
    } cases[] = {
        {&fromOne, 11, false},  // 5 after 9 steps, and 9 + P(5) = 9 + 7 <= 19
        {&fromOne, 27, true},   // 111 steps, far beyond every bound: walked to 1
        {&fromTen, 21, false},  // 1 after 7 steps lies below FIRST: the walk's own length 7 decides
        {&fromTen, 23, false},  // 5 after 10 steps lies below FIRST: on to 1, 15 steps
        {&fromTen, 27, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MayBeLengthRecord(c.nStart, CLengthDescentBounds(*c.pRecords)), c.bMay) << c.nStart;
    const CLengthDescentBounds bounds(fromOne);
    EXPECT_EQ(bounds.Longest(), 19);
    EXPECT_TRUE(bounds.RulesOut(8, 3));    // below 9, the first record longer than 19 - 3
    EXPECT_FALSE(bounds.RulesOut(9, 3));   // 9 itself is that record
    EXPECT_TRUE(bounds.RulesOut(6, 4));    // below 7, the first record longer than 15
    EXPECT_FALSE(bounds.RulesOut(1, 20));  // beyond the bounds: nothing lies below the first start
}

// The bound taken from a running maximum record is never above it.
TEST(SieveBoundsTest, LowerBoundOfAWideMaximum)
{
    EXPECT_EQ(UInt64Below(CWideNumber{}), 0u);
    EXPECT_EQ(UInt64Below(CWideNumber{5, 18, 0}), 18'000'000'000'000'000'005u);
    EXPECT_EQ(UInt64Below(CWideNumber{446'744'073'709'551'615, 18, 0}), UINT64_MAX);
    EXPECT_EQ(UInt64Below(CWideNumber{446'744'073'709'551'616, 18, 0}), UINT64_MAX);
    EXPECT_EQ(UInt64Below(CWideNumber{0, 0, 1}), UINT64_MAX);
}
}  // namespace
