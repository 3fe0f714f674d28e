#pragma once

#include <cstdint>
#include <vector>

// The first k shortcut steps of a class: 2^k a + b goes to 3^c a + d in
// k + c plain steps (m_nSteps).
struct SClassJump {
    uint64_t m_nFactor = 1;  // 3^c
    uint64_t m_nAddend = 0;  // d
    int64_t m_nSteps = 0;
};

// The 2^k sieve of length records. Write n = 2^k a + b (0 <= b < 2^k). The
// first k steps of the shortcut map (odd x -> (3x + 1) / 2, even x -> x / 2)
// take n to 3^c a + d, where c (the odd steps among them) and d depend on b
// alone: the coefficient of a stays even until the last of them, so every
// parity is that of the part grown from b. Those k shortcut steps are k + c
// plain steps, and for a >= 1 none of them passes through 1 (the value after
// j < k of them is at least 2^(k - j)).
//
// So when a smaller residue b' < b has the same c and d, the starts n and
// n - (b - b') (both with a >= 1, that is n >= 2^k) reach the same value after
// the same number of steps: their lengths are equal, and the larger start
// sets no length record. The witness n - (b - b') must lie in the range, as
// records count from the range's first start; the nearest such b' gives the
// largest witness. (8j + 5 against 8j + 4 is the smallest case: both reach
// 3j + 2 in three steps.) It says nothing of maxima.
//
// The same table tells which classes fall below their start within k steps:
// let j be the first step with 3^(c_j) < 2^j (c_j odd steps among the first
// j). Then T^j(n) = 3^(c_j) 2^(k - j) a + T^j(b) is below n = 2^k a + b for
// every a >= 1 when T^j(b) - b < 2^(k - j) (2^j - 3^(c_j)), which the table
// checks class by class (such a class "descends"). The value reached is at
// least n / 2 (the step that takes 3^c / 2^j below 1 is a halving, from 1 or
// more), and every value before it at most DESCENT_PEAK_GROWTH (n + 1):
// a shortcut step at most multiplies x + 1 by 3/2, and the plain loop's
// 3x + 1 is twice a shortcut value. So where n / 2 lies in the range and
// DESCENT_PEAK_GROWTH (n + 1) is at most the running maximum record, a start
// of a descending class sets no maximum record (DescentRule.h), unwalked.
class CResidueSieve {
public:
    // The k of the sieve the record search uses, chosen by measurement
    // (bench/README.md): larger tables rule out more starts but cost start-up
    // time and cache.
    static constexpr int SEARCH_BITS = 22;
    // Keys of (c, d, b) are packed in 64 bits while 3^k 2^5 2^k fits them.
    static constexpr int MAX_BITS = 22;

    // nBits: 1 .. MAX_BITS.
    explicit CResidueSieve(int nBits);

    int Bits() const { return m_nBits; }

    // b - b' for the nearest smaller residue b' of the odd start's class, 0
    // where there is none or the start is below 2^k.
    int64_t WitnessDistance(int64_t nOddStart) const
    {
        if (nOddStart < m_nModulus)
            return 0;
        return m_Distances[static_cast<std::size_t>((nOddStart & (m_nModulus - 1)) >> 1)];
    }

    // Whether the odd start sets no length record of a range whose starts
    // from nRangeFirst on are all merged before it.
    bool RulesOutLength(int64_t nOddStart, int64_t nRangeFirst) const
    {
        const int64_t nDistance = WitnessDistance(nOddStart);
        return nDistance != 0 && nOddStart - nDistance >= nRangeFirst;
    }

    // The share of odd residues that no smaller residue rules out.
    double SurvivingShare() const;

    // The odd residues, ascending, whose starts the search must look at
    // where the descent of the others counts: those with no witness, and
    // those that do not descend.
    const std::vector<uint32_t>& Undecided() const { return m_Undecided; }
    // The jump of Undecided()[i], for a start 2^k a + b with 1 <= a and
    // a <= JumpHighLimit(), where 3^c a + d fits 64 bits whatever c.
    SClassJump UndecidedJump(std::size_t i) const
    {
        const uint64_t nPacked = m_UndecidedJumps[i];
        const int nOdd = static_cast<int>(nPacked & 31);
        return {m_Powers[static_cast<std::size_t>(nOdd)], nPacked >> 5, m_nBits + nOdd};
    }
    uint64_t JumpHighLimit() const { return m_nJumpHighLimit; }
    // Whether Undecided()[i] descends (it is undecided for want of a
    // witness), so that where DecidesDescents holds its starts set no
    // maximum record.
    bool UndecidedDescends(std::size_t i) const { return m_UndecidedDescends[i] != 0; }
    // Undecided()[i] mod 9 (PredecessorRule.h).
    int UndecidedMod9(std::size_t i) const { return m_UndecidedMod9[i]; }

    // 2 (3/2)^k, rounded up: the bound of the values before a descent.
    uint64_t DescentPeakGrowth() const { return m_nPeakGrowth; }

    // Whether every start of nFirst .. nEnd - 1 (2^k or more) of a
    // descending class with a witness is ruled out: its witness and the
    // value it descends to lie in the range from nRangeFirst, and its peak
    // before is at most nMaxBelow.
    bool DecidesDescents(int64_t nFirst, int64_t nEnd, int64_t nRangeFirst, uint64_t nMaxBelow) const;

    // The sieve of SEARCH_BITS (about 10 MB, and 32 MB more while it is
    // built, in about half a second). The first call starts its building on
    // a thread of its own; until it is built, SearchIfBuilt gives null (and
    // a search goes on without it, so a stop is answered as quickly as
    // ever), Search waits for it.
    static const CResidueSieve* SearchIfBuilt();
    static const CResidueSieve& Search();

private:
    int m_nBits;
    int64_t m_nModulus;
    std::vector<uint32_t> m_Distances;  // by odd residue b, at b / 2
    std::vector<uint32_t> m_Undecided;
    std::vector<uint64_t> m_UndecidedJumps;  // d * 32 + c, by the index in m_Undecided
    std::vector<uint8_t> m_UndecidedDescends;
    std::vector<uint8_t> m_UndecidedMod9;
    std::vector<uint64_t> m_Powers;  // 3^c for c = 0 .. k
    uint64_t m_nJumpHighLimit = 0;
    uint64_t m_nPeakGrowth = 0;
};
