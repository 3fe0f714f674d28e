// CChartMapping: data values to pixels of a laid-out chart's plot and back,
// on linear scales, or with the values on a logarithmic one. Offsets from the range's first value are taken in whole
// numbers before they become floating point, so a start number near 10^18
// maps as exactly as one near 1 (a double holds 53 bits, not 63).
#pragma once

#include "chart/ChartLayout.h"

#include <cstdint>

struct SChartValue {
    std::int64_t m_nX = 0;
    std::int64_t m_nY = 0;
};

class CChartMapping {
public:
    explicit CChartMapping(const SChartLayout& layout);

    // The pixel of a data point. A side without a usable scale (no pixels,
    // or a range of zero width) maps every value to the plot's left or
    // bottom edge; coordinates are clamped to usable ones.
    CPoint ToPixel(std::int64_t nX, std::int64_t nY) const;
    // The data point at a pixel, clamped to the signed 64-bit range (a
    // logarithmic value to the scale's ends).
    SChartValue FromPixel(const CPoint& pt) const;

private:
    int LogPixelY(std::int64_t nY) const;

    std::int64_t m_nXMin;
    std::int64_t m_nYMin;
    std::int64_t m_nYMax;
    bool m_bLogY;
    int m_nPlotHeight;
    double m_dXScale;
    double m_dYScale;
    int m_nPlotLeft;
    int m_nPlotBottom;
};
