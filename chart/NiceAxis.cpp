/*
 * Picks round scale maxima. Up to the table's last entry the answer comes from a sorted table;
 * above it, a loop goes on with 1, 2.5 and 5 times each power of ten from 10^16. It stops at
 * CHART_NUMBER_LIMIT, past which there is no maximum.
 */
#include "chart/NiceAxis.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// clang-format off
constexpr std::array<std::int64_t, 67> NICE_MAXIMA = {
    10LL, 20LL, 40LL, 50LL, 100LL, 150LL, 200LL, 250LL, 300LL, 400LL, 500LL, 600LL, 750LL, 1000LL, 1250LL,
    1500LL, 2000LL, 2500LL, 3000LL, 4000LL, 5000LL, 7500LL, 10000LL, 20000LL, 40000LL, 50000LL, 75000LL,
    100000LL, 200000LL, 250000LL, 500000LL, 750000LL, 1000000LL, 2000000LL, 4000000LL, 5000000LL, 7500000LL,
    10000000LL, 20000000LL, 50000000LL, 75000000LL, 100000000LL, 200000000LL, 400000000LL, 500000000LL,
    750000000LL, 1000000000LL, 2500000000LL, 5000000000LL, 10000000000LL, 25000000000LL, 50000000000LL,
    100000000000LL, 250000000000LL, 500000000000LL, 1000000000000LL, 2500000000000LL, 5000000000000LL,
    10000000000000LL, 25000000000000LL, 50000000000000LL, 100000000000000LL, 250000000000000LL,
    500000000000000LL, 1000000000000000LL, 2500000000000000LL, 5000000000000000LL,
};
// clang-format on

// Every entry set and in ascending order.
static_assert(NICE_MAXIMA.back() == 5000000000000000LL && std::ranges::is_sorted(NICE_MAXIMA));

// The first power of ten past the table, where its 1-2.5-5 pattern goes on.
constexpr CChartNumber FIRST_FURTHER_POWER = NICE_MAXIMA.back() * 2;  // 10^16

// lower_bound gives the first entry not below nValue, so 260 gives 300 and 300 gives 300. Past the
// last entry it gives 0.
std::int64_t FirstAtLeast(std::span<const std::int64_t> table, std::int64_t nValue)
{
    const auto it = std::lower_bound(table.begin(), table.end(), nValue);
    return it == table.end() ? 0 : *it;
}

}  // namespace

std::int64_t NiceAxisMaximum(std::int64_t nValue)
{
    return FirstAtLeast(NICE_MAXIMA, nValue);
}

CChartNumber NiceScaleMaximum(CChartNumber nValue)
{
    // Negative values count as 0 and so get 10, the table's first entry.
    if (nValue <= NICE_MAXIMA.back())
        return NiceAxisMaximum(static_cast<std::int64_t>(std::max<CChartNumber>(nValue, 0)));
    // 1, 2.5 and 5 times each power of ten, up to the limit itself.
    for (CChartNumber nPower = FIRST_FURTHER_POWER;; nPower *= 10) {
        // For example, 2e16 is above 10^16 but not above 2.5e16, so it gets 2.5e16.
        if (nValue <= nPower)
            return nPower;
        // Multiplying only below 10^38 keeps nPower * 5 at most 5e37 and nPower at most 10^38, all
        // inside 128 bits.
        if (nPower >= CHART_NUMBER_LIMIT)
            return 0;
        // Each power here is even, so halving before multiplying by 5 gives exactly 2.5 times it.
        if (nValue <= nPower / 2 * 5)
            return nPower / 2 * 5;
        if (nValue <= nPower * 5)
            return nPower * 5;
    }
}
