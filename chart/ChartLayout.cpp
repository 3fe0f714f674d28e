#include "chart/ChartLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Coordinates beyond this are clamped: far outside any window, and safe to
// add margins to without overflow.
constexpr double PIXEL_LIMIT = 1 << 27;

// Smallest text size: font heights are "at most" this (negative) value.
constexpr int MIN_FONT_HEIGHT = -10;

// Times the smaller plot side gives the font height, by ETextKind.
constexpr double FONT_HEIGHT_FACTORS[TEXT_KINDS] = {-1.0 / 15, -0.05, -0.04};

// Value units per pixel; a side without pixels has no scale.
double ScaleOf(double dRange, int nPixels)
{
    return nPixels == 0 ? 0.0 : dRange / nPixels;
}

// Position of step i of n along a side starting at nStart, nLength long.
int StepPosition(int nStart, int nLength, int i, int n)
{
    return TruncPixel(static_cast<double>(nLength) * i / n + nStart);
}

// The n + 1 steps of a side from dFrom to dTo; every n / 10-th is major.
std::vector<SChartTick> TicksOf(int nStart, int nLength, int n, double dFrom, double dTo)
{
    std::vector<SChartTick> ticks;
    if (n <= 0)
        return ticks;
    const int nMajor = std::max(n / 10, 1);
    ticks.reserve(n + 1);
    for (int i = 0; i <= n; ++i)
        ticks.push_back({StepPosition(nStart, nLength, i, n), i % nMajor == 0, dFrom - (dFrom - dTo) * i / n});
    return ticks;
}

CRect AxisRect(const CRect& rcClient, const SChartSettings& settings)
{
    const double w = rcClient.Width();
    const double h = rcClient.Height();
    return CRect(TruncPixel(w * settings.m_dXMinRatio + rcClient.left),
                 TruncPixel(h * settings.m_dYMinRatio + rcClient.top),
                 TruncPixel(rcClient.right - (1 - settings.m_dXMaxRatio) * w),
                 TruncPixel(rcClient.bottom - (1 - settings.m_dYMaxRatio) * h));
}

void PlacePlot(SChartLayout& layout, bool bLegend)
{
    const CRect& rcAxis = layout.m_rcAxis;
    layout.m_nBottomMargin = rcAxis.Height() / 6;
    layout.m_nTopMargin = rcAxis.Height() / 10;
    layout.m_nLeftMargin = rcAxis.Width() / 8;
    layout.m_nRightMargin = rcAxis.Width() / 8;
    // The legend, when shown, takes a wider right margin.
    const int nRightInUse = bLegend ? (3 * layout.m_nRightMargin) / 2 : layout.m_nRightMargin;
    layout.m_nPlotLeft = rcAxis.left + layout.m_nLeftMargin;
    layout.m_nPlotRight = rcAxis.right - nRightInUse;
    layout.m_nPlotWidth = layout.m_nPlotRight - layout.m_nPlotLeft;
    layout.m_nPlotTop = rcAxis.top + layout.m_nTopMargin;
    layout.m_nPlotBottom = rcAxis.bottom - layout.m_nBottomMargin;
    layout.m_nPlotHeight = layout.m_nPlotBottom - layout.m_nPlotTop;
    layout.m_nMinDim = std::min(layout.m_nPlotHeight, layout.m_nPlotWidth);
}

}  // namespace

int TruncPixel(double dValue)
{
    if (std::isnan(dValue))
        return 0;
    return static_cast<int>(std::clamp(dValue, -PIXEL_LIMIT, PIXEL_LIMIT));
}

SChartLayout LayoutChart(const CRect& rcClient, const SChartRange& range, const SChartSettings& settings)
{
    SChartLayout layout;
    layout.m_rcClient = rcClient;
    layout.m_rcAxis = AxisRect(rcClient, settings);
    layout.m_Range = range;
    PlacePlot(layout, settings.m_bLegend);
    layout.m_dXScale = ScaleOf(range.m_dXMax - range.m_dXMin, layout.m_nPlotWidth);
    layout.m_dYScale = ScaleOf(range.m_dYMax - range.m_dYMin, layout.m_nPlotHeight);
    for (int nKind = 0; nKind < TEXT_KINDS; ++nKind)
        layout.m_nFontHeights[nKind]
            = std::min(TruncPixel(layout.m_nMinDim * FONT_HEIGHT_FACTORS[nKind]), MIN_FONT_HEIGHT);
    layout.m_XTicks
        = TicksOf(layout.m_nPlotLeft, layout.m_nPlotWidth, settings.m_nXTicks, range.m_dXMin, range.m_dXMax);
    layout.m_YTicks
        = TicksOf(layout.m_nPlotTop, layout.m_nPlotHeight, settings.m_nYTicks, range.m_dYMax, range.m_dYMin);
    return layout;
}
