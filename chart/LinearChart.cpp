#include "chart/LinearChart.h"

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

bool CLinearChart::SetRange(double dXMin, double dYMin, double dXMax, double dYMax)
{
    m_dXMin = dXMin;
    m_dYMin = dYMin;
    m_dXMax = dXMax;
    m_dYMax = dYMax;
    return true;
}

void CLinearChart::ToPixel(CPoint& ptOut, std::int64_t nX, std::int64_t nY)
{
    const double dX = PixelOffset(static_cast<double>(nX) - m_dXMin, m_dXScale);
    const double dY = PixelOffset(static_cast<double>(nY) - m_dYMin, m_dYScale);
    m_ptLast = CPoint(TruncPixel(dX) + m_nPlotLeft, TruncPixel(m_nPlotBottom - dY));
    ptOut = m_ptLast;
}

void CLinearChart::FromPixel(const CPoint& pt, std::int64_t& nX, std::int64_t& nY)
{
    nX = TruncValue((static_cast<double>(pt.x) - m_nPlotLeft) * UsableScale(m_dXScale) + m_dXMin);
    nY = TruncValue((static_cast<double>(m_nPlotBottom) - pt.y) * UsableScale(m_dYScale) + m_dYMin);
}
