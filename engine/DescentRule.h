#pragma once

#include <bit>
#include <cstdint>

#include "engine/SequenceKernel.h"

// The maximum-record rule. Walk an odd start n until its value v falls below
// n. If v lies in the range (v >= its first start), everything after v is at
// most max(v), which is at most the running maximum record once every start
// below n is merged; so n sets a maximum record only if the values before v
// beat that record. The caller gives a lower bound of it (a record published
// earlier: a smaller, older bound only makes the walk decide less often) and
// the walk stops as soon as its maximum passes the bound. A v below the
// range's first start gives no such guarantee: the walk goes on until a
// value falls into FIRST .. n - 1 or it reaches 1, where its maximum is the
// sequence's own. Values are counted as the plain loop counts them: the
// maximum is reached right after a tripling.
//
// Returns true when n may still set a maximum record (its full walk is
// needed), false when it provably does not. Starts below 3 always may.
constexpr bool MayBeMaximumRecord(int64_t nStart, int64_t nRangeFirst, uint64_t nMaxBelow)
{
    const uint64_t nLimit = static_cast<uint64_t>(nStart);
    if (nStart < 3 || nLimit > nMaxBelow)
        return true;
    uint64_t nValue = nLimit >> std::countr_zero(nLimit);
    uint64_t nMax = nLimit;
    const uint64_t nFirst = static_cast<uint64_t>(nRangeFirst);
    while (nValue != 1 && (nValue >= nLimit || nValue < nFirst)) {
        if (nValue > TRIPLE_LIMIT_64)
            return true;
        const uint64_t nTripled = 3 * nValue + 1;
        nMax = std::max(nMax, nTripled);
        if (nMax > nMaxBelow)
            return true;
        nValue = nTripled >> std::countr_zero(nTripled);
    }
    return false;
}
