// Layout of the chart in its client rectangle: axis rectangle, margins, plot
// area, scales and the font sizes that follow from the plot's smaller side.
#include "ChartPainting.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct CLayoutCase {
    const char* pszName;
    CRect rcClient;
    double dRatios[4];
    bool bLegend;
    CRect rcAxis;
    int nMargins[4];  // left, top, right, bottom
    int nPlot[4];     // left, top, right, bottom
    int nMinDim;
};

void PrintTo(const CLayoutCase& c, std::ostream* os)
{
    *os << c.pszName;
}

class ChartLayoutTest : public ::testing::TestWithParam<CLayoutCase> {};

TEST_P(ChartLayoutTest, SetRectPlacesThePlotArea)
{
    const CLayoutCase& c = GetParam();
    CLinearChart chart;
    chart.m_bLegend = c.bLegend;
    chart.SetRange(0, 0, 150, 10000);
    chart.SetRatio(c.dRatios[0], c.dRatios[1], c.dRatios[2], c.dRatios[3]);
    chart.SetRect(c.rcClient);

    EXPECT_EQ(chart.m_rcClient, c.rcClient);
    EXPECT_EQ(chart.m_rcAxis, c.rcAxis);
    EXPECT_EQ(chart.m_nLeftMargin, c.nMargins[0]);
    EXPECT_EQ(chart.m_nTopMargin, c.nMargins[1]);
    EXPECT_EQ(chart.m_nRightMargin, c.nMargins[2]);
    EXPECT_EQ(chart.m_nBottomMargin, c.nMargins[3]);
    EXPECT_EQ(chart.m_nPlotLeft, c.nPlot[0]);
    EXPECT_EQ(chart.m_nPlotTop, c.nPlot[1]);
    EXPECT_EQ(chart.m_nPlotRight, c.nPlot[2]);
    EXPECT_EQ(chart.m_nPlotBottom, c.nPlot[3]);
    EXPECT_EQ(chart.m_nPlotWidth, c.nPlot[2] - c.nPlot[0]);
    EXPECT_EQ(chart.m_nPlotHeight, c.nPlot[3] - c.nPlot[1]);
    EXPECT_DOUBLE_EQ(chart.m_dXScale, 150.0 / (c.nPlot[2] - c.nPlot[0]));
    EXPECT_DOUBLE_EQ(chart.m_dYScale, 10000.0 / (c.nPlot[3] - c.nPlot[1]));
    EXPECT_EQ(chart.m_nMinDim, c.nMinDim);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChartLayoutTest,
    ::testing::Values(
        CLayoutCase{"Plain", {0, 0, 600, 400}, {0, 0, 1, 1}, false, {0, 0, 600, 400}, {75, 40, 75, 66},
                    {75, 40, 525, 334}, 294},
        // the legend widens the right margin by half
        CLayoutCase{"Legend", {0, 0, 600, 400}, {0, 0, 1, 1}, true, {0, 0, 600, 400}, {75, 40, 75, 66},
                    {75, 40, 488, 334}, 294},
        CLayoutCase{"Ratios", {10, 20, 810, 620}, {0.1, 0.2, 0.9, 0.8}, false, {90, 140, 730, 500},
                    {80, 36, 80, 60}, {170, 176, 650, 440}, 264},
        // margins truncate: 101 / 8, 77 / 6, (3 * 12) / 2
        CLayoutCase{"OddSizes", {0, 0, 101, 77}, {0, 0, 1, 1}, true, {0, 0, 101, 77}, {12, 7, 12, 12},
                    {12, 7, 83, 65}, 58},
        CLayoutCase{"NegativeOrigin", {-50, -30, 150, 70}, {0, 0, 1, 1}, false, {-50, -30, 150, 70},
                    {25, 10, 25, 16}, {-25, -20, 125, 54}, 74},
        // a wide plot: the height is the smaller side
        CLayoutCase{"Wide", {0, 0, 1000, 300}, {0, 0, 1, 1}, false, {0, 0, 1000, 300}, {125, 30, 125, 50},
                    {125, 30, 875, 250}, 220}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST(ChartLayout, NewRangeReachesTheScalesAtTheNextSetRect)
{
    CLinearChart chart;
    chart.m_bLegend = false;
    chart.SetRange(0, 0, 100, 100);
    chart.SetRect(CRect(0, 0, 600, 400));
    chart.SetRange(0, 0, 450, 2940);
    EXPECT_DOUBLE_EQ(chart.m_dXScale, 100.0 / 450);
    chart.SetRect(CRect(0, 0, 600, 400));
    EXPECT_DOUBLE_EQ(chart.m_dXScale, 1.0);
    EXPECT_DOUBLE_EQ(chart.m_dYScale, 10.0);
}

// Font heights of the three kinds of text, read from what was drawn.
struct CFontHeights {
    int nTitle = 0;
    int nAxisTitle = 0;
    int nVerticalTitle = 0;
    int nValues = 0;
};

std::optional<int> HeightOf(const CDrawLog& log, const std::function<bool(const CDrawRecord&)>& match)
{
    for (const CDrawRecord& record : log)
        if (record.m_nKind == CDrawRecord::TEXT && match(record))
            return record.m_nFontHeight;
    return std::nullopt;
}

CFontHeights FontHeightsOf(const CDrawLog& log)
{
    CFontHeights heights;
    heights.nTitle = HeightOf(log, [](const auto& r) { return r.m_strText.startsWith("Sequence starting"); })
                         .value_or(0);
    heights.nAxisTitle = HeightOf(log, [](const auto& r) { return r.m_strText == "Sequence Step Index"; })
                             .value_or(0);
    heights.nVerticalTitle = HeightOf(log, [](const auto& r) { return r.m_nEscapement == 900; }).value_or(0);
    heights.nValues = HeightOf(log, [](const auto& r) { return r.m_strText == "10000"; }).value_or(0);
    return heights;
}

struct CFontCase {
    CRect rcClient;
    int nMinDim;
    CFontHeights expected;
};

void PrintTo(const CFontCase& c, std::ostream* os)
{
    *os << "min dim " << c.nMinDim;
}

class ChartFontTest : public ::testing::TestWithParam<CFontCase> {};

TEST_P(ChartFontTest, HeightsFollowTheSmallerPlotSide)
{
    const CFontCase& c = GetParam();
    CChartScene scene;
    scene.rcClient = c.rcClient;
    QImage image = BlankPicture(c.rcClient.right, c.rcClient.bottom);
    CLinearChart chart;
    const CDrawLog log = PaintChart(chart, scene, image);
    ASSERT_EQ(chart.m_nMinDim, c.nMinDim);
    const CFontHeights heights = FontHeightsOf(log);
    EXPECT_EQ(heights.nTitle, c.expected.nTitle);
    EXPECT_EQ(heights.nAxisTitle, c.expected.nAxisTitle);
    EXPECT_EQ(heights.nVerticalTitle, c.expected.nVerticalTitle);
    EXPECT_EQ(heights.nValues, c.expected.nValues);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChartFontTest,
    ::testing::Values(
        // below 150 pixels every text is 10 pixels high
        CFontCase{{0, 0, 200, 160}, 118, {-10, -10, -10, -10}},
        CFontCase{{0, 0, 600, 244}, 180, {-12, -10, -10, -10}},
        // heights truncate toward zero: 294 / 15 = 19.6, 294 * 0.05 = 14.7, 294 * 0.04 = 11.76
        CFontCase{{0, 0, 600, 400}, 294, {-19, -14, -14, -11}},
        CFontCase{{0, 0, 1000, 817}, 600, {-40, -30, -30, -24}}));

TEST(ChartFont, TitlesAreBoldAndValuesMedium)
{
    CChartScene scene;
    QImage image = BlankPicture(600, 400);
    const CDrawLog log = PaintChart(scene, image);
    for (const CDrawRecord& record : log) {
        if (record.m_nKind != CDrawRecord::TEXT)
            continue;
        const bool bValue = record.m_crColor == RGB(0, 0, 255);
        EXPECT_EQ(record.m_nFontWeight, bValue ? 500 : 700) << record.m_strText.toStdString();
    }
}

}  // namespace
