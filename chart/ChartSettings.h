// SChartSettings: every switch and constant of a chart's look, in one place:
// what is drawn, its colours, the number of ticks and grid lines, the value
// precisions and where the axis rectangle lies in the client rectangle.
#pragma once

#include "platform/drawing/DrawTypes.h"

struct SChartSettings {
    bool m_bMemDraw = true;  // build the picture off-screen, copy it in one piece
    bool m_bLegend = false;  // legend instead of the right scale
    bool m_bShowTitles = true;
    bool m_bShowBorder = false;
    bool m_bShowGrid = true;
    bool m_bYTitleOnRight = false;  // the vertical title runs down on the right
    bool m_bLogY = false;           // values on a logarithmic scale (chart/LogScale.h)
    COLORREF m_crBackground = RGB(255, 255, 255);
    COLORREF m_crGrid = RGB(192, 192, 192);
    COLORREF m_crAxis = RGB(0, 0, 0);
    COLORREF m_crLabel = RGB(0, 0, 255);
    COLORREF m_crTitle = RGB(255, 0, 0);
    COLORREF m_crSeries = RGB(0, 0, 255);  // the series' pen and the legend
    int m_nXTicks = 50;
    int m_nYTicks = 50;
    int m_nXGrid = 10;
    int m_nYGrid = 10;
    int m_nXPrecision = 0;
    int m_nYPrecision = 0;
    // Axis rectangle as fractions of the client: left, top, right, bottom.
    double m_dXMinRatio = 0;
    double m_dYMinRatio = 0;
    double m_dXMaxRatio = 1;
    double m_dYMaxRatio = 1;
};
