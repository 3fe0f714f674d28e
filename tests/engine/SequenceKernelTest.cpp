#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "KnownSequences.h"
#include "ReferenceCheck.h"
#include "engine/ReferenceSequence.h"
#include "engine/SequenceKernel.h"

namespace {

constexpr UInt128 TWO_TO_64 = UInt128{1} << 64;
constexpr UInt128 TEN_TO_18 = WIDE_BASE;
constexpr UInt128 TEN_TO_36 = TEN_TO_18 * TEN_TO_18;

template <typename TKernel>
void ExpectBlockLikePlainLoop(const SStartBlock& block)
{
    for (int64_t i = 0; i < block.nCount; ++i) {
        const int64_t nStart = block.nFirst + i;
        ASSERT_TRUE(SameAsPlainLoop(TKernel::Summarize(nStart), nStart));
    }
}

TEST(SequenceKernel, KnownSequences)
{
    for (const SKnownSequence& c : KNOWN_SEQUENCES) {
        const CSequenceSummary summary = CExactKernel::Summarize(c.nStart);
        EXPECT_EQ(summary.m_nLength, c.nLength) << c.nStart;
        EXPECT_EQ(Text(summary.m_Max), c.pszMax) << c.nStart;
        EXPECT_EQ(summary.m_nMaxStep, c.nMaxStep) << c.nStart;
        EXPECT_TRUE(summary.m_bComplete) << c.nStart;
    }
}

TEST(SequenceKernel, MatchesThePlainLoop)
{
    for (const SStartBlock& block : CheckedBlocks())
        ExpectBlockLikePlainLoop<CExactKernel>(block);

    const uint64_t nSeed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(nSeed));
    std::mt19937_64 random(nSeed);
    for (int i = 0; i < 3000; ++i) {
        const int64_t nStart = static_cast<int64_t>(random() >> 1) | 1;
        ASSERT_TRUE(SameAsPlainLoop(CExactKernel::Summarize(nStart), nStart));
    }
}

// Real starts below 2^63 whose maxima need the 128-bit path: many of the
// last starts, and a start whose maximum passes 10^36 (a high limb).
TEST(SequenceKernel, RealMaximaBeyond64Bits)
{
    const CWideNumber twoTo64 = WideFromUInt128(TWO_TO_64);
    int nAbove64 = 0;
    for (int64_t nStart = MAX_START - 299; nStart != MAX_START; ++nStart) {
        const CSequenceSummary summary = CExactKernel::Summarize(nStart);
        ASSERT_TRUE(SameAsPlainLoop(summary, nStart));
        nAbove64 += CWideNumber::Compare(summary.m_Max, twoTo64) > 0;
    }
    EXPECT_GT(nAbove64, 10);

    const int64_t nHighLimbStart = 1'980'976'057'694'848'447;
    const CSequenceSummary summary = CExactKernel::Summarize(nHighLimbStart);
    ASSERT_TRUE(SameAsPlainLoop(summary, nHighLimbStart));
    EXPECT_GT(summary.m_Max.m_High, 0);
}

// Lowered limits send small numbers down the wide paths: the 128-bit walk
// from 1001 on, the three-limb stepper above 100000 or at once, and the real
// 2^64 boundary straight into the stepper.
template <typename TKernel>
class SequenceKernelLimits : public testing::Test {};

using LoweredKernels
    = testing::Types<CSequenceKernel<1000>, CSequenceKernel<1000, 100'000>, CSequenceKernel<3, 3>,
                     CSequenceKernel<TRIPLE_LIMIT_64, TRIPLE_LIMIT_64>, CSequenceKernel<TRIPLE_LIMIT_64, TWO_TO_64>>;
TYPED_TEST_SUITE(SequenceKernelLimits, LoweredKernels);

TYPED_TEST(SequenceKernelLimits, MatchesThePlainLoop)
{
    ExpectBlockLikePlainLoop<TypeParam>({1, 5000});
    ExpectBlockLikePlainLoop<TypeParam>({1'000'000'000'000 - 50, 100});
    ExpectBlockLikePlainLoop<TypeParam>({MAX_START - 99, 100});
}

// Walks from odd values far above the starts, around 10^36 and around the
// largest value whose 3n + 1 fits 128 bits, where the stepper takes over.
TEST(SequenceKernel, WideValuesMatchThePlainLoop)
{
    // Starts far above 10^36 climb past what three limbs hold (about 9 * 10^54),
    // where the plain loop itself would overflow; the hand-over near the
    // 128-bit limit is checked with lowered limits instead.
    const UInt128 centres[] = {TEN_TO_36, 10 * TEN_TO_36};
    for (const UInt128 nCentre : centres) {
        for (UInt128 nValue = (nCentre - 40) | 1; nValue < nCentre + 40; nValue += 2) {
            const CWideNumber start = WideFromUInt128(nValue);
            SCOPED_TRACE(Text(start));
            const SKernelWalk walk{nValue, nValue, 0, 0};
            const CSequenceSummary plain = ReferenceSummarizeValue(start);
            ASSERT_TRUE(SameSummary(CExactKernel::Finish(walk), plain));
            ASSERT_TRUE(SameSummary(CSequenceKernel<1000, 1'000'000>::Finish(walk), plain));
        }
    }
}

TEST(SequenceKernel, WideFromMachineIntegers)
{
    struct SCase {
        UInt128 nValue;
        const char* pszText;
    };
    const SCase cases[] = {
        {1, "1"},
        {TEN_TO_18 - 1, "999999999999999999"},
        {TEN_TO_18, "1000000000000000000"},
        {UINT64_MAX, "18446744073709551615"},
        {TWO_TO_64, "18446744073709551616"},
        {TEN_TO_36 - 1, "999999999999999999999999999999999999"},
        {TEN_TO_36, "1000000000000000000000000000000000000"},
        {~UInt128{0}, "340282366920938463463374607431768211455"},
    };
    for (const SCase& c : cases) {
        const CWideNumber wide = WideFromUInt128(c.nValue);
        EXPECT_EQ(Text(wide), c.pszText);
        EXPECT_LT(wide.m_Low, WIDE_BASE);
        EXPECT_LT(wide.m_Mid, WIDE_BASE);
    }
}
}  // namespace
