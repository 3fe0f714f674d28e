#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/SequenceStepper.h"
#include "engine/WideNumber.h"

// The fast exact kernel under SummarizeSequence and SummarizeBlock. It walks
// a sequence from odd value to odd value in plain machine integers: 64 bits
// while 3n + 1 fits them, 128 bits where it would not, and the three-limb
// stepper only where even 128 bits could overflow. Its summaries are exactly
// those of the plain loop (ReferenceSummarizeSequence).

#ifndef __SIZEOF_INT128__
#error "The sequence kernel needs unsigned __int128 (GCC or Clang on a 64-bit target)"
#endif

__extension__ typedef unsigned __int128 UInt128;

// The largest values whose 3n + 1 still fits 64 and 128 bits.
inline constexpr uint64_t TRIPLE_LIMIT_64 = (UINT64_MAX - 1) / 3;
inline constexpr UInt128 TRIPLE_LIMIT_128 = (~UInt128{0} - 1) / 3;

// The three limbs of a machine integer. For 64 bits the divisions by the
// constant 10^18 become multiplications; only a maximum above 64 bits pays
// for the slow 128-bit division.
constexpr CWideNumber WideFromUInt64(uint64_t nValue)
{
    constexpr uint64_t BASE = WIDE_BASE;
    return CWideNumber{static_cast<int64_t>(nValue % BASE), static_cast<int64_t>(nValue / BASE), 0};
}

constexpr CWideNumber WideFromUInt128(UInt128 nValue)
{
    if (nValue <= UINT64_MAX)
        return WideFromUInt64(static_cast<uint64_t>(nValue));
    constexpr uint64_t BASE = WIDE_BASE;
    const UInt128 nAboveLow = nValue / BASE;  // below 2^128 / 10^18, so the high limb is below 10^3
    return CWideNumber{static_cast<int64_t>(nValue % BASE), static_cast<int64_t>(nAboveLow % BASE),
                       static_cast<int64_t>(nAboveLow / BASE)};
}

constexpr int CountTrailingZeros(uint64_t nValue)
{
    return std::countr_zero(nValue);
}

constexpr int CountTrailingZeros(UInt128 nValue)
{
    const uint64_t nLow = static_cast<uint64_t>(nValue);
    return nLow != 0 ? std::countr_zero(nLow) : 64 + std::countr_zero(static_cast<uint64_t>(nValue >> 64));
}

// What a walk has found so far: the steps taken, the largest value met and
// the step count right after the tripling that first reached it.
struct SKernelWalk {
    UInt128 m_nMax = 0;
    int64_t m_nLength = 0;
    int64_t m_nMaxStep = 0;
};

// The kernel for odd values up to LIMIT_64 in 64 bits and up to LIMIT_128 in
// 128 bits; above that the three-limb stepper finishes the sequence. The
// defaults are the true limits; tests lower them to reach the wide paths
// with small numbers.
template <uint64_t LIMIT_64_ = TRIPLE_LIMIT_64, UInt128 LIMIT_128_ = TRIPLE_LIMIT_128>
class CSequenceKernel {
public:
    static constexpr uint64_t LIMIT_64 = LIMIT_64_;
    static constexpr UInt128 LIMIT_128 = LIMIT_128_;
    static_assert(3 <= LIMIT_64 && LIMIT_64 <= TRIPLE_LIMIT_64, "3n + 1 must fit 64 bits up to LIMIT_64");
    static_assert(LIMIT_64 <= LIMIT_128 && LIMIT_128 <= TRIPLE_LIMIT_128, "3n + 1 must fit 128 bits up to LIMIT_128");

    // The summary of nStart (1 .. INT64_MAX). The halvings of an even start
    // are taken at once; none of them can raise the maximum, the start.
    static constexpr CSequenceSummary Summarize(int64_t nStart)
    {
        const uint64_t nValue = static_cast<uint64_t>(nStart);
        const int nZeros = std::countr_zero(nValue);
        return Finish(nValue >> nZeros, SKernelWalk{nValue, nZeros, 0});
    }

    // The summaries of nFirst, nFirst + 1, ... one start after the other: the
    // block kernel of processors without a wider one.
    static void SummarizeBlock(int64_t nFirst, std::span<CSequenceSummary> summaries)
    {
        for (std::size_t i = 0; i < summaries.size(); ++i)
            summaries[i] = Summarize(nFirst + static_cast<int64_t>(i));
    }

    // Finishes a walk that stands at the odd value nOdd.
    static constexpr CSequenceSummary Finish(UInt128 nOdd, SKernelWalk walk)
    {
        while (nOdd != 1) {
            if (nOdd <= LIMIT_64)
                nOdd = WalkWithin<uint64_t>(static_cast<uint64_t>(nOdd), 1, LIMIT_64, walk);
            else if (nOdd <= LIMIT_128)
                nOdd = WalkWithin<UInt128>(nOdd, LIMIT_64, LIMIT_128, walk);
            else
                return HandOver(nOdd, walk);
        }
        return CSequenceSummary{walk.m_nLength, walk.m_nMaxStep, WideFromUInt128(walk.m_nMax), true};
    }

private:
    // Odd to odd: 3n + 1 is one step and its nZeros halvings are nZeros more
    // (3n + 1 of an odd n is even, so there is at least one). Only a tripling
    // can raise the maximum, so comparing right after it, strictly greater,
    // finds the first step reaching it, as the plain loop does. Walks while
    // the odd value lies in nAbove < n <= nUpTo; returns the first that does
    // not (1 included).
    template <typename TValue>
    static constexpr TValue WalkWithin(TValue nOdd, TValue nAbove, TValue nUpTo, SKernelWalk& walk)
    {
        // A maximum above TValue is beaten by no value of it, so the
        // saturated copy compares exactly like the maximum itself.
        TValue nMax = static_cast<TValue>(std::min<UInt128>(walk.m_nMax, static_cast<TValue>(~TValue{0})));
        int64_t nLength = walk.m_nLength;
        int64_t nMaxStep = walk.m_nMaxStep;
        // nAbove < n <= nUpTo as one unsigned comparison: below the range wraps to the top.
        while (nOdd - nAbove - 1 <= nUpTo - nAbove - 1) {
            const TValue nTripled = 3 * nOdd + 1;  // fits: nOdd <= nUpTo, a limit of TValue
            ++nLength;
            if (nTripled > nMax) {
                nMax = nTripled;
                nMaxStep = nLength;
            }
            const int nZeros = CountTrailingZeros(nTripled);
            nOdd = nTripled >> nZeros;
            nLength += nZeros;
        }
        walk.m_nMax = std::max<UInt128>(walk.m_nMax, nMax);
        walk.m_nLength = nLength;
        walk.m_nMaxStep = nMaxStep;
        return nOdd;
    }

    // Above LIMIT_128 the three-limb stepper takes the walk over to its end;
    // its limbs hold values far beyond 128 bits.
    static constexpr CSequenceSummary HandOver(UInt128 nOdd, const SKernelWalk& walk)
    {
        CSequenceSummary summary{walk.m_nLength, walk.m_nMaxStep, WideFromUInt128(walk.m_nMax), true};
        CSequenceStepper stepper(WideFromUInt128(nOdd));
        ContinueWalk(stepper, summary, NO_STEP_LIMIT, [](int64_t, const CWideNumber&) {});
        return summary;
    }
};

// The kernel the program uses: the true limits.
using CExactKernel = CSequenceKernel<>;
