/*
 * Rebuilds a chart number from a wide number's high, mid and low limbs in base WIDE_BASE, refusing
 * any limb out of range and any total above CHART_NUMBER_LIMIT.
 */
#include "chart/ChartNumber.h"

namespace {

constexpr std::int64_t LIMIT_HIGH_LIMB = 100;  // 10^38 = 100 * 10^36

bool IsLimb(std::int64_t nLimb)
{
    return nLimb >= 0 && nLimb < WIDE_BASE;
}

}  // namespace

std::optional<CChartNumber> ChartNumberOf(const CWideNumber& value)
{
    // A high limb of at most 100 keeps the sum near 1.01e38, inside 128 bits, so the limit check
    // below sees an unwrapped value.
    if (!IsLimb(value.m_Low) || !IsLimb(value.m_Mid) || value.m_High < 0 || value.m_High > LIMIT_HIGH_LIMB)
        return std::nullopt;
    const CChartNumber nBase = WIDE_BASE;
    const CChartNumber nValue = (value.m_High * nBase + value.m_Mid) * nBase + value.m_Low;
    if (nValue > CHART_NUMBER_LIMIT)
        return std::nullopt;
    return nValue;
}
