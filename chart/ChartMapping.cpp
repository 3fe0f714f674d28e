#include "chart/ChartMapping.h"

#include "chart/LogScale.h"

#include <algorithm>
#include <cmath>

namespace {

// Pixels from the plot's starting edge to a value dOffset away from it.
double PixelOffset(double dOffset, double dScale)
{
    if (dScale == 0 || !std::isfinite(dScale))
        return 0;
    return dOffset / dScale;
}

// The whole-number distance from nFrom to nValue, as a double: exact while
// it fits 53 bits.
double Offset(CChartNumber nValue, CChartNumber nFrom)
{
    return static_cast<double>(nValue - nFrom);
}

// nFrom plus dOffset truncated toward zero, clamped to -CHART_NUMBER_LIMIT ..
// CHART_NUMBER_LIMIT; NaN gives nFrom. A sum far beyond the limits is
// clamped before it is taken in whole numbers, where it could overflow.
CChartNumber AddOffset(CChartNumber nFrom, double dOffset)
{
    constexpr double FAR_BEYOND = 1.6e38;  // past the limits, inside 128 bits
    if (std::isnan(dOffset))
        return nFrom;
    const double dSum = static_cast<double>(nFrom) + dOffset;
    if (dSum >= FAR_BEYOND)
        return CHART_NUMBER_LIMIT;
    if (dSum <= -FAR_BEYOND)
        return -CHART_NUMBER_LIMIT;
    const CChartNumber nSum = nFrom + static_cast<CChartNumber>(std::clamp(dOffset, -FAR_BEYOND, FAR_BEYOND));
    return std::clamp(nSum, -CHART_NUMBER_LIMIT, CHART_NUMBER_LIMIT);
}

double UsableScale(double dScale)
{
    return std::isfinite(dScale) ? dScale : 0.0;
}

}  // namespace

CChartMapping::CChartMapping(const SChartLayout& layout)
    : m_nXMin(layout.m_Range.m_nXMin)
    , m_nYMin(layout.m_Range.m_nYMin)
    , m_nYMax(layout.m_Range.m_nYMax)
    , m_bLogY(layout.m_bLogY)
    , m_nPlotHeight(layout.m_nPlotHeight)
    , m_dXScale(layout.m_dXScale)
    , m_dYScale(layout.m_dYScale)
    , m_nPlotLeft(layout.m_nPlotLeft)
    , m_nPlotBottom(layout.m_nPlotBottom)
{}

CPoint CChartMapping::ToPixel(CChartNumber nX, CChartNumber nY) const
{
    const double dX = PixelOffset(Offset(nX, m_nXMin), m_dXScale);
    if (m_bLogY)
        return CPoint(TruncPixel(dX) + m_nPlotLeft, LogPixelY(nY));
    const double dY = PixelOffset(Offset(nY, m_nYMin), m_dYScale);
    return CPoint(TruncPixel(dX) + m_nPlotLeft, TruncPixel(m_nPlotBottom - dY));
}

// The same pixel as the logarithmic scale's tick of the value.
int CChartMapping::LogPixelY(CChartNumber nY) const
{
    return LogPosition({m_nPlotBottom - m_nPlotHeight, m_nPlotHeight, m_nYMax, m_nYMin}, nY);
}

SChartValue CChartMapping::FromPixel(const CPoint& pt) const
{
    const double dUp = static_cast<double>(m_nPlotBottom) - pt.y;
    const CChartNumber nX = AddOffset(m_nXMin, (static_cast<double>(pt.x) - m_nPlotLeft) * UsableScale(m_dXScale));
    if (m_bLogY)
        return {nX, LogValueAt(m_nPlotHeight > 0 ? dUp / m_nPlotHeight : 0.0, m_nYMin, m_nYMax)};
    return {nX, AddOffset(m_nYMin, dUp * UsableScale(m_dYScale))};
}
