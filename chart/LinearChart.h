// CLinearChart: a chart with linear scales on both axes, and the transforms
// between data values and pixels of its plot area.
#pragma once

#include "chart/ChartBase.h"

#include <cstdint>

class CLinearChart final : public CChartBase {
public:
    bool SetRange(double dXMin, double dYMin, double dXMax, double dYMax) override;
    // The pixel of a data point, also kept in m_ptLast. A side without a
    // usable scale (no pixels, or a range of zero width) maps every value to
    // the plot's left or bottom edge.
    virtual void ToPixel(CPoint& ptOut, std::int64_t nX, std::int64_t nY);
    virtual void FromPixel(const CPoint& pt, std::int64_t& nX, std::int64_t& nY);
};
