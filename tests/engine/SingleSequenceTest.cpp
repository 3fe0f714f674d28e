/*
 * Tests the single-sequence record, which keeps one walk's values as limb tables together with its
 * start, count, maximum and the step where that maximum first appears. Each test uses the
 * fixture's heap-held instance, calls Compute and checks the stored values against the known
 * sequences and against stepping CWideNumber by hand. A refused start is checked by snapshotting
 * every observable field before and after the call. A failed Compute must therefore leave the
 * object exactly as it was, whether it was still empty or held an earlier result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "KnownSequences.h"
#include "engine/SingleSequence.h"

namespace {

// Everything a reader of the record can see, to prove a refusal changed nothing.
struct CSnapshot {
    int64_t nStart;
    int32_t nCount;
    int32_t nMaxStep;
    CWideNumber max;
    // The tables are copied into vectors so that the defaulted equality compares them element by
    // element.
    std::vector<int64_t> steps, lows, mids, highs;

    explicit CSnapshot(const CSingleSequence& s)
        : nStart(s.Start())
        , nCount(s.Count())
        , nMaxStep(s.MaxStep())
        , max(s.Max())
        , steps(s.StepIndices().begin(), s.StepIndices().end())
        , lows(s.LowLimbs().begin(), s.LowLimbs().end())
        , mids(s.MidLimbs().begin(), s.MidLimbs().end())
        , highs(s.HighLimbs().begin(), s.HighLimbs().end())
    {}
    // Compares member by member, so a change in any scalar or in any table entry makes two
    // snapshots differ.
    bool operator==(const CSnapshot&) const = default;
};

class SingleSequenceTest : public ::testing::Test {
protected:
    // 128 KB of tables: kept off the stack.
    std::unique_ptr<CSingleSequence> m_pSequence = std::make_unique<CSingleSequence>();
};

TEST_F(SingleSequenceTest, StartsEmpty)
{
    EXPECT_FALSE(m_pSequence->IsComputed());
    EXPECT_EQ(m_pSequence->Start(), 1);
    // Before any Compute the count is -1 while Start already reads 1, so the count, not the start,
    // marks the empty state.
    EXPECT_EQ(m_pSequence->Count(), -1);
    EXPECT_EQ(m_pSequence->MaxStep(), 0);
    EXPECT_EQ(m_pSequence->Max(), CWideNumber{});
    EXPECT_TRUE(m_pSequence->LowLimbs().empty());
}

TEST_F(SingleSequenceTest, RecordsEveryValueLengthAndMaximum)
{
    for (const SKnownSequence& c : KNOWN_SEQUENCES) {
        SCOPED_TRACE(c.nStart);
        ASSERT_EQ(m_pSequence->Compute(c.nStart), ESequenceResult::Ok);
        const CSingleSequence& s = *m_pSequence;
        EXPECT_TRUE(s.IsComputed());
        EXPECT_EQ(s.Start(), c.nStart);
        // Count includes the start value, so it is one more than the step count: 8 gives 8, 4, 2,
        // 1, length 3 and count 4.
        EXPECT_EQ(s.Count(), c.nLength + 1);
        EXPECT_EQ(s.Length(), c.nLength);
        EXPECT_EQ(Text(s.Max()), c.pszMax);
        EXPECT_EQ(s.MaxStep(), c.nMaxStep);
        EXPECT_EQ(s.ValueAt(0), CWideNumber::FromInt64(c.nStart));
        EXPECT_TRUE(s.ValueAt(s.Count() - 1).IsOne());
        EXPECT_EQ(s.ValueAt(s.MaxStep()), s.Max());
        ASSERT_EQ(s.StepIndices().size(), static_cast<std::size_t>(c.nLength + 1));
        // Step indices must run 0, 1, 2, …, and each stored value must follow from the previous
        // one by 3x + 1 or halving done with CWideNumber itself.
        for (int32_t i = 0; i + 1 < s.Count(); ++i) {
            ASSERT_EQ(s.StepIndices()[i], i);
            CWideNumber next = s.ValueAt(i);
            next.IsOdd() ? next.TripleAddOne() : next.Halve();
            ASSERT_EQ(s.ValueAt(i + 1), next) << "step " << i + 1;
        }
        // Values before MaxStep must be strictly below the maximum and later ones at most equal,
        // so MaxStep is the first step that reaches it.
        for (int32_t i = 0; i < s.Count(); ++i) {
            const int nCompare = CWideNumber::Compare(s.ValueAt(i), s.Max());
            ASSERT_TRUE(i < s.MaxStep() ? nCompare < 0 : nCompare <= 0) << "step " << i;
        }
    }
}

TEST_F(SingleSequenceTest, FirstStepOfEighteenNinesCarriesIntoTheMiddleLimb)
{
    ASSERT_EQ(m_pSequence->Compute(NINES_18), ESequenceResult::Ok);
    // NINES_18 is odd, and 3·(10^18 − 1) + 1 = 3·10^18 − 2, which splits into a mid limb of 2 and
    // a low limb of 10^18 − 2.
    EXPECT_EQ(m_pSequence->MidLimbs()[1], 2);
    EXPECT_EQ(m_pSequence->LowLimbs()[1], NINES_18 - 1);
    EXPECT_EQ(m_pSequence->Max(), (CWideNumber{783'760'070'800'781'248, 2955, 0}));
}

TEST_F(SingleSequenceTest, LowLimbOneAboveTenToTheEighteenIsNotTheEnd)
{
    // The start 10^18 + 1 has a low limb of 1, so the end test must look at every limb and not
    // stop after the first step.
    ASSERT_EQ(m_pSequence->Compute(WIDE_BASE + 1), ESequenceResult::Ok);
    EXPECT_GT(m_pSequence->Count(), 2);
    EXPECT_TRUE(m_pSequence->ValueAt(m_pSequence->Count() - 1).IsOne());
}

TEST_F(SingleSequenceTest, ShorterSequenceReplacesALongerOne)
{
    ASSERT_EQ(m_pSequence->Compute(27), ESequenceResult::Ok);
    // Computing 8 after 27 must shrink the tables to 8's four values and reset the maximum to the
    // start, at step 0.
    ASSERT_EQ(m_pSequence->Compute(8), ESequenceResult::Ok);
    EXPECT_EQ(m_pSequence->Count(), 4);
    EXPECT_EQ(m_pSequence->LowLimbs().size(), 4u);
    EXPECT_EQ(m_pSequence->Max(), CWideNumber::FromInt64(8));
    EXPECT_EQ(m_pSequence->MaxStep(), 0);
}

// A too long sequence cannot come from a 64-bit start (the longest are about
// 2000 values); the step limit that refuses it is tested on the walk itself.
TEST_F(SingleSequenceTest, StartBelowOneIsRefusedAndChangesNothing)
{
    const CSnapshot empty(*m_pSequence);
    EXPECT_EQ(m_pSequence->Compute(0), ESequenceResult::StartBelowOne);
    EXPECT_EQ(CSnapshot(*m_pSequence), empty);

    ASSERT_EQ(m_pSequence->Compute(27), ESequenceResult::Ok);
    const CSnapshot computed(*m_pSequence);
    // INT64_MIN is included because negating it would overflow.
    for (const int64_t nStart : {int64_t{0}, int64_t{-1}, int64_t{-5}, std::numeric_limits<int64_t>::min()}) {
        EXPECT_EQ(m_pSequence->Compute(nStart), ESequenceResult::StartBelowOne) << nStart;
        EXPECT_EQ(CSnapshot(*m_pSequence), computed) << nStart;
    }
}
}  // namespace
