#include "chart/ChartLayout.h"

#include "chart/ChartFont.h"
#include "chart/LogScale.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Smallest text size: font heights are "at most" this (negative) value.
constexpr int MIN_FONT_HEIGHT = -10;

// Times the smaller plot side gives the font height, by ETextKind.
constexpr double FONT_HEIGHT_FACTORS[TEXT_KINDS] = {-1.0 / 15, -0.05, -0.04};

// Value units per pixel; a side without pixels has no scale.
double ScaleOf(double dRange, int nPixels)
{
    return nPixels == 0 ? 0.0 : dRange / nPixels;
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

// The share of the axis rectangle's width that one side's margin may take
// at most for its labels, so the plot keeps a quarter of the width.
constexpr int MAX_MARGIN_EIGHTHS = 3;
// The share a margin takes for side values that need a smaller font.
constexpr int FITTED_MARGIN_EIGHTHS = 2;

// Pixels kept free between an outer label and the client's edge.
constexpr int LABEL_CLEARANCE = 3;

// What the outer labels need of the margins beside the plot: the left and
// right scales' widest value beyond a sixth of the margin, and half of the
// bottom scale's first and last value; the height of a label.
struct SLabelRoom {
    int m_nSide = 0;
    int m_nFirst = 0;
    int m_nLast = 0;
    int m_nHeight = 0;

    int Left() const { return std::max(m_nSide, m_nFirst); }
    int Right(bool bLegend) const { return bLegend ? m_nLast : std::max(m_nSide, m_nLast); }
};

// The smallest margin m with m - m / 6 >= nWidth: the room of a label drawn
// a sixth of the margin away from the plot.
int MarginBeyondSixth(int nWidth)
{
    int nMargin = (6 * nWidth + 4) / 5;
    while (nMargin - nMargin / 6 < nWidth)
        ++nMargin;
    return nMargin;
}

// The widest a margin beside the plot may grow for its labels.
int MaxMargin(const SChartLayout& layout)
{
    return std::max(layout.m_rcAxis.Width(), 0) * MAX_MARGIN_EIGHTHS / 8;
}

void PlacePlot(SChartLayout& layout, bool bLegend, const SLabelRoom& room)
{
    const CRect& rcAxis = layout.m_rcAxis;
    const int nMaxMargin = MaxMargin(layout);
    layout.m_nBottomMargin = rcAxis.Height() / 6;
    layout.m_nTopMargin = rcAxis.Height() / 10;
    layout.m_nLeftMargin = std::max(rcAxis.Width() / 8, std::min(room.Left(), nMaxMargin));
    layout.m_nRightMargin = rcAxis.Width() / 8;
    // The legend, when shown, takes a wider right margin.
    int nRightInUse = bLegend ? (3 * layout.m_nRightMargin) / 2 : layout.m_nRightMargin;
    if (room.Right(bLegend) > nRightInUse) {
        nRightInUse = std::max(nRightInUse, std::min(room.Right(bLegend), nMaxMargin));
        if (!bLegend)
            layout.m_nRightMargin = nRightInUse;
    }
    layout.m_nPlotLeft = rcAxis.left + layout.m_nLeftMargin;
    layout.m_nPlotRight = rcAxis.right - nRightInUse;
    layout.m_nPlotWidth = layout.m_nPlotRight - layout.m_nPlotLeft;
    layout.m_nPlotTop = rcAxis.top + layout.m_nTopMargin;
    layout.m_nPlotBottom = rcAxis.bottom - layout.m_nBottomMargin;
    layout.m_nPlotHeight = layout.m_nPlotBottom - layout.m_nPlotTop;
    layout.m_nMinDim = std::min(layout.m_nPlotHeight, layout.m_nPlotWidth);
    for (int nKind = 0; nKind < TEXT_KINDS; ++nKind)
        layout.m_nFontHeights[nKind]
            = std::min(TruncPixel(layout.m_nMinDim * FONT_HEIGHT_FACTORS[nKind]), MIN_FONT_HEIGHT);
}

// The grid on every n-th of a side, or on the inner majors of a scale
// placed on whole steps.
std::vector<int> GridOf(const SScaleTicks& scale, int nStart, int nLength, int nLines)
{
    std::vector<int> grid;
    if (scale.m_bWholeSteps) {
        for (size_t k = 1; k + 1 < scale.m_Ticks.size(); ++k) {
            if (scale.m_Ticks[k].m_bMajor)
                grid.push_back(scale.m_Ticks[k].m_nPos);
        }
        return grid;
    }
    for (int i = 1; i < nLines; ++i)
        grid.push_back(nStart + TruncPixel(static_cast<double>(nLength) * i / nLines));
    return grid;
}

// The extents of the labels of a scale along it, in the order of the ticks.
std::vector<int> LabelExtents(const std::vector<SChartTick>& ticks, const QFontMetrics& metrics, bool bVertical)
{
    std::vector<int> extents;
    for (const SChartTick& tick : ticks) {
        if (!tick.m_strLabel.isEmpty())
            extents.push_back(bVertical ? metrics.height() : metrics.horizontalAdvance(tick.m_strLabel));
    }
    return extents;
}

int WidestLabel(const std::vector<SChartTick>& ticks, const QFontMetrics& metrics)
{
    int nWidest = 0;
    for (const SChartTick& tick : ticks)
        nWidest = std::max(nWidest, metrics.horizontalAdvance(tick.m_strLabel));
    return nWidest;
}

void PlaceScales(SChartLayout& layout, const SChartSettings& settings)
{
    const SChartRange& range = layout.m_Range;
    const SScaleTicks x = ScaleTicks({layout.m_nPlotLeft, layout.m_nPlotWidth, range.m_nXMin, range.m_nXMax},
                                     settings.m_nXTicks, settings.m_nXPrecision);
    const SScaleSpan ySide{layout.m_nPlotTop, layout.m_nPlotHeight, range.m_nYMax, range.m_nYMin};
    const SScaleTicks y
        = layout.m_bLogY ? LogScaleTicks(ySide) : ScaleTicks(ySide, settings.m_nYTicks, settings.m_nYPrecision);
    layout.m_XTicks = x.m_Ticks;
    layout.m_YTicks = y.m_Ticks;
    layout.m_XGrid = GridOf(x, layout.m_nPlotLeft, layout.m_nPlotRight - layout.m_nPlotLeft, settings.m_nXGrid);
    layout.m_YGrid = GridOf(y, layout.m_nPlotTop, layout.m_nPlotBottom - layout.m_nPlotTop, settings.m_nYGrid);
}

// What the outer labels of a layout need, in the value font of the layout.
SLabelRoom LabelRoom(const SChartLayout& layout)
{
    const std::optional<CFont> font = ChartFont(VALUE_TEXT, layout.m_nFontHeights[VALUE_TEXT], 0);
    if (!font || layout.m_XTicks.empty())
        return {};
    const QFontMetrics metrics(font->GetQFont());
    const int nSide = MarginBeyondSixth(WidestLabel(layout.m_YTicks, metrics) + LABEL_CLEARANCE);
    const int nFirst = metrics.horizontalAdvance(layout.m_XTicks.front().m_strLabel) / 2 + LABEL_CLEARANCE;
    const int nLast = metrics.horizontalAdvance(layout.m_XTicks.back().m_strLabel) / 2 + LABEL_CLEARANCE;
    return {nSide, nFirst, nLast, metrics.height()};
}

// Side values wider than the widest margin take a smaller value font, down
// to the smallest text size, rather than be left out: values of 30 digits
// and more fit beside a plot of ordinary width. They are fitted into a
// quarter of the width, so the plot keeps half of it and the titles their
// size; in the smallest font they may take up to the widest margin. The
// font is first scaled by the share of the room that there is, then made
// smaller a step at a time while the measured labels still need more. The
// font's height when they fit, nothing when they do not (the font is left
// as it was).
std::optional<int> FitSideLabels(SChartLayout& layout, SLabelRoom& room)
{
    int& nHeight = layout.m_nFontHeights[VALUE_TEXT];
    const int nDesigned = nHeight;
    if (room.m_nSide <= MaxMargin(layout) || nHeight >= MIN_FONT_HEIGHT)
        return std::nullopt;
    const int nFitted = std::max(layout.m_rcAxis.Width(), 0) * FITTED_MARGIN_EIGHTHS / 8;
    nHeight = std::min(static_cast<int>(static_cast<std::int64_t>(nHeight) * nFitted / room.m_nSide), MIN_FONT_HEIGHT);
    SLabelRoom fitted = LabelRoom(layout);
    while (fitted.m_nSide > nFitted && nHeight < MIN_FONT_HEIGHT) {
        ++nHeight;
        fitted = LabelRoom(layout);
    }
    if (fitted.m_nSide > MaxMargin(layout)) {
        nHeight = nDesigned;
        return std::nullopt;
    }
    room = fitted;
    return nHeight;
}

// In a low chart: the side scales' end values stand half a label above and
// below the plot, the bottom scale's values a fifth of the margin below it;
// those the margins above and below cannot hold are left out.
void DropLabelsBeyondTopAndBottom(SChartLayout& layout, int nLabelHeight)
{
    const int nHalf = (nLabelHeight + 1) / 2 + LABEL_CLEARANCE;
    if (!layout.m_YTicks.empty() && nHalf > layout.m_nTopMargin)
        layout.m_YTicks.front().m_strLabel.clear();
    if (!layout.m_YTicks.empty() && nHalf > layout.m_nBottomMargin)
        layout.m_YTicks.back().m_strLabel.clear();
    if (layout.m_nBottomMargin / 5 + nLabelHeight + LABEL_CLEARANCE > layout.m_nBottomMargin) {
        for (SChartTick& tick : layout.m_XTicks)
            tick.m_strLabel.clear();
    }
}

// A label the margins cannot hold even at their widest is left out rather
// than cut at the client's edge, where it would read as another number.
void DropLabelsBeyondTheEdges(SChartLayout& layout, bool bLegend)
{
    const SLabelRoom room = LabelRoom(layout);
    const int nRightInUse = layout.m_rcAxis.right - layout.m_nPlotRight;
    if (room.m_nSide > layout.m_nLeftMargin || (!bLegend && room.m_nSide > layout.m_nRightMargin)) {
        for (SChartTick& tick : layout.m_YTicks)
            tick.m_strLabel.clear();
    }
    DropLabelsBeyondTopAndBottom(layout, room.m_nHeight);
    if (layout.m_XTicks.empty())
        return;
    if (room.m_nFirst > layout.m_nLeftMargin)
        layout.m_XTicks.front().m_strLabel.clear();
    if (room.m_nLast > nRightInUse)
        layout.m_XTicks.back().m_strLabel.clear();
}

// Leaves out the labels that would overlap their neighbours.
void ThinScales(SChartLayout& layout)
{
    const std::optional<CFont> font = ChartFont(VALUE_TEXT, layout.m_nFontHeights[VALUE_TEXT], 0);
    if (!font)
        return;
    const QFontMetrics metrics(font->GetQFont());
    ThinLabels(layout.m_XTicks, LabelExtents(layout.m_XTicks, metrics, false), metrics.averageCharWidth());
    ThinLabels(layout.m_YTicks, LabelExtents(layout.m_YTicks, metrics, true), 0);
}

}  // namespace

SChartLayout LayoutChart(const CRect& rcClient, const SChartRange& range, const SChartSettings& settings)
{
    SChartLayout layout;
    layout.m_rcClient = rcClient;
    layout.m_rcAxis = AxisRect(rcClient, settings);
    layout.m_Range = range;
    layout.m_bLogY = settings.m_bLogY;
    // Placed once as designed, then again with the room its outer labels
    // need; the second plot is no larger, so its smaller labels fit too.
    PlacePlot(layout, settings.m_bLegend, {});
    PlaceScales(layout, settings);
    SLabelRoom room = LabelRoom(layout);
    const std::optional<int> nFittedHeight = FitSideLabels(layout, room);
    // Side values wider than a margin may grow even in the smallest font are
    // left out anyway: the plot keeps its width rather than make room for
    // nothing.
    if (room.m_nSide > MaxMargin(layout))
        room.m_nSide = 0;
    PlacePlot(layout, settings.m_bLegend, room);
    if (nFittedHeight)
        layout.m_nFontHeights[VALUE_TEXT] = std::max(layout.m_nFontHeights[VALUE_TEXT], *nFittedHeight);
    PlaceScales(layout, settings);
    DropLabelsBeyondTheEdges(layout, settings.m_bLegend);
    ThinScales(layout);
    // The span in whole numbers first: near 10^18 each end alone would be
    // rounded to a multiple of 128.
    layout.m_dXScale = ScaleOf(static_cast<double>(range.m_nXMax - range.m_nXMin), layout.m_nPlotWidth);
    layout.m_dYScale = ScaleOf(static_cast<double>(range.m_nYMax - range.m_nYMin), layout.m_nPlotHeight);
    return layout;
}
