#include "chart/LogScale.h"

#include "chart/TruncPixel.h"
#include "chart/ValueText.h"

#include <algorithm>
#include <cmath>

namespace {

// The largest power of ten not above nValue (nValue at least 1), and its
// exponent.
CChartNumber PowerOfTenAtMost(CChartNumber nValue, int& nExponent)
{
    CChartNumber nPower = 1;
    nExponent = 0;
    while (nPower <= nValue / 10) {
        nPower *= 10;
        ++nExponent;
    }
    return nPower;
}

void AddTick(SScaleTicks& scale, const SScaleSpan& side, CChartNumber nValue, bool bMajor)
{
    scale.m_Ticks.push_back({LogPosition(side, nValue), bMajor, bMajor ? WholeValueText(nValue) : QString()});
}

// nValue's distance from nLow on a scale dLength long. Multiplied before
// it is divided, so powers of ten on a scale between powers of ten fall on
// whole pixels wherever the decades do.
double LogOffset(CChartNumber nValue, CChartNumber nLow, CChartNumber nHigh, double dLength)
{
    const double dLow = DecimalLog(nLow);
    const double dSpan = DecimalLog(nHigh) - dLow;
    if (!(dSpan > 0))
        return 0;
    return (DecimalLog(nValue) - dLow) * dLength / dSpan;
}

}  // namespace

double DecimalLog(CChartNumber nValue)
{
    if (nValue < 1)
        return 0;
    int nExponent = 0;
    const CChartNumber nPower = PowerOfTenAtMost(nValue, nExponent);
    // The quotient lies in [1, 10) and is exactly 1 for a power of ten.
    return nExponent + std::log10(static_cast<double>(nValue) / static_cast<double>(nPower));
}

double LogFraction(CChartNumber nValue, CChartNumber nLow, CChartNumber nHigh)
{
    return LogOffset(nValue, nLow, nHigh, 1.0);
}

CChartNumber LogValueAt(double dFraction, CChartNumber nLow, CChartNumber nHigh)
{
    // Just inside 128 bits: no rounded value beyond it is converted.
    constexpr double MAX_VALUE = 1.7e38;
    const CChartNumber nFrom = std::max<CChartNumber>(nLow, 1);
    if (nHigh <= nFrom || std::isnan(dFraction))
        return nFrom;
    const double dLow = DecimalLog(nFrom);
    const double dValue = std::pow(10.0, dLow + std::clamp(dFraction, 0.0, 1.0) * (DecimalLog(nHigh) - dLow));
    return std::clamp(static_cast<CChartNumber>(std::round(std::min(dValue, MAX_VALUE))), nFrom, nHigh);
}

CChartNumber PowerOfTenAtLeast(CChartNumber nValue)
{
    CChartNumber nPower = 1;
    while (nPower < nValue && nPower < CHART_NUMBER_LIMIT)
        nPower *= 10;
    return nPower;
}

int LogPosition(const SScaleSpan& side, CChartNumber nValue)
{
    const int nEnd = side.m_nStart + side.m_nLength;
    return TruncPixel(nEnd - LogOffset(nValue, side.m_nTo, side.m_nFrom, side.m_nLength));
}

SScaleTicks LogScaleTicks(const SScaleSpan& side)
{
    SScaleTicks scale;
    scale.m_bWholeSteps = true;
    const CChartNumber nLow = std::max<CChartNumber>(side.m_nTo, 1);
    const CChartNumber nHigh = std::max(side.m_nFrom, nLow);
    int nExponent = 0;
    CChartNumber nPower = PowerOfTenAtMost(nHigh, nExponent);
    const bool bLabelEnds = nLow == nHigh || nPower / 10 < nLow;
    if (bLabelEnds)
        AddTick(scale, side, nHigh, true);
    // From the top down, a decade at a time; labelled ends are not repeated.
    for (; nPower >= 1; nPower /= 10) {
        for (int nFactor = 9; nFactor >= 1; --nFactor) {
            if (nFactor > 1 && nPower > nHigh / nFactor)
                continue;  // beyond the high end (and beyond 128 bits)
            const CChartNumber nValue = nPower * nFactor;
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
