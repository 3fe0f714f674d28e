/*
 * Tests the three-limb base-10^18 number and its text helpers. Hand-made cases pin down carries in
 * TripleAddOne, the half-base borrow in Halve, limb splitting, comparison, zero padding and dot
 * grouping, including in-place grouping and truncation to the buffer. A randomized test then
 * checks the same operations against unsigned __int128 arithmetic on values below 2^120. The seed
 * is printed so that a failing run can be repeated.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "KnownSequences.h"
#include "engine/WideNumber.h"

namespace {

std::string Grouped(const std::string& digits)
{
    // GroupDigits writes into a caller buffer of NUMBER_TEXT_SIZE characters.
    char szText[NUMBER_TEXT_SIZE];
    GroupDigits(szText, digits.c_str());
    return szText;
}

struct CStepCase {
    const char* pszName;
    CWideNumber before;
    CWideNumber after;
};

TEST(WideNumber, TripleAddOneCarries)
{
    // In the ripple case the low limb gives 3·(10^18 − 1) + 1 = 3·10^18 − 2, which carries 2. The
    // mid limb then becomes 3·333…333 + 2 = 10^18 + 1, which leaves 1 and carries 1 into the high
    // limb.
    const CStepCase cases[] = {
        {"low only", {5, 0, 0}, {16, 0, 0}},
        {"carry 2 into mid", {NINES_18, 0, 0}, {NINES_18 - 1, 2, 0}},
        {"carry ripples to high", {NINES_18, 333'333'333'333'333'333, 0}, {NINES_18 - 1, 1, 1}},
        {"high tripled", {1, 0, 7}, {4, 0, 21}},
    };
    for (const CStepCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CWideNumber value = c.before;
        value.TripleAddOne();
        EXPECT_EQ(value, c.after);
    }
}

TEST(WideNumber, HalveBorrowsHalfBaseFromOddUpperLimbs)
{
    // An odd upper limb passes half the base down. 5·10^36 + 3·10^18 + 2 halves to a high limb of
    // 2, a mid limb of 5·10^17 + 1 and a low limb of 5·10^17 + 1.
    const CStepCase cases[] = {
        {"low only", {16, 0, 0}, {8, 0, 0}},
        {"10^18", {0, 1, 0}, {WIDE_HALF_BASE, 0, 0}},
        {"10^36 with zero mid", {0, 0, 1}, {0, WIDE_HALF_BASE, 0}},
        {"all odd uppers", {2, 3, 5}, {WIDE_HALF_BASE + 1, WIDE_HALF_BASE + 1, 2}},
    };
    for (const CStepCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CWideNumber value = c.before;
        value.Halve();
        EXPECT_EQ(value, c.after);
    }
}

TEST(WideNumber, FromInt64SplitsAtTenToTheEighteen)
{
    EXPECT_EQ(CWideNumber::FromInt64(NINES_18), (CWideNumber{NINES_18, 0, 0}));
    EXPECT_EQ(CWideNumber::FromInt64(WIDE_BASE), (CWideNumber{0, 1, 0}));
    // INT64_MAX is 9'223'372'036'854'775'807, so its mid limb is 9 and its low limb holds the last
    // 18 digits.
    EXPECT_EQ(CWideNumber::FromInt64(std::numeric_limits<int64_t>::max()),
              (CWideNumber{223'372'036'854'775'807, 9, 0}));
}

TEST(WideNumber, IsOneTestsAllLimbs)
{
    EXPECT_TRUE((CWideNumber{1, 0, 0}).IsOne());
    EXPECT_FALSE((CWideNumber{1, 1, 0}).IsOne());
    EXPECT_FALSE((CWideNumber{1, 0, 1}).IsOne());
    EXPECT_FALSE((CWideNumber{0, 0, 0}).IsOne());
}

TEST(WideNumber, CompareIsLexicographicFromTheHighLimb)
{
    const CWideNumber tenTo18{0, 1, 0};
    const CWideNumber belowTenTo18{NINES_18, 0, 0};
    EXPECT_GT(CWideNumber::Compare(tenTo18, belowTenTo18), 0);
    EXPECT_LT(CWideNumber::Compare(belowTenTo18, tenTo18), 0);
    EXPECT_EQ(CWideNumber::Compare(tenTo18, tenTo18), 0);
    // 10^36 must beat the largest value that fits in two limbs.
    EXPECT_GT(CWideNumber::Compare({0, 0, 1}, {NINES_18, NINES_18, 0}), 0);
}

TEST(WideNumber, ToTextPadsLowerLimbsTo18Digits)
{
    // Only the high limb is printed without padding; lower limbs keep their leading zeros, and
    // zero prints as "0".
    EXPECT_EQ(Text({0, 0, 0}), "0");
    EXPECT_EQ(Text({5, 1, 0}), "1000000000000000005");
    EXPECT_EQ(Text({NINES_18 - 1, 2, 0}), "2999999999999999998");
    EXPECT_EQ(Text({0, 0, 1}), "1" + std::string(36, '0'));
    const int64_t nMaxInt = std::numeric_limits<int64_t>::max();
    // The high limb may hold any int64, so the longest text is 19 + 36 = 55 digits, the length
    // used in the buffer test below.
    EXPECT_EQ(Text({NINES_18, NINES_18, nMaxInt}), std::to_string(nMaxInt) + std::string(36, '9'));
}

TEST(GroupDigits, PutsADotAfterEverySixDigitsFromTheRight)
{
    const struct {
        const char* pszInput;
        const char* pszOutput;
    } cases[] = {
        {"", ""},
        {"7", "7"},
        {"999999", "999999"},
        {"1000000", "1.000000"},
        {"123456789012345678", "123456.789012.345678"},
        {"1234567890123456789", "1.234567.890123.456789"},
        {"2955783760070800781248", "2955.783760.070800.781248"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Grouped(c.pszInput), c.pszOutput) << c.pszInput;
}

TEST(WriteGroupedText, GroupsWideValuesAndMachineIntegersAlike)
{
    const struct {
        CWideNumber value;
        // The integer overload is checked only where a value fits in int64.
        int64_t nNumber;  // the same value where it fits, else -1
        const char* pszGrouped;
    } cases[] = {
        {CWideNumber::FromInt64(1), 1, "1"},
        {CWideNumber::FromInt64(837799), 837799, "837799"},
        {CWideNumber::FromInt64(1000000), 1000000, "1.000000"},
        {CWideNumber::FromInt64(999999999999999999), 999999999999999999, "999999.999999.999999"},
        {CWideNumber{0, 1, 0}, -1, "1.000000.000000.000000"},
        {CWideNumber{WIDE_BASE - 1, WIDE_BASE - 1, WIDE_BASE - 1}, -1,
         "999999.999999.999999.999999.999999.999999.999999.999999.999999"},
    };
    for (const auto& c : cases) {
        char szText[NUMBER_TEXT_SIZE];
        WriteGroupedText(szText, c.value);
        EXPECT_STREQ(szText, c.pszGrouped);
        if (c.nNumber < 0)
            continue;
        WriteGroupedText(szText, c.nNumber);
        EXPECT_STREQ(szText, c.pszGrouped);
    }
}

TEST(GroupDigits, WorksInPlaceAndNeverOverrunsTheBuffer)
{
    char szText[NUMBER_TEXT_SIZE] = "1234567";
    // Source and destination are the same buffer, so grouping must work from the right end without
    // overwriting unread digits.
    GroupDigits(szText, szText);
    EXPECT_STREQ(szText, "1.234567");

    const std::string longest(55, '9');  // the longest ToText
    // 55 digits get one dot per full group of six below the top, 54 / 6 = 9 dots, 64 characters in
    // all.
    EXPECT_EQ(Grouped(longest).size(), 55u + 54u / 6u);

    // 150 digits do not fit. The output must be cut to the buffer, still end on a digit and must
    // not begin with a dot.
    const std::string tooLong(150, '1');
    const std::string grouped = Grouped(tooLong);
    EXPECT_LE(grouped.size(), NUMBER_TEXT_SIZE - 1);
    EXPECT_EQ(grouped.back(), '1');
    EXPECT_NE(grouped.front(), '.');
}

// Cross-check against 128-bit arithmetic on values below 2^120.
using u128 = unsigned __int128;
constexpr u128 BASE = static_cast<u128>(WIDE_BASE);

// Values below 2^120 (about 1.3·10^36) keep the high limb at most 1, yet still exercise all three
// limbs.
CWideNumber FromU128(u128 v)
{
    return CWideNumber{static_cast<int64_t>(v % BASE), static_cast<int64_t>(v / BASE % BASE),
                       static_cast<int64_t>(v / BASE / BASE)};
}

u128 ToU128(const CWideNumber& value)
{
    // Inverse of FromU128, evaluated limb by limb from the top. 3a + 1 stays below 2^122, so
    // nothing wraps.
    return (static_cast<u128>(value.m_High) * BASE + static_cast<u128>(value.m_Mid)) * BASE
           + static_cast<u128>(value.m_Low);
}

std::string U128Text(u128 v)
{
    std::string text;
    // Builds digits from the low end; do-while makes zero give "0".
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    return text;
}

// Random bit lengths, so that one- and two-limb values come up as often as
// three-limb ones.
u128 RandomBelow2To120(std::mt19937_64& random)
{
    // A bit length from 1 to 120 is chosen first, so small values are drawn as often as large
    // ones.
    const int nBits = static_cast<int>(random() % 120) + 1;
    const u128 v = (static_cast<u128>(random()) << 64) | random();
    return v & ((static_cast<u128>(1) << nBits) - 1);
}

TEST(WideNumber, MatchesOneHundredTwentyEightBitArithmetic)
{
    // The seed comes from random_device and is shown through SCOPED_TRACE so a failure can be
    // replayed.
    const uint64_t nSeed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(nSeed));
    std::mt19937_64 random(nSeed);
    for (int i = 0; i < 20000; ++i) {
        const u128 a = RandomBelow2To120(random);
        // Every fourth b is a, a + 1 or a + 2, so equal and adjacent values reach Compare.
        const u128 b = (i % 4 == 0) ? a + (random() % 3) : RandomBelow2To120(random);
        ASSERT_EQ(Text(FromU128(a)), U128Text(a));

        CWideNumber tripled = FromU128(a);
        tripled.TripleAddOne();
        ASSERT_EQ(ToU128(tripled), 3 * a + 1) << U128Text(a);
        // The limbs must also equal the normalised split, with each lower limb below 10^18, not
        // just the same total.
        ASSERT_EQ(tripled, FromU128(3 * a + 1)) << "limbs not normalised for " << U128Text(a);

        // Clearing the low bit gives an even value, so Halve is tested only where halving is
        // exact.
        CWideNumber halved = FromU128(a & ~static_cast<u128>(1));
        halved.Halve();
        ASSERT_EQ(halved, FromU128((a & ~static_cast<u128>(1)) / 2)) << U128Text(a);

        const int nExpected = a < b ? -1 : (a > b ? 1 : 0);
        const int nCompare = CWideNumber::Compare(FromU128(a), FromU128(b));
        // Compare may return any sign-carrying int, so it is reduced to -1, 0 or 1 first.
        ASSERT_EQ((nCompare > 0) - (nCompare < 0), nExpected) << U128Text(a) << " vs " << U128Text(b);
    }
}
}  // namespace
