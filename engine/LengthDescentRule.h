#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/SequenceKernel.h"

// The length-record rule of a walk that descends. Let F be the range's first
// start, and let the length records of F .. K - 1 be known (every start below
// K merged), the longest of them L. A start n >= K that reaches a value v
// after s steps has length(n) = s + length(v). Where F <= v < K, length(v) is
// at most P(v), the longest length of F .. v, which the known records give
// (the length of the last record at or below v). So when s + P(v) <= L, n is
// no longer than a smaller start of the range and sets no length record.
//
// Length records grow by about fifty steps each time the start grows
// e-fold, while a walk takes about ten steps for each e-fold it falls, so a
// typical start is ruled out a few odd steps after it falls below the last
// records; only starts whose walks stay long are walked in full.
//
// P(v) <= L - s holds exactly when v lies below the first record longer than
// L - s; CLengthDescentBounds keeps that first record for every s >= 1 (for
// s >= 1 it is a known record, so below K). It says nothing of maxima.
class CLengthDescentBounds {
public:
    struct SRecord {
        int64_t m_nNumber = 0;
        int64_t m_nLength = 0;
    };

    // records: the range's length records from its first start, ascending;
    // the first of them is the range's first start.
    explicit CLengthDescentBounds(std::span<const SRecord> records);

    int64_t Longest() const { return m_nLongest; }

    // Whether a start that reaches v after nSteps steps is ruled out (never
    // at 0 steps: the start itself).
    bool RulesOut(uint64_t nValue, int64_t nSteps) const
    {
        if (nSteps >= static_cast<int64_t>(m_Below.size()))
            return false;
        return nValue >= m_nFirst && nValue < m_Below[static_cast<std::size_t>(nSteps)];
    }

private:
    uint64_t m_nFirst = 0;
    int64_t m_nLongest = 0;
    std::vector<uint64_t> m_Below;  // at s: the first record longer than L - s
};

// The largest value above JUMP_BITS bits from which JUMP_BITS shortcut steps
// at once (SequenceKernel.h) stay within 64 bits, whatever its low bits.
inline constexpr uint64_t JUMP_VALUE_LIMIT = [] {
    uint64_t nFactor = 0;
    uint64_t nAddend = 0;
    for (const SJumpSteps& jump : JUMP_STEPS) {
        nFactor = std::max<uint64_t>(nFactor, jump.m_nFactor);
        nAddend = std::max<uint64_t>(nAddend, jump.m_nAddend);
    }
    return ((UINT64_MAX - nAddend) / nFactor << JUMP_BITS) - 1;
}();

// Whether a start that stands at the odd value nOdd after nSteps steps may
// still set a length record: false when its walk meets a value the bounds
// rule out, or ends no longer than the longest known length. Values that
// would pass 64 bits are left to the full walk. The walk takes JUMP_BITS
// shortcut steps at once where it can (looking at the values between them
// would only rule out sooner), one odd step at a time elsewhere, counted as
// the plain loop counts: 3n + 1 is one step, each halving one.
inline bool MayBeLengthRecordFrom(uint64_t nOdd, int64_t nSteps, const CLengthDescentBounds& bounds)
{
    while (!bounds.RulesOut(nOdd, nSteps)) {
        if (nOdd > (1u << JUMP_BITS) && nOdd <= JUMP_VALUE_LIMIT) {
            const SJumpSteps& jump = JUMP_STEPS[static_cast<std::size_t>(nOdd % (1u << JUMP_BITS))];
            const uint64_t nValue = (nOdd >> JUMP_BITS) * jump.m_nFactor + jump.m_nAddend;
            const int nZeros = std::countr_zero(nValue);
            nOdd = nValue >> nZeros;
            nSteps += jump.m_nSteps + nZeros;
            continue;
        }
        if (nOdd == 1)
            return nSteps > bounds.Longest();
        if (nOdd > TRIPLE_LIMIT_64)
            return true;
        const uint64_t nTripled = 3 * nOdd + 1;
        const int nZeros = std::countr_zero(nTripled);
        nOdd = nTripled >> nZeros;
        nSteps += 1 + nZeros;
    }
    return false;
}

// The same from an odd start.
inline bool MayBeLengthRecord(int64_t nOddStart, const CLengthDescentBounds& bounds)
{
    return MayBeLengthRecordFrom(static_cast<uint64_t>(nOddStart), 0, bounds);
}
