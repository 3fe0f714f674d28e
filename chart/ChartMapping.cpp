#include "chart/ChartMapping.h"

#include <cmath>

namespace {

// Pixels from the plot's starting edge to a value dOffset away from it.
double PixelOffset(double dOffset, double dScale)
{
    if (dScale == 0 || !std::isfinite(dScale))
        return 0;
    return dOffset / dScale;
}

// Truncates toward zero into the signed 64-bit range; NaN gives 0.
std::int64_t TruncValue(double dValue)
{
    constexpr double LIMIT = 9.2e18;  // just inside the 64-bit range
    if (std::isnan(dValue))
        return 0;
    if (dValue >= LIMIT)
        return static_cast<std::int64_t>(LIMIT);
    if (dValue <= -LIMIT)
        return static_cast<std::int64_t>(-LIMIT);
    return static_cast<std::int64_t>(dValue);
}

double UsableScale(double dScale)
{
    return std::isfinite(dScale) ? dScale : 0.0;
}

}  // namespace

CChartMapping::CChartMapping(const SChartLayout& layout)
    : m_dXMin(static_cast<double>(layout.m_Range.m_nXMin))
    , m_dYMin(static_cast<double>(layout.m_Range.m_nYMin))
    , m_dXScale(layout.m_dXScale)
    , m_dYScale(layout.m_dYScale)
    , m_nPlotLeft(layout.m_nPlotLeft)
    , m_nPlotBottom(layout.m_nPlotBottom)
{}

CPoint CChartMapping::ToPixel(std::int64_t nX, std::int64_t nY) const
{
    const double dX = PixelOffset(static_cast<double>(nX) - m_dXMin, m_dXScale);
    const double dY = PixelOffset(static_cast<double>(nY) - m_dYMin, m_dYScale);
    return CPoint(TruncPixel(dX) + m_nPlotLeft, TruncPixel(m_nPlotBottom - dY));
}

SChartValue CChartMapping::FromPixel(const CPoint& pt) const
{
    return {TruncValue((static_cast<double>(pt.x) - m_nPlotLeft) * UsableScale(m_dXScale) + m_dXMin),
            TruncValue((static_cast<double>(m_nPlotBottom) - pt.y) * UsableScale(m_dYScale) + m_dYMin)};
}
