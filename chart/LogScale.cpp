#include "chart/LogScale.h"

#include "chart/TruncPixel.h"
#include "engine/WideNumber.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int64_t LARGEST_POWER = WIDE_BASE;  // 10^18, the largest in 64 bits

// The largest power of ten not above nValue (nValue at least 1), and its
// exponent.
std::int64_t PowerOfTenAtMost(std::int64_t nValue, int& nExponent)
{
    std::int64_t nPower = 1;
    nExponent = 0;
    while (nPower <= nValue / 10) {
        nPower *= 10;
        ++nExponent;
    }
    return nPower;
}

QString GroupedLabel(std::int64_t nValue)
{
    char szText[NUMBER_TEXT_SIZE];
    WriteGroupedText(szText, nValue);
    return QString::fromLatin1(szText);
}

void AddTick(SScaleTicks& scale, const SScaleSpan& side, std::int64_t nValue, bool bMajor)
{
    scale.m_Ticks.push_back({LogPosition(side, nValue), bMajor, bMajor ? GroupedLabel(nValue) : QString()});
}

// nValue's distance from nLow on a scale dLength long. Multiplied before
// it is divided, so powers of ten on a scale between powers of ten fall on
// whole pixels wherever the decades do.
double LogOffset(std::int64_t nValue, std::int64_t nLow, std::int64_t nHigh, double dLength)
{
    const double dLow = DecimalLog(nLow);
    const double dSpan = DecimalLog(nHigh) - dLow;
    if (!(dSpan > 0))
        return 0;
    return (DecimalLog(nValue) - dLow) * dLength / dSpan;
}

}  // namespace

double DecimalLog(std::int64_t nValue)
{
    if (nValue < 1)
        return 0;
    int nExponent = 0;
    const std::int64_t nPower = PowerOfTenAtMost(nValue, nExponent);
    // The quotient lies in [1, 10) and is exactly 1 for a power of ten.
    return nExponent + std::log10(static_cast<double>(nValue) / static_cast<double>(nPower));
}

double LogFraction(std::int64_t nValue, std::int64_t nLow, std::int64_t nHigh)
{
    return LogOffset(nValue, nLow, nHigh, 1.0);
}

std::int64_t LogValueAt(double dFraction, std::int64_t nLow, std::int64_t nHigh)
{
    const std::int64_t nFrom = std::max<std::int64_t>(nLow, 1);
    if (nHigh <= nFrom || std::isnan(dFraction))
        return nFrom;
    const double dLow = DecimalLog(nFrom);
    const double dValue = std::pow(10.0, dLow + std::clamp(dFraction, 0.0, 1.0) * (DecimalLog(nHigh) - dLow));
    return std::clamp(static_cast<std::int64_t>(std::llround(std::min(dValue, 9.2e18))), nFrom, nHigh);
}

std::int64_t PowerOfTenAtLeast(std::int64_t nValue)
{
    std::int64_t nPower = 1;
    while (nPower < nValue && nPower < LARGEST_POWER)
        nPower *= 10;
    return nPower;
}

int LogPosition(const SScaleSpan& side, std::int64_t nValue)
{
    const int nEnd = side.m_nStart + side.m_nLength;
    return TruncPixel(nEnd - LogOffset(nValue, side.m_nTo, side.m_nFrom, side.m_nLength));
}

SScaleTicks LogScaleTicks(const SScaleSpan& side)
{
    SScaleTicks scale;
    scale.m_bWholeSteps = true;
    const std::int64_t nLow = std::max<std::int64_t>(side.m_nTo, 1);
    const std::int64_t nHigh = std::max(side.m_nFrom, nLow);
    int nExponent = 0;
    std::int64_t nPower = PowerOfTenAtMost(nHigh, nExponent);
    const bool bLabelEnds = nLow == nHigh || nPower / 10 < nLow;
    if (bLabelEnds)
        AddTick(scale, side, nHigh, true);
    // From the top down, a decade at a time; labelled ends are not repeated.
    for (; nPower >= 1; nPower /= 10) {
        for (std::int64_t nFactor = 9; nFactor >= 1; --nFactor) {
            if (nFactor > 1 && nPower > nHigh / nFactor)
                continue;  // beyond the high end (and beyond 64 bits)
            const std::int64_t nValue = nPower * nFactor;
            if (nValue < nLow)
                break;
            if (!bLabelEnds || (nValue > nLow && nValue < nHigh))
                AddTick(scale, side, nValue, nFactor == 1);
        }
        if (nPower <= nLow)
            break;
    }
    if (bLabelEnds && nLow < nHigh)
        AddTick(scale, side, nLow, true);
    return scale;
}
