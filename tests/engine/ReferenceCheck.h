// The plain loop as the oracle of the stepper and kernel tests: a summary
// compared with its result, and the blocks of start numbers checked.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "KnownSequences.h"
#include "engine/ReferenceSequence.h"
#include "engine/SequenceStepper.h"

inline testing::AssertionResult SameSummary(const CSequenceSummary& actual, const CSequenceSummary& expected)
{
    if (actual.m_nLength == expected.m_nLength && actual.m_Max == expected.m_Max
        && actual.m_nMaxStep == expected.m_nMaxStep && actual.m_bComplete == expected.m_bComplete)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "length " << actual.m_nLength << " (plain " << expected.m_nLength
                                       << "), maximum " << Text(actual.m_Max) << " (plain " << Text(expected.m_Max)
                                       << "), step " << actual.m_nMaxStep << " (plain " << expected.m_nMaxStep
                                       << "), complete " << actual.m_bComplete;
}

inline testing::AssertionResult SameAsPlainLoop(const CSequenceSummary& actual, int64_t nStart)
{
    return SameSummary(actual, ReferenceSummarizeSequence(nStart)) << " for start " << nStart;
}

inline constexpr int64_t MAX_START = std::numeric_limits<int64_t>::max();

struct SStartBlock {
    int64_t nFirst;
    int64_t nCount;
};

// Blocks near 1, around every power of two, near 10^6, 10^9, 10^12 and
// 10^17, and the last starts below 2^63 (where many maxima pass 2^64).
inline std::vector<SStartBlock> CheckedBlocks()
{
    std::vector<SStartBlock> blocks = {
        {1, 3000},
        {1'000'000 - 500, 1000},
        {1'000'000'000 - 500, 1000},
        {1'000'000'000'000 - 250, 500},
        {100'000'000'000'000'000 - 100, 200},
        {MAX_START - 299, 300},
    };
    for (int nPower = 4; nPower <= 62; ++nPower)
        blocks.push_back({(int64_t{1} << nPower) - 8, 17});
    return blocks;
}
