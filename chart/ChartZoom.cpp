#include "chart/ChartZoom.h"

#include "chart/ChartMapping.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

// nLow .. nHigh cut to nMin .. nMax and widened to one unit where they meet.
std::pair<CChartNumber, CChartNumber> CutToRange(CChartNumber nLow, CChartNumber nHigh, CChartNumber nMin,
                                                 CChartNumber nMax)
{
    nLow = std::clamp(nLow, nMin, nMax);
    nHigh = std::clamp(nHigh, nMin, nMax);
    if (nHigh <= nLow) {
        nHigh = nLow < nMax ? nLow + 1 : nMax;
        nLow = std::max(nMin, nHigh - 1);
    }
    return {nLow, nHigh};
}

// The first whole value drawn in column nColumn or right of it: the value
// at the column, truncated, lies at most one below it.
CChartNumber FirstInColumn(const CChartMapping& mapping, int nColumn, int nRow)
{
    const CChartNumber nValue = mapping.FromPixel({nColumn, nRow}).m_nX;
    return mapping.ToPixel(nValue, 0).x < nColumn ? nValue + 1 : nValue;
}

// The last whole value drawn in column nColumn or left of it.
CChartNumber LastInColumn(const CChartMapping& mapping, int nColumn, int nRow)
{
    const CChartNumber nValue = mapping.FromPixel({nColumn + 1, nRow}).m_nX;
    return mapping.ToPixel(nValue, 0).x > nColumn ? nValue - 1 : nValue;
}

}  // namespace

std::optional<SChartRange> ZoomRange(const SChartLayout& layout, const CPoint& ptFrom, const CPoint& ptTo)
{
    const SChartRange& range = layout.m_Range;
    const int nLeft = std::clamp(std::min(ptFrom.x, ptTo.x), layout.m_nPlotLeft, layout.m_nPlotRight);
    const int nRight = std::clamp(std::max(ptFrom.x, ptTo.x), layout.m_nPlotLeft, layout.m_nPlotRight);
    const int nTop = std::clamp(std::min(ptFrom.y, ptTo.y), layout.m_nPlotTop, layout.m_nPlotBottom);
    const int nBottom = std::clamp(std::max(ptFrom.y, ptTo.y), layout.m_nPlotTop, layout.m_nPlotBottom);
    const CChartMapping mapping(layout);
    SChartRange zoom = range;
    if (nRight - nLeft + 1 >= MIN_ZOOM_PIXELS) {
        std::tie(zoom.m_nXMin, zoom.m_nXMax)
            = CutToRange(FirstInColumn(mapping, nLeft, nBottom), LastInColumn(mapping, nRight, nBottom), range.m_nXMin,
                         range.m_nXMax);
    }
    // The rows' values, from the bottom row's to the one above the top row.
    if (nBottom - nTop + 1 >= MIN_ZOOM_PIXELS) {
        std::tie(zoom.m_nYMin, zoom.m_nYMax)
            = CutToRange(mapping.FromPixel({nLeft, nBottom}).m_nY, mapping.FromPixel({nLeft, nTop - 1}).m_nY,
                         range.m_nYMin, range.m_nYMax);
    }
    if (zoom.m_nXMin == range.m_nXMin && zoom.m_nXMax == range.m_nXMax && zoom.m_nYMin == range.m_nYMin
        && zoom.m_nYMax == range.m_nYMax)
        return std::nullopt;
    return zoom;
}
