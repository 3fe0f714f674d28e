#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/WideNumber.h"

class CLengthDescentBounds;
class CResidueSieve;

// What the sieve of a block may rely on when it passes over starts that set
// no record. Every start from m_nRangeFirst on is merged before any start of
// the block, so a smaller start from there (a witness) may rule a start out;
// m_nMaxBelow is at most the running maximum record when the block is
// merged (an older, smaller value only rules out less); m_pResidues is the
// 2^k sieve once it is built (null: not yet, it rules nothing out);
// m_pLengths the bounds of the known length records where every witness
// lies in the scan's own range (null: no walk is cut short by them).
struct SSieveBounds {
    static constexpr int64_t NO_SIEVE = std::numeric_limits<int64_t>::max();

    int64_t m_nRangeFirst = NO_SIEVE;  // NO_SIEVE: no witness counts, every start is computed
    uint64_t m_nMaxBelow = 0;
    const CResidueSieve* m_pResidues = nullptr;
    std::shared_ptr<const CLengthDescentBounds> m_pLengths;

    bool Sieves() const { return m_nRangeFirst != NO_SIEVE; }
};

// The largest 64-bit value not above a (non-negative) maximum: a lower bound
// of it for the sieve.
constexpr uint64_t UInt64Below(const CWideNumber& value)
{
    if (value.m_High != 0)
        return std::numeric_limits<uint64_t>::max();
    __extension__ typedef unsigned __int128 UWide;
    const UWide nValue
        = static_cast<UWide>(value.m_Mid) * static_cast<UWide>(WIDE_BASE) + static_cast<UWide>(value.m_Low);
    return static_cast<uint64_t>(std::min<UWide>(nValue, std::numeric_limits<uint64_t>::max()));
}
