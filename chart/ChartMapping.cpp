#include "chart/ChartMapping.h"

#include "chart/LogScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Pixels from the plot's starting edge to a value dOffset away from it.
double PixelOffset(double dOffset, double dScale)
{
    if (dScale == 0 || !std::isfinite(dScale))
        return 0;
    return dOffset / dScale;
}

// The whole-number distance from nFrom to nValue, as a double: exact while
// it fits 53 bits, and never overflowing.
double Offset(std::int64_t nValue, std::int64_t nFrom)
{
    return static_cast<double>(static_cast<__int128>(nValue) - nFrom);
}

// nFrom plus dOffset truncated toward zero, clamped to the signed 64-bit
// range; NaN gives nFrom.
std::int64_t AddOffset(std::int64_t nFrom, double dOffset)
{
    constexpr double LIMIT = 1.8e19;  // past any distance inside the 64-bit range
    if (std::isnan(dOffset))
        return nFrom;
    const __int128 nSum = static_cast<__int128>(nFrom) + static_cast<__int128>(std::clamp(dOffset, -LIMIT, LIMIT));
    return static_cast<std::int64_t>(
        std::clamp<__int128>(nSum, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()));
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

CPoint CChartMapping::ToPixel(std::int64_t nX, std::int64_t nY) const
{
    const double dX = PixelOffset(Offset(nX, m_nXMin), m_dXScale);
    if (m_bLogY)
        return CPoint(TruncPixel(dX) + m_nPlotLeft, LogPixelY(nY));
    const double dY = PixelOffset(Offset(nY, m_nYMin), m_dYScale);
    return CPoint(TruncPixel(dX) + m_nPlotLeft, TruncPixel(m_nPlotBottom - dY));
}

// The same pixel as the logarithmic scale's tick of the value.
int CChartMapping::LogPixelY(std::int64_t nY) const
{
    return LogPosition({m_nPlotBottom - m_nPlotHeight, m_nPlotHeight, m_nYMax, m_nYMin}, nY);
}

SChartValue CChartMapping::FromPixel(const CPoint& pt) const
{
    const double dUp = static_cast<double>(m_nPlotBottom) - pt.y;
    const std::int64_t nX = AddOffset(m_nXMin, (static_cast<double>(pt.x) - m_nPlotLeft) * UsableScale(m_dXScale));
    if (m_bLogY)
        return {nX, LogValueAt(m_nPlotHeight > 0 ? dUp / m_nPlotHeight : 0.0, m_nYMin, m_nYMax)};
    return {nX, AddOffset(m_nYMin, dUp * UsableScale(m_dYScale))};
}
