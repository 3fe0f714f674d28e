/*
 * Finds the shown part of a series and the point drawn nearest a pixel, using only binary searches
 * and walks over a callback that yields points by index. ShownPoints bounds the indices by the
 * range's x limits. NearestPoint then searches the mapped pixels for the pointer's column and
 * walks outwards both ways from it. This relies on x, and so the pixel columns, ascending with the
 * index.
 */
#include "chart/NearestPoint.h"

#include <limits>

namespace {

// The first index in nFrom .. nTo (nTo + 1 when none) whose point passes
// bBeyond; the points pass it from some index on.
template <typename TTest>
std::int64_t FirstIndex(std::int64_t nFrom, std::int64_t nTo, const TTest& bBeyond)
{
    // Searches the half-open span nLow .. nHigh; starting nHigh at nTo + 1 lets the answer be
    // "none". For example, nFrom 0 and nTo -1 return 0 at once.
    std::int64_t nLow = nFrom;
    std::int64_t nHigh = nTo + 1;
    while (nLow < nHigh) {
        const std::int64_t nMiddle = nLow + (nHigh - nLow) / 2;
        if (bBeyond(nMiddle))
            nHigh = nMiddle;
        else
            nLow = nMiddle + 1;
    }
    return nLow;
}

bool InsidePlot(const SChartLayout& layout, const CPoint& pt)
{
    return pt.y >= layout.m_nPlotTop && pt.y <= layout.m_nPlotBottom;
}

// Pixel differences are ints, so their squares fit 64 bits.
std::int64_t Square(std::int64_t n)
{
    return n * n;
}

}  // namespace

std::pair<std::int64_t, std::int64_t> ShownPoints(const SChartLayout& layout, std::int64_t nCount,
                                                  const CSeriesPoint& pointAt)
{
    const std::int64_t nFirst
        = FirstIndex(0, nCount - 1, [&](std::int64_t i) { return pointAt(i).m_nX >= layout.m_Range.m_nXMin; });
    // The search for the first x past the maximum starts at nFirst, since no earlier point can
    // pass it.
    const std::int64_t nPast
        = FirstIndex(nFirst, nCount - 1, [&](std::int64_t i) { return pointAt(i).m_nX > layout.m_Range.m_nXMax; });
    // An empty series gives nFirst 0 and nPast 0, and so the empty pair.
    if (nFirst >= nPast)
        return {0, -1};
    return {nFirst, nPast - 1};
}

std::int64_t NearestPoint(const SChartLayout& layout, std::int64_t nCount, const CSeriesPoint& pointAt,
                          const CPoint& pt)
{
    const auto [nFirst, nLast] = ShownPoints(layout, nCount, pointAt);
    if (nFirst > nLast)
        return -1;
    const CChartMapping mapping(layout);
    const auto pixelAt = [&](std::int64_t i) {
        const SChartValue value = pointAt(i);
        return mapping.ToPixel(value.m_nX, value.m_nY);
    };
    // Columns ascend with the index: from the pointer's column outwards,
    // each way until the columns alone are farther than the best point.
    const std::int64_t nStart = FirstIndex(nFirst, nLast, [&](std::int64_t i) { return pixelAt(i).x >= pt.x; });
    std::int64_t nBest = -1;
    std::int64_t nBestDistance = std::numeric_limits<std::int64_t>::max();
    const auto consider = [&](std::int64_t i) {
        const CPoint ptPoint = pixelAt(i);
        const std::int64_t nColumns = Square(ptPoint.x - pt.x);
        // Columns only grow farther as this walk goes on, so a column distance alone above the
        // best ends the walk. Equal keeps going, so ties are still seen.
        if (nColumns > nBestDistance)
            return false;
        const std::int64_t nDistance = nColumns + Square(ptPoint.y - pt.y);
        // A point above or below the plot is skipped but does not stop the walk. The left walk
        // visits lower indices last, and i < nBest lets them win ties.
        if (InsidePlot(layout, ptPoint) && (nDistance < nBestDistance || (nDistance == nBestDistance && i < nBest))) {
            nBest = i;
            nBestDistance = nDistance;
        }
        return true;
    };
    for (std::int64_t i = nStart; i <= nLast && consider(i); ++i) {}
    for (std::int64_t i = nStart - 1; i >= nFirst && consider(i); --i) {}
    return nBest;
}
