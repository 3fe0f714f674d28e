#pragma once

#include <cstdint>

// Starts that a smaller start of the range passes through, so they set no
// record of either kind. Exact only when that smaller start (the witness)
// lies in the range, as records count from the range's first start:
//
// - n = 2 (mod 3), n >= 5: m = (2n - 1) / 3 is odd (2n - 1 is odd) and
//   3m + 1 = 2n, so m reaches n in two steps. length(m) = length(n) + 2 and
//   n's sequence lies inside m's, so max(m) >= max(n); m < n. (n = 2 gives
//   m = 1, whose sequence ends before it reaches 2.)
// - n = 4 (mod 9), n >= 4: m = (8n - 5) / 9 is odd and goes
//   m, (8n - 2) / 3, (4n - 1) / 3 (odd), 4n, 2n, n: five steps, none of them
//   through 1; m < n. The same argument.
//
// The two classes never meet (4 mod 9 is 1 mod 3). Returns the witness, or
// 0 where neither rule applies; n = 3q + 2 gives 2q + 1 and n = 9q + 4 gives
// 8q + 3, which no start below 2^63 overflows.
constexpr int64_t PredecessorWitness(int64_t nStart)
{
    if (nStart >= 5 && nStart % 3 == 2)
        return 2 * (nStart / 3) + 1;
    if (nStart >= 4 && nStart % 9 == 4)
        return 8 * (nStart / 9) + 3;
    return 0;
}

// Whether nStart sets no record of a range whose starts from nRangeFirst on
// are all merged before it.
constexpr bool PredecessorRulesOut(int64_t nStart, int64_t nRangeFirst)
{
    const int64_t nWitness = PredecessorWitness(nStart);
    return nWitness != 0 && nWitness >= nRangeFirst;
}

// The residues mod 9 of the starts from 5 on that have a witness: 2, 5 and 8
// (2 mod 3) and 4. For a start n = base + b, bit (b mod 9) of
// PredecessorClasses(base mod 9) says whether n has one.
inline constexpr uint32_t PREDECESSOR_RESIDUES_MOD_9 = (1u << 2) | (1u << 4) | (1u << 5) | (1u << 8);

constexpr uint32_t PredecessorClasses(int nBaseMod9)
{
    uint32_t nClasses = 0;
    for (int b = 0; b < 9; ++b)
        if ((PREDECESSOR_RESIDUES_MOD_9 >> ((b + nBaseMod9) % 9)) & 1)
            nClasses |= 1u << b;
    return nClasses;
}
