// CChartMapping: data values to pixels of a laid-out chart's plot and back,
// on linear scales, or with the values on a logarithmic one. Offsets from
// the range's first value are taken in whole numbers before they become
// floating point, so a start number near 10^18 or a value near 10^36 maps as
// exactly as one near 1 (a double holds 53 bits, not 63 or 127).
#pragma once

#include "chart/ChartLayout.h"

struct SChartValue {
    CChartNumber m_nX = 0;
    CChartNumber m_nY = 0;
};

class CChartMapping {
public:
    explicit CChartMapping(const SChartLayout& layout);

    // The pixel of a data point. A side without a usable scale (no pixels,
    // or a range of zero width) maps every value to the plot's left or
    // bottom edge; coordinates are clamped to usable ones.
    CPoint ToPixel(CChartNumber nX, CChartNumber nY) const;
    // The data point at a pixel, clamped to -CHART_NUMBER_LIMIT ..
    // CHART_NUMBER_LIMIT (a logarithmic value to the scale's ends).
    SChartValue FromPixel(const CPoint& pt) const;

private:
    int LogPixelY(CChartNumber nY) const;

    CChartNumber m_nXMin;
    CChartNumber m_nYMin;
    CChartNumber m_nYMax;
    bool m_bLogY;
    int m_nPlotHeight;
    double m_dXScale;
    double m_dYScale;
    int m_nPlotLeft;
    int m_nPlotBottom;
};
