// Reading a chart off and zooming into it, from its layout alone: the point
// a pixel points at, and the range a dragged rectangle covers, exact for
// start numbers up to 10^18.
#include "chart/ChartLayout.h"
#include "chart/ChartMapping.h"
#include "chart/ChartZoom.h"
#include "chart/NearestPoint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using CIndexes = std::pair<std::int64_t, std::int64_t>;

constexpr std::int64_t E18 = 1'000'000'000'000'000'000;

// A series of start numbers nFirst, nFirst + 1, ... and their values.
struct SSeries {
    std::int64_t nFirst = 0;
    std::vector<std::int64_t> values;

    CSeriesPoint PointAt() const
    {
        return [this](std::int64_t i) { return SChartValue{nFirst + i, values[static_cast<size_t>(i)]}; };
    }
    std::int64_t Count() const { return static_cast<std::int64_t>(values.size()); }
    CPoint PixelOf(const SChartLayout& layout, std::int64_t i) const
    {
        const SChartValue value = PointAt()(i);
        return CChartMapping(layout).ToPixel(value.m_nX, value.m_nY);
    }
};

SChartLayout Layout(const SChartRange& range, bool bLogY = false)
{
    SChartSettings settings;
    settings.m_bLogY = bLogY;
    return LayoutChart(CRect(0, 0, 600, 400), range, settings);
}

// The last hundred start numbers below 10^18, each in a column of its own:
// a double near 10^18 steps by 128, so only whole-number offsets tell them
// apart.
SSeries LastHundred()
{
    SSeries series{E18 - 100, {}};
    for (int i = 0; i < 100; ++i)
        series.values.push_back(100 + 7 * i);
    return series;
}

}  // namespace

TEST(NearestPoint, EveryPointIsFoundAtItsOwnPixelNear1e18)
{
    const SSeries series = LastHundred();
    const SChartLayout layout = Layout({E18 - 100, 0, E18 - 1, 1000});
    for (std::int64_t i = 0; i < series.Count(); ++i) {
        const CPoint pt = series.PixelOf(layout, i);
        EXPECT_EQ(NearestPoint(layout, series.Count(), series.PointAt(), pt), i) << i;
        // A pointer a pixel off still finds it: the columns are 4 apart.
        EXPECT_EQ(NearestPoint(layout, series.Count(), series.PointAt(), {pt.x + 1, pt.y - 1}), i) << i;
    }
}

TEST(NearestPoint, PicksByDistanceOnTheScreenNotByColumnAlone)
{
    // A spike: pointing near its top reads the top, not the flat neighbours
    // whose columns are as near.
    SSeries series{0, {0, 0, 0, 10000, 0, 0, 0, 0, 0, 0, 0}};
    const SChartLayout layout = Layout({0, 0, 10, 10000});
    const CPoint top = series.PixelOf(layout, 3);
    EXPECT_EQ(NearestPoint(layout, series.Count(), series.PointAt(), {top.x + 20, top.y + 5}), 3);
    const CPoint flat = series.PixelOf(layout, 5);
    EXPECT_EQ(NearestPoint(layout, series.Count(), series.PointAt(), {flat.x, flat.y - 10}), 5);
    // Of two points as near, the first.
    const CPoint between((series.PixelOf(layout, 6).x + series.PixelOf(layout, 7).x) / 2, flat.y);
    const std::int64_t nFound = NearestPoint(layout, series.Count(), series.PointAt(), between);
    EXPECT_TRUE(nFound == 6 || nFound == 7) << nFound;
}

TEST(NearestPoint, OnlyPointsShownInAZoomCount)
{
    SSeries series{1, {}};
    for (int i = 0; i < 1000; ++i)
        series.values.push_back(i % 10 == 0 ? 5000 : 50);
    // Zoomed to start numbers 401..500 and values 0..100.
    const SChartLayout layout = Layout({401, 0, 500, 100});
    EXPECT_EQ(ShownPoints(layout, series.Count(), series.PointAt()), CIndexes(400, 499));
    struct {
        CPoint pt;
        std::int64_t nIndex;
    } const CASES[] = {
        // left and right of the plot: the first and the last point shown
        // (start number 401 is above the zoom, 402 the first inside)
        {{0, layout.m_nPlotBottom}, 401},
        {{599, layout.m_nPlotBottom}, 499},
    };
    for (const auto& c : CASES)
        EXPECT_EQ(NearestPoint(layout, series.Count(), series.PointAt(), c.pt), c.nIndex) << c.pt.x;
    // Start number 421 (value 5000) lies above the zoom: its neighbours are read.
    const CPoint above = series.PixelOf(layout, 420);
    const std::int64_t nFound = NearestPoint(layout, series.Count(), series.PointAt(), {above.x, layout.m_nPlotTop});
    EXPECT_TRUE(nFound == 419 || nFound == 421) << nFound;
}

TEST(NearestPoint, NoPointShownGivesNone)
{
    const SSeries empty;
    const SSeries far{10000, {1, 2, 3}};
    const SChartLayout layout = Layout({0, 0, 100, 10});
    EXPECT_EQ(NearestPoint(layout, 0, empty.PointAt(), {100, 100}), -1);
    EXPECT_EQ(NearestPoint(layout, far.Count(), far.PointAt(), {100, 100}), -1);
    EXPECT_EQ(ShownPoints(layout, far.Count(), far.PointAt()), CIndexes(0, -1));
}

TEST(ChartZoom, ADraggedRectangleCoversExactlyItsColumnsNear1e18)
{
    const SSeries series = LastHundred();
    const SChartLayout layout = Layout({E18 - 100, 0, E18 - 1, 1000});
    struct {
        std::int64_t nFrom, nTo;  // indexes whose columns are the drag's ends
    } const CASES[] = {{10, 20}, {0, 99}, {37, 38}, {50, 90}};
    for (const auto& c : CASES) {
        const CPoint ptFrom(series.PixelOf(layout, c.nFrom).x, layout.m_nPlotTop + 10);
        const CPoint ptTo(series.PixelOf(layout, c.nTo).x, layout.m_nPlotBottom - 10);
        const auto zoom = ZoomRange(layout, ptTo, ptFrom);
        ASSERT_TRUE(zoom) << c.nFrom;
        // From the first to the last start number in the dragged columns.
        EXPECT_EQ(zoom->m_nXMin, E18 - 100 + c.nFrom) << c.nFrom;
        EXPECT_EQ(zoom->m_nXMax, E18 - 100 + c.nTo) << c.nTo;
        EXPECT_GT(zoom->m_nYMin, 0);
        EXPECT_LT(zoom->m_nYMax, 1000);
        // Laid out again, the first dragged point is on the plot's left edge.
        const SChartLayout zoomed = Layout(*zoom);
        EXPECT_EQ(series.PixelOf(zoomed, c.nFrom).x, zoomed.m_nPlotLeft);
    }
}

TEST(ChartZoom, SidesDraggedTooShortKeepTheirRange)
{
    const SChartRange range{0, 0, 1000, 1000};
    const SChartLayout layout = Layout(range);
    const int nMiddleY = (layout.m_nPlotTop + layout.m_nPlotBottom) / 2;
    const int nMiddleX = (layout.m_nPlotLeft + layout.m_nPlotRight) / 2;
    // A flat drag zooms the start numbers only, a tall one the values only.
    const auto flat = ZoomRange(layout, {nMiddleX - 50, nMiddleY}, {nMiddleX + 50, nMiddleY + 1});
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->m_nYMin, 0);
    EXPECT_EQ(flat->m_nYMax, 1000);
    EXPECT_GT(flat->m_nXMin, 0);
    EXPECT_LT(flat->m_nXMax, 1000);
    const auto tall = ZoomRange(layout, {nMiddleX, nMiddleY - 50}, {nMiddleX + 2, nMiddleY + 50});
    ASSERT_TRUE(tall);
    EXPECT_EQ(tall->m_nXMin, 0);
    EXPECT_EQ(tall->m_nXMax, 1000);
    EXPECT_GT(tall->m_nYMin, 0);
    // A click, and a drag over the whole plot and beyond, change nothing.
    EXPECT_FALSE(ZoomRange(layout, {nMiddleX, nMiddleY}, {nMiddleX + 1, nMiddleY + 1}));
    EXPECT_FALSE(ZoomRange(layout, {0, 0}, {599, 399}));
}

TEST(ChartZoom, ARangeOneUnitWideCannotBeZoomedFurther)
{
    const SChartLayout layout = Layout({5, 0, 6, 1});
    EXPECT_FALSE(ZoomRange(layout, {layout.m_nPlotLeft + 10, layout.m_nPlotTop + 10},
                           {layout.m_nPlotLeft + 30, layout.m_nPlotTop + 30}));
    // Wider ranges shrink to one unit at least.
    const SChartLayout wide = Layout({5, 0, 105, 100});
    const auto zoom
        = ZoomRange(wide, {wide.m_nPlotLeft + 10, wide.m_nPlotTop + 10}, {wide.m_nPlotLeft + 13, wide.m_nPlotTop + 13});
    ASSERT_TRUE(zoom);
    EXPECT_GE(zoom->m_nXMax - zoom->m_nXMin, 1);
    EXPECT_GE(zoom->m_nYMax - zoom->m_nYMin, 1);
}

TEST(ChartZoom, OnALogarithmicScaleTheRowsGiveLogarithmicValues)
{
    const SChartLayout layout = Layout({0, 1, 100, E18}, true);
    const CChartMapping mapping(layout);
    // From the row of 10^3 to the row of 10^9.
    const auto zoom = ZoomRange(layout, {layout.m_nPlotLeft, mapping.ToPixel(0, 1000).y},
                                {layout.m_nPlotRight, mapping.ToPixel(0, 1'000'000'000).y});
    ASSERT_TRUE(zoom);
    EXPECT_EQ(zoom->m_nXMin, 0);
    EXPECT_EQ(zoom->m_nXMax, 100);
    // A row is about a sixteenth of a decade (a factor of 1.16): the ends
    // lie within a row or two of the powers.
    EXPECT_GE(zoom->m_nYMin, 850);
    EXPECT_LE(zoom->m_nYMin, 1160);
    EXPECT_GE(zoom->m_nYMax, 850'000'000);
    EXPECT_LE(zoom->m_nYMax, 1'400'000'000);
}
