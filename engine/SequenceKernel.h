#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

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

// JUMP_BITS steps of the shortcut map (odd n -> (3n + 1) / 2, even
// n -> n / 2) at once: for n = 2^JUMP_BITS a + b they give 3^c a + d, where
// c, the odd steps among them, and d depend on b alone: the coefficient of
// a stays even until the last step (each step halves it once), so every
// parity is that of the part grown from b. The shortcut steps are
// JUMP_BITS + c plain steps. A table of 1024 entries fits the first-level
// cache.
inline constexpr int JUMP_BITS = 10;

struct SJumpSteps {
    uint32_t m_nFactor = 1;         // 3^c
    uint32_t m_nAddend = 0;         // d
    uint32_t m_nSteps = JUMP_BITS;  // JUMP_BITS + c
};

constexpr std::array<SJumpSteps, 1u << JUMP_BITS> MakeJumpSteps()
{
    std::array<SJumpSteps, 1u << JUMP_BITS> table{};
    for (uint32_t nLowBits = 0; nLowBits < table.size(); ++nLowBits) {
        SJumpSteps& entry = table[nLowBits];
        entry.m_nAddend = nLowBits;
        for (int i = 0; i < JUMP_BITS; ++i) {
            if (entry.m_nAddend % 2 == 1) {
                entry.m_nAddend = (3 * entry.m_nAddend + 1) / 2;
                entry.m_nFactor *= 3;
                ++entry.m_nSteps;
            } else {
                entry.m_nAddend /= 2;
            }
        }
    }
    return table;
}

inline constexpr std::array<SJumpSteps, 1u << JUMP_BITS> JUMP_STEPS = MakeJumpSteps();

// No value met within JUMP_BITS shortcut steps from n passes
// JUMP_GROWTH (n + 1): a step at most multiplies n + 1 by 3/2, and a tripled
// value is twice a shortcut value: 2 * 1.5^JUMP_BITS, rounded up (116).
inline constexpr uint64_t JUMP_GROWTH = [] {
    uint64_t nThrees = 1;
    for (int i = 0; i < JUMP_BITS; ++i)
        nThrees *= 3;
    return (2 * nThrees + (uint64_t{1} << JUMP_BITS) - 1) >> JUMP_BITS;
}();

// A walk that stands at an odd value, in machine integers of type TValue:
// the odd value, the largest value met, the steps taken and the step count
// right after the tripling that first reached the maximum.
template <typename TValue>
struct SOddWalk {
    TValue m_nOdd = 1;
    TValue m_nMax = 1;
    int64_t m_nLength = 0;
    int64_t m_nMaxStep = 0;

    // The walk of a start before its first tripling: an even start's
    // halvings are taken at once, and none of them raises the maximum, the
    // start itself.
    static constexpr SOddWalk FromStart(uint64_t nStart)
    {
        const int nZeros = std::countr_zero(nStart);
        return SOddWalk{nStart >> nZeros, nStart, nZeros, 0};
    }

    // Odd to odd: 3n + 1 is one step and its nZeros halvings are nZeros more
    // (3n + 1 of an odd n is even, so there is at least one). Only a tripling
    // can raise the maximum, so comparing right after it, strictly greater,
    // finds the first step reaching it, as the plain loop does. The caller
    // makes sure 3n + 1 fits TValue.
    constexpr void Step()
    {
        const TValue nTripled = 3 * m_nOdd + 1;
        ++m_nLength;
        if (nTripled > m_nMax) {
            m_nMax = nTripled;
            m_nMaxStep = m_nLength;
        }
        const int nZeros = CountTrailingZeros(nTripled);
        m_nOdd = nTripled >> nZeros;
        m_nLength += nZeros;
    }

    // JUMP_BITS shortcut steps at once where that is exact: none of their
    // values can beat the maximum (JUMP_GROWTH (n + 1) <= maximum, so the
    // maximum and its step stay; this also keeps every value within TValue),
    // and none can be 1 (n > 2^JUMP_BITS: a step at most halves). The
    // halvings after them are taken as in Step. Otherwise one step. Only in
    // 64 bits, where the division by JUMP_GROWTH is a multiplication.
    constexpr void Advance()
    {
        if (sizeof(TValue) == sizeof(uint64_t) && m_nOdd > (1u << JUMP_BITS) && m_nOdd < m_nMax / JUMP_GROWTH) {
            const SJumpSteps& jump = JUMP_STEPS[static_cast<std::size_t>(m_nOdd % (1u << JUMP_BITS))];
            const TValue nValue = (m_nOdd >> JUMP_BITS) * jump.m_nFactor + jump.m_nAddend;
            const int nZeros = CountTrailingZeros(nValue);
            m_nOdd = nValue >> nZeros;
            m_nLength += jump.m_nSteps + nZeros;
            return;
        }
        Step();
    }
};

// Any walk of the kernel fits 128 bits between its steps.
using SKernelWalk = SOddWalk<UInt128>;

// The kernel for odd values up to LIMIT_64 in 64 bits and up to LIMIT_128 in
// 128 bits; above that the three-limb stepper finishes the sequence. The
// defaults are the true limits; tests lower them to reach the wide paths
// with small numbers.
template <uint64_t LIMIT_64_ = TRIPLE_LIMIT_64, UInt128 LIMIT_128_ = TRIPLE_LIMIT_128>
class CSequenceKernel {
public:
    static constexpr uint64_t LIMIT_64 = LIMIT_64_;
    static constexpr UInt128 LIMIT_128 = LIMIT_128_;
    // Block kernels step a walk while FLOOR <= its odd value <= LIMIT_64.
    static constexpr uint64_t FLOOR = 2;
    static_assert(3 <= LIMIT_64 && LIMIT_64 <= TRIPLE_LIMIT_64, "3n + 1 must fit 64 bits up to LIMIT_64");
    static_assert(LIMIT_64 <= LIMIT_128 && LIMIT_128 <= TRIPLE_LIMIT_128, "3n + 1 must fit 128 bits up to LIMIT_128");

    // The summary of nStart (1 .. INT64_MAX).
    static constexpr CSequenceSummary Summarize(int64_t nStart)
    {
        return Finish(Widen(SOddWalk<uint64_t>::FromStart(static_cast<uint64_t>(nStart))));
    }

    // Finishes a walk, from the odd value where it stands.
    static constexpr CSequenceSummary Finish(SKernelWalk walk)
    {
        while (walk.m_nOdd != 1) {
            if (walk.m_nOdd <= LIMIT_64)
                walk = WalkWithin<uint64_t>(walk, 1, LIMIT_64);
            else if (walk.m_nOdd <= LIMIT_128)
                walk = WalkWithin<UInt128>(walk, LIMIT_64, LIMIT_128);
            else
                return HandOver(walk);
        }
        return CSequenceSummary{walk.m_nLength, walk.m_nMaxStep, WideFromUInt128(walk.m_nMax), true};
    }

    static constexpr SKernelWalk Widen(const SOddWalk<uint64_t>& walk)
    {
        return SKernelWalk{walk.m_nOdd, walk.m_nMax, walk.m_nLength, walk.m_nMaxStep};
    }

    // Whether a 64-bit walk goes on in 64 bits: its odd value is in
    // 1 < n <= LIMIT_64.
    static constexpr bool IsWithin64(const SOddWalk<uint64_t>& walk)
    {
        return IsWithin<uint64_t>(walk.m_nOdd, 1, LIMIT_64);
    }

private:
    // nAbove < n <= nUpTo as one unsigned comparison: below the range wraps
    // to the top.
    template <typename TValue>
    static constexpr bool IsWithin(TValue nValue, TValue nAbove, TValue nUpTo)
    {
        return nValue - nAbove - 1 <= nUpTo - nAbove - 1;
    }

    // Steps in TValue while the odd value lies in nAbove < n <= nUpTo, where
    // 3n + 1 fits TValue. A maximum above TValue is beaten by no value of it,
    // so the walk carries it saturated at the top of TValue and compares
    // exactly as with the maximum itself; the larger of the two is kept.
    template <typename TValue>
    static constexpr SKernelWalk WalkWithin(const SKernelWalk& walk, TValue nAbove, TValue nUpTo)
    {
        const TValue nTop = ~TValue{0};
        SOddWalk<TValue> narrow{static_cast<TValue>(walk.m_nOdd),
                                static_cast<TValue>(std::min<UInt128>(walk.m_nMax, nTop)), walk.m_nLength,
                                walk.m_nMaxStep};
        while (IsWithin<TValue>(narrow.m_nOdd, nAbove, nUpTo))
            narrow.Advance();
        return SKernelWalk{narrow.m_nOdd, std::max<UInt128>(walk.m_nMax, narrow.m_nMax), narrow.m_nLength,
                           narrow.m_nMaxStep};
    }

    // Above LIMIT_128 the three-limb stepper takes the walk over to its end;
    // its limbs hold values far beyond 128 bits.
    static constexpr CSequenceSummary HandOver(const SKernelWalk& walk)
    {
        CSequenceSummary summary{walk.m_nLength, walk.m_nMaxStep, WideFromUInt128(walk.m_nMax), true};
        CSequenceStepper stepper(WideFromUInt128(walk.m_nOdd));
        ContinueWalk(stepper, summary, NO_STEP_LIMIT, [](int64_t, const CWideNumber&) {});
        return summary;
    }
};

// The kernel the program uses: the true limits.
using CExactKernel = CSequenceKernel<>;
