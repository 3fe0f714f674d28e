// The engine's entry points fed the numbers nobody should pass: below one,
// the ends of the 64-bit range, Last below First. Each is refused or
// computed exactly; none may crash, hang or give another number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ProgressLog.h"
#include "engine/PathStatistics.h"
#include "engine/RecordSearch.h"
#include "engine/SingleSequence.h"

namespace {
// The ends of the 64-bit range, fed to every entry point below. MAX_INT is odd, so its first step,
// 3 * MAX_INT + 1, already exceeds 2^64.
constexpr int64_t MIN_INT = std::numeric_limits<int64_t>::min();
constexpr int64_t MAX_INT = std::numeric_limits<int64_t>::max();

using Wide = unsigned __int128;

// The value a wide number stands for, from its three limbs.
Wide ToWide(const CWideNumber& value)
{
    // Limbs are base-WIDE_BASE digits, High the most significant. For example, Mid 2955 and Low
    // 783760070800781248 give 2955783760070800781248 with the base of 10^18 that the
    // path-statistics test's split of that maximum implies.
    const Wide base = static_cast<Wide>(WIDE_BASE);
    return static_cast<Wide>(value.m_High) * base * base + static_cast<Wide>(value.m_Mid) * base
           + static_cast<Wide>(value.m_Low);
}

// Length and maximum of the sequence of nStart in 128-bit arithmetic, which
// holds every value of the sequences of 64-bit starts used here.
struct SReference {
    // Steps taken until the walk reaches one, so a start of 1 has length 0.
    int64_t nLength = 0;
    // The largest value seen, the start included: for 3 it is 16.
    Wide max = 0;
};

// Called only for starts the engine accepted. A start of 0 would stay 0 when halved, and the loop
// would never reach one. Example: 3 goes 10, 5, 16, 8, 4, 2, 1, which gives length 7 and maximum
// 16.
SReference WalkReference(int64_t nStart)
{
    SReference reference;
    Wide value = static_cast<Wide>(nStart);
    reference.max = value;
    while (value != 1) {
        // Odd values go to 3n + 1 and even ones are halved.
        value = (value & 1) != 0 ? 3 * value + 1 : value / 2;
        reference.max = value > reference.max ? value : reference.max;
        ++reference.nLength;
    }
    return reference;
}
}  // namespace

// Starts below one, the most negative included, must be refused and leave no computed sequence.
// The others, up to MAX_INT, must agree with the 128-bit walk in start, first value, length and
// maximum.
TEST(HostileSingleSequence, StartsAreRefusedOrWalkedExactly)
{
    struct SCase {
        int64_t nStart;
        ESequenceResult eResult;
    };
    for (const SCase& c :
         {SCase{MIN_INT, ESequenceResult::StartBelowOne}, SCase{-1, ESequenceResult::StartBelowOne},
          SCase{0, ESequenceResult::StartBelowOne}, SCase{1, ESequenceResult::Ok},
          SCase{999999999999999999, ESequenceResult::Ok}, SCase{1000000000000000000, ESequenceResult::Ok},
          SCase{MAX_INT - 1, ESequenceResult::Ok}, SCase{MAX_INT, ESequenceResult::Ok}}) {
        // A fresh sequence per case, so IsComputed reflects this start alone and not one computed
        // before.
        auto pSequence = std::make_unique<CSingleSequence>();
        ASSERT_EQ(c.eResult, pSequence->Compute(c.nStart)) << c.nStart;
        if (c.eResult != ESequenceResult::Ok) {
            EXPECT_FALSE(pSequence->IsComputed()) << c.nStart;
            continue;
        }
        const SReference reference = WalkReference(c.nStart);
        EXPECT_EQ(c.nStart, pSequence->Start());
        EXPECT_EQ(static_cast<Wide>(c.nStart), ToWide(pSequence->ValueAt(0))) << c.nStart;
        EXPECT_EQ(reference.nLength, pSequence->Length()) << c.nStart;
        EXPECT_TRUE(reference.max == ToWide(pSequence->Max())) << c.nStart;
        // Values are indexed from 0 to Length, so index Length holds the last value, which must be
        // one.
        EXPECT_TRUE(pSequence->ValueAt(pSequence->Length()).IsOne()) << c.nStart;
    }
}

TEST(HostilePathStatistics, RangesAreRefusedOrComputedWithinTheTables)
{
    struct SCase {
        int64_t nFirst;
        int64_t nLast;
        ERangeResult eResult;
        int64_t nEntries;  // when taken
    };
    // A first below one wins over width, so MIN_INT..MAX_INT, whose width overflows, reports
    // FirstBelowOne. A width of PATHS_MAX_RANGE + 1 is too wide even when it ends at MAX_INT.
    // First above Last is accepted with no entries.
    const SCase cases[] = {
        {MIN_INT, MAX_INT, ERangeResult::FirstBelowOne, 0},
        {MIN_INT, MIN_INT, ERangeResult::FirstBelowOne, 0},
        {0, 5, ERangeResult::FirstBelowOne, 0},
        {-5, -1, ERangeResult::FirstBelowOne, 0},
        {1, MAX_INT, ERangeResult::RangeTooWide, 0},
        {1, 1 + PATHS_MAX_RANGE + 1, ERangeResult::RangeTooWide, 0},
        {MAX_INT - PATHS_MAX_RANGE - 1, MAX_INT, ERangeResult::RangeTooWide, 0},
        {MAX_INT - 2, MAX_INT, ERangeResult::Ok, 3},
        {MAX_INT, MAX_INT, ERangeResult::Ok, 1},
        {5, 1, ERangeResult::Ok, 0},
        {MAX_INT, 1, ERangeResult::Ok, 0},
        {MAX_INT, MIN_INT, ERangeResult::Ok, 0},
        {1, MIN_INT, ERangeResult::Ok, 0},
    };
    // One object serves every case in turn, so each accepted range must replace the entries of the
    // range before. EntryCount and the table sums would show any leftovers.
    auto pStatistics = std::make_unique<CPathStatistics>();
    for (const SCase& c : cases) {
        CProgressLog progress;
        ASSERT_EQ(c.eResult, pStatistics->Compute(c.nFirst, c.nLast, &progress)) << c.nFirst << ".." << c.nLast;
        if (c.eResult != ERangeResult::Ok) {
            EXPECT_TRUE(progress.m_Ends.empty()) << "a refused range reports nothing";
            continue;
        }
        ASSERT_EQ(c.nEntries, pStatistics->EntryCount()) << c.nFirst << ".." << c.nLast;
        EXPECT_EQ(c.nFirst, pStatistics->First());
        EXPECT_EQ(c.nLast, pStatistics->Last());
        // These ranges hold at most three entries, so the single position reported is the entry
        // count. An empty range reports none.
        const std::vector<int64_t> counts = c.nEntries > 0 ? std::vector<int64_t>{c.nEntries} : std::vector<int64_t>{};
        EXPECT_EQ(counts, progress.m_Positions) << "a block or none: the count of entries at its end";
        for (int64_t i = 0; i < c.nEntries; ++i) {
            // c.nFirst + i stays at or below MAX_INT, because entries exist only within ranges
            // that end there.
            const SReference reference = WalkReference(c.nFirst + i);
            EXPECT_EQ(c.nFirst + i, pStatistics->StartAt(i));
            EXPECT_EQ(reference.nLength, pStatistics->LengthAt(i));
            EXPECT_TRUE(reference.max == ToWide(pStatistics->MaximumAt(i))) << c.nFirst + i;
        }
        int64_t nCounted = 0;
        // Tables are built without a progress log. The counts of each table must add up to the
        // number of entries.
        for (const CLengthFrequency& row : pStatistics->LengthFrequencies(nullptr))
            nCounted += row.m_nCount;
        EXPECT_EQ(c.nEntries, nCounted) << "every entry counted once, none beyond";
        nCounted = 0;
        for (const CMaximumFrequency& row : pStatistics->MaximumFrequencies(nullptr))
            nCounted += row.m_nCount;
        EXPECT_EQ(c.nEntries, nCounted);
    }
}

TEST(HostileRecordSearch, ProgressStepOfTheWidestAndInvertedRanges)
{
    struct SCase {
        int64_t nFirst;
        int64_t nLast;
        int64_t nStep;
    };
    // The step is capped at SEARCH_MAX_PROGRESS_STEP for the widest spans, whose widths overflow
    // 64 bits. A span of 150 gives 1, and MAX_INT alone or an inverted range gives 0.
    for (const SCase& c : {SCase{MIN_INT, MAX_INT, SEARCH_MAX_PROGRESS_STEP}, SCase{MAX_INT, MIN_INT, 0},
                           SCase{1, MAX_INT, SEARCH_MAX_PROGRESS_STEP}, SCase{MAX_INT - 150, MAX_INT, 1},
                           SCase{MAX_INT, MAX_INT, 0}, SCase{5, 1, 0}})
        EXPECT_EQ(c.nStep, RecordSearchProgressStep(c.nFirst, c.nLast)) << c.nFirst << ".." << c.nLast;
}

TEST(HostileRecordSearch, RangesEndAndTestExactlyTheirNumbers)
{
    struct SCase {
        int64_t nFirst;
        int64_t nLast;
        int64_t nLastTested;  // 0: none
    };
    // Ranges starting below one still run: MIN_INT..3 ends with m_nCurrent at 2, and 0..2 ends
    // with it at 1. The ranges -5..1, MAX_INT..MAX_INT and inverted ones leave it at 0.
    const SCase cases[] = {
        {MIN_INT, 3, 2},       {0, 2, 1},  {MAX_INT - 3, MAX_INT, MAX_INT - 1},
        {MAX_INT, MAX_INT, 0}, {10, 5, 0}, {MAX_INT, MIN_INT, 0},
        {MIN_INT, MIN_INT, 0}, {-5, 1, 0},
    };
    for (const SCase& c : cases) {
        RecordSearchParams params;
        params.m_nFirst = c.nFirst;
        params.m_nLast = c.nLast;
        int nPauses = 0;
        // The pause callback ignores its argument and only counts calls. Every case expects
        // exactly one.
        params.m_fnPause = [&nPauses](uint32_t) { ++nPauses; };
        EXPECT_EQ(1, RunRecordSearch(params)) << c.nFirst << ".." << c.nLast;
        EXPECT_EQ(c.nLastTested, params.m_nCurrent.load()) << c.nFirst << ".." << c.nLast;
        EXPECT_EQ(1, nPauses);
    }
}

TEST(HostileWideNumber, TextsOfTheLargestValuesAreWholeAndInTheBuffer)
{
    struct SCase {
        CWideNumber value;
        std::string text;
    };
    const std::string nines(18, '9');
    // The largest three-limb value is the 19 digits of MAX_INT followed by two limbs of 18 nines,
    // 55 digits that must fit with the terminator.
    const SCase cases[] = {
        {CWideNumber::FromInt64(MAX_INT), "9223372036854775807"},
        {CWideNumber::FromInt64(1000000000000000000), "1000000000000000000"},
        {CWideNumber{WIDE_BASE - 1, WIDE_BASE - 1, MAX_INT}, "9223372036854775807" + nines + nines},
    };
    for (const SCase& c : cases) {
        char szText[NUMBER_TEXT_SIZE];
        c.value.ToText(szText);
        EXPECT_EQ(c.text, szText);
    }
}

TEST(HostileWideNumber, GroupingKeepsTheRightmostDigitsOfTooLongTexts)
{
    // Digit counts from none through 85, the most that are kept, to 86 and 200, which lose their
    // leftmost digits.
    for (const std::size_t nDigits :
         {std::size_t{0}, std::size_t{18}, std::size_t{19}, std::size_t{85}, std::size_t{86}, std::size_t{200}}) {
        std::string digits;
        // Cycling 0 to 9 lets the kept digits be matched against the tail of the input.
        for (std::size_t k = 0; k < nDigits; ++k)
            digits += static_cast<char>('0' + k % 10);
        char szGrouped[NUMBER_TEXT_SIZE];
        GroupDigits(szGrouped, digits.c_str());
        // strnlen stops at the buffer's end, so a missing terminator fails the assertion instead
        // of being read past.
        const std::size_t nLength = strnlen(szGrouped, NUMBER_TEXT_SIZE);
        ASSERT_LT(nLength, NUMBER_TEXT_SIZE) << nDigits << " digits: the text ends inside the buffer";
        std::string kept(szGrouped);
        // Dropping the separators leaves only the digits that grouping kept.
        std::erase(kept, '.');
        EXPECT_EQ(digits.substr(digits.size() - kept.size()), kept) << nDigits << " digits";
        EXPECT_EQ(std::min<std::size_t>(nDigits, 85), kept.size()) << nDigits << " digits";
    }
}
