#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "KnownSequences.h"
#include "ReferenceCheck.h"
#include "engine/ReferenceSequence.h"
#include "engine/SequenceStepper.h"

namespace {

// The kernel (SummarizeSequence) and the stepper's own walk both match the
// plain loop.
void ExpectSameAsReference(int64_t nStart)
{
    ASSERT_TRUE(SameAsPlainLoop(SummarizeSequence(nStart), nStart));
    ASSERT_TRUE(SameAsPlainLoop(WalkSequence(nStart, NO_STEP_LIMIT, [](int64_t, const CWideNumber&) {}), nStart));
}

TEST(SequenceStepper, KnownSequences)
{
    for (const SKnownSequence& c : KNOWN_SEQUENCES) {
        const CSequenceSummary summary = SummarizeSequence(c.nStart);
        EXPECT_EQ(summary.m_nLength, c.nLength) << c.nStart;
        EXPECT_EQ(Text(summary.m_Max), c.pszMax) << c.nStart;
        EXPECT_EQ(summary.m_nMaxStep, c.nMaxStep) << c.nStart;
    }
}

TEST(SequenceStepper, SummariesMatchThePlainLoop)
{
    for (int64_t n = 1; n <= 20000; ++n)
        ExpectSameAsReference(n);
    for (int64_t n = WIDE_BASE - 1000; n <= WIDE_BASE + 1000; ++n)
        ExpectSameAsReference(n);
    const int64_t nMaxInt = std::numeric_limits<int64_t>::max();
    for (int64_t n = nMaxInt - 100; n < nMaxInt; ++n)
        ExpectSameAsReference(n);
    ExpectSameAsReference(nMaxInt);

    const uint64_t nSeed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(nSeed));
    std::mt19937_64 random(nSeed);
    for (int i = 0; i < 3000; ++i)
        ExpectSameAsReference(static_cast<int64_t>(random() >> 1) | 1);
}

// Values beyond the 64-bit starts, where the high-limb flag comes into play,
// stepped side by side with the plain operations.
TEST(SequenceStepper, StepsMatchThePlainOperationsOnWideValues)
{
    const CWideNumber starts[] = {
        {0, 0, 1},                               // 10^36: halving fills a zero mid limb
        {0, 0, 2},                               // mid limb stays 0 while high is set
        {1, 0, 1},                               // odd, low limb 1 above 10^36
        {NINES_18, 333'333'333'333'333'333, 0},  // tripling ripples into the high limb
        {1, 1, 0},                               // low limb 1 is not the end
        {7, NINES_18, 123'456'789},
    };
    for (const CWideNumber& start : starts) {
        SCOPED_TRACE(Text(start));
        CSequenceStepper stepper(start);
        CWideNumber plain = start;
        for (int nStep = 1; nStep <= 2000 && !plain.IsOne(); ++nStep) {
            ASSERT_FALSE(stepper.IsOne());
            const bool bOdd = plain.IsOdd();
            if (bOdd)
                plain.TripleAddOne();
            else
                plain.Halve();
            ASSERT_EQ(stepper.Step(), bOdd);
            ASSERT_EQ(stepper.Value(), plain) << "step " << nStep;
        }
    }
}

TEST(SequenceStepper, WalkStopsAtTheStepLimit)
{
    int64_t nVisited = 0;
    const auto count = [&nVisited](int64_t, const CWideNumber&) { ++nVisited; };
    const CSequenceSummary cut = WalkSequence(27, 110, count);
    EXPECT_FALSE(cut.m_bComplete);
    EXPECT_EQ(cut.m_nLength, 110);
    EXPECT_EQ(nVisited, 110);

    const CSequenceSummary whole = WalkSequence(27, 111, count);
    EXPECT_TRUE(whole.m_bComplete);
    EXPECT_EQ(whole.m_nLength, 111);
}
}  // namespace
