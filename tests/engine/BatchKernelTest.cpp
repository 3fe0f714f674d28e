#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ReferenceCheck.h"
#include "engine/BatchKernel.h"
#include "engine/BatchKernelAvx512.h"
#include "engine/BatchKernelScalar.h"
#include "engine/SequenceBlock.h"
#include "engine/SequenceKernel.h"

namespace {

// What no kernel writes, so a summary left out shows.
const CSequenceSummary UNWRITTEN{-1, -1, CWideNumber{-1, -1, -1}, false};

// The block's starts are nStride apart: block.nFirst + i * nStride.
template <typename FSummarizeBlock>
void ExpectBlockLikePlainLoop(const SStartBlock& block, FSummarizeBlock fnSummarizeBlock, int64_t nStride = 1)
{
    std::vector<CSequenceSummary> summaries(static_cast<std::size_t>(block.nCount), UNWRITTEN);
    fnSummarizeBlock(block.nFirst, std::span<CSequenceSummary>(summaries), nStride);
    for (int64_t i = 0; i < block.nCount; ++i)
        ASSERT_TRUE(SameAsPlainLoop(summaries[static_cast<std::size_t>(i)], block.nFirst + i * nStride));
}

class BatchKernel : public testing::TestWithParam<EBatchKernel> {
protected:
    void SetUp() override
    {
        if (GetParam() == EBatchKernel::AVX512 && !IsAvx512Available())
            GTEST_SKIP() << "this processor has no AVX-512";
    }

    void ExpectBlock(const SStartBlock& block, int64_t nStride = 1) const
    {
        ExpectBlockLikePlainLoop(
            block,
            [this](int64_t nFirst, std::span<CSequenceSummary> summaries, int64_t nStrideOf) {
                SummarizeBlockWith(GetParam(), nFirst, summaries, nStrideOf);
            },
            nStride);
    }
};

TEST_P(BatchKernel, MatchesThePlainLoop)
{
    for (const SStartBlock& block : CheckedBlocks()) {
        SCOPED_TRACE("block from " + std::to_string(block.nFirst));
        ExpectBlock(block);
    }
}

// Blocks that fill the lanes unevenly: fewer starts than lanes, one more
// than a group or all groups, and blocks ending at the last start.
TEST_P(BatchKernel, BlocksOfAnySize)
{
    const int64_t sizes[] = {1, 2, 7, 8, 9, 15, 16, 17, 31, 33, 100};
    for (const int64_t nCount : sizes) {
        for (const int64_t nFirst : {int64_t{1}, int64_t{27}, int64_t{1'000'000'000}, MAX_START - nCount + 1}) {
            SCOPED_TRACE("block of " + std::to_string(nCount) + " from " + std::to_string(nFirst));
            ExpectBlock({nFirst, nCount});
        }
    }
}

// Odd starts alone (stride 2), as the record search takes them, and a wider
// stride; the last block ends at the last start.
TEST_P(BatchKernel, StartsAStrideApart)
{
    for (const int64_t nStride : {int64_t{2}, int64_t{3}}) {
        for (const int64_t nFirst : {int64_t{1}, int64_t{27}, int64_t{1'000'000'001}, MAX_START - 2 * 99 * nStride}) {
            SCOPED_TRACE("stride " + std::to_string(nStride) + " from " + std::to_string(nFirst));
            ExpectBlock({nFirst, 199}, nStride);
        }
    }
}

// Starts as a list, as a sieve leaves them: gaps of any size, out of order,
// repeated, lists of fewer starts than lanes and more than all groups, and
// the last start; a summary beyond the list is not written.
TEST_P(BatchKernel, StartsFromAList)
{
    const std::vector<std::vector<int64_t>> lists = {
        {27},
        {1, 2, 3, 4, 5, 6, 7, 8, 9},
        {1'000'000'000'003, 27, 97, 97, 1, MAX_START, 1'000'000'000'001, 8, 871, 77'031, 16, 3, 5},
        [] {
            std::vector<int64_t> starts;
            for (int64_t n = 1'000'000'007; starts.size() < 100; n += 5 + static_cast<int64_t>(starts.size() % 7))
                starts.push_back(n);
            return starts;
        }(),
    };
    for (const std::vector<int64_t>& starts : lists) {
        SCOPED_TRACE("a list of " + std::to_string(starts.size()));
        std::vector<CSequenceSummary> summaries(starts.size() + 1, UNWRITTEN);
        SummarizeStartsWith(GetParam(), starts, summaries);
        for (std::size_t i = 0; i < starts.size(); ++i)
            ASSERT_TRUE(SameAsPlainLoop(summaries[i], starts[i]));
        EXPECT_EQ(summaries.back().m_nLength, UNWRITTEN.m_nLength);
    }
}

TEST_P(BatchKernel, EmptyBlockWritesNothing)
{
    SummarizeBlockWith(GetParam(), 1, std::span<CSequenceSummary>());
}

INSTANTIATE_TEST_SUITE_P(Kernels, BatchKernel, testing::Values(EBatchKernel::SCALAR, EBatchKernel::AVX512),
                         [](const testing::TestParamInfo<EBatchKernel>& info) {
                             return info.param == EBatchKernel::AVX512 ? "Avx512" : "Scalar";
                         });

TEST(SequenceBlock, UsesAKernelThatMatchesThePlainLoop)
{
    ExpectBlockLikePlainLoop({1'000'000'000'000 - 50, 100}, SummarizeBlock);
}

// With a low 64-bit limit many walks leave their slot or lane to be finished
// by the scalar kernel, at different times and next to walks that go on.
TEST(BatchKernelScalar, SlotsHandedToTheScalarKernel)
{
    ExpectBlockLikePlainLoop({1, 5000}, SummarizeBlockScalar<CSequenceKernel<1000, 100'000>>);
    ExpectBlockLikePlainLoop({1, 5000}, SummarizeBlockScalar<CSequenceKernel<3, 3>>);
}

#ifdef TESSALINE_AVX512_KERNEL
TEST(BatchKernelAvx512, LanesHandedToTheScalarKernel)
{
    if (!IsAvx512Available())
        GTEST_SKIP() << "this processor has no AVX-512";
    ExpectBlockLikePlainLoop({1, 5000}, SummarizeBlockAvx512<CSequenceKernel<1000, 100'000>>);
    ExpectBlockLikePlainLoop({1, 5000}, SummarizeBlockAvx512<CSequenceKernel<3, 3>>);
}
#endif
}  // namespace
