// SChartLayout: where everything of a chart lies, as a value computed from
// the client rectangle, the value range and the settings, without drawing.
#pragma once

#include "chart/ChartFont.h"
#include "chart/ChartNumber.h"
#include "chart/ChartSettings.h"
#include "chart/ScaleTicks.h"
#include "chart/TruncPixel.h"
#include "platform/drawing/DrawTypes.h"

#include <array>
#include <vector>

// Values at the plot's left, bottom, right and top edges: whole numbers, so
// the scale values are exact at any size. The ends lie between
// -CHART_NUMBER_LIMIT and CHART_NUMBER_LIMIT, and a side's span fits 128 bits.
struct SChartRange {
    CChartNumber m_nXMin = 0;
    CChartNumber m_nYMin = 0;
    CChartNumber m_nXMax = 0;
    CChartNumber m_nYMax = 0;

    friend bool operator==(const SChartRange&, const SChartRange&) = default;
};

struct SChartLayout {
    CRect m_rcClient;
    CRect m_rcAxis;
    SChartRange m_Range;
    bool m_bLogY = false;  // the values' scale is logarithmic
    int m_nLeftMargin = 0;
    int m_nTopMargin = 0;
    int m_nRightMargin = 0;
    int m_nBottomMargin = 0;
    int m_nPlotLeft = 0;
    int m_nPlotTop = 0;
    int m_nPlotRight = 0;
    int m_nPlotBottom = 0;
    int m_nPlotWidth = 0;
    int m_nPlotHeight = 0;
    int m_nMinDim = 0;  // smaller of plot width and height
    // Font heights (negative: character heights) by ETextKind.
    std::array<int, TEXT_KINDS> m_nFontHeights{};
    double m_dXScale = 0;  // value units per pixel; 0 for a side without pixels
    double m_dYScale = 0;
    // Labels overlapping their neighbours are left out; the plot keeps away
    // from the client's edges far enough for the outer labels to fit.
    std::vector<SChartTick> m_XTicks;  // left to right
    std::vector<SChartTick> m_YTicks;  // top (the maximum) to bottom
    std::vector<int> m_XGrid;          // pixels of the inner grid lines
    std::vector<int> m_YGrid;
};

SChartLayout LayoutChart(const CRect& rcClient, const SChartRange& range, const SChartSettings& settings);
