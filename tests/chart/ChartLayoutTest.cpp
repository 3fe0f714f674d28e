// Layout of the chart in its client rectangle: axis rectangle, margins, plot
// area, scales, font heights and tick positions, as literal pixels.
#include "ChartScene.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// One row of the layout table: a client rectangle and settings go in, and every layout field
// expected back comes out, all as literal pixels worked out from the sizes.
struct SLayoutCase {
    const char* pszName;
    CRect rcClient;
    // Ratios in the order x min, y min, x max, y max, copied into the settings below. The axis
    // rectangle spans them within the client, so in the Ratios row the left edge is 10 + 0.1 × 800
    // = 90 and the top is 20 + 0.2 × 600 = 140.
    double dRatios[4];
    bool bLegend;
    CRect rcAxis;
    int nMargins[4];  // left, top, right, bottom
    // Width and height are right − left and bottom − top, for example 525 − 75 = 450 and 334 − 40
    // = 294 in the Plain row.
    int nPlot[6];     // left, top, right, bottom, width, height
    // Range over plot size: 150 / 450 and 10000 / 294 in the Plain row, and both 0 when there are
    // no pixels.
    double dScales[2];
    // The smaller of plot width and height: 294 (the height) in the Plain row, and 220 against 750
    // in the Wide row.
    int nMinDim;
    // Stored as negative numbers, at least 10 in size, and taken from the smaller plot side. At
    // 264: 264 / 15 = 17.6 gives 17, 264 × 0.05 = 13.2 gives 13, and 264 × 0.04 = 10.56 gives 10.
    int nFontHeights[3];  // title, axis titles, values
};

// Lets GoogleTest name a failing row by its name instead of dumping its raw bytes.
void PrintTo(const SLayoutCase& c, std::ostream* os)
{
    *os << c.pszName;
}

class ChartLayoutTest : public ::testing::TestWithParam<SLayoutCase> {};

TEST_P(ChartLayoutTest, PlacesThePlotArea)
{
    const SLayoutCase& c = GetParam();
    SChartSettings settings;
    settings.m_bLegend = c.bLegend;
    settings.m_dXMinRatio = c.dRatios[0];
    settings.m_dYMinRatio = c.dRatios[1];
    settings.m_dXMaxRatio = c.dRatios[2];
    settings.m_dYMaxRatio = c.dRatios[3];
    // Every row uses the range 0..150 by 0..10000, so each expected scale is one of these divided
    // by the plot size.
    const SChartLayout layout = LayoutChart(c.rcClient, {0, 0, 150, 10000}, settings);

    EXPECT_EQ(layout.m_rcClient, c.rcClient);
    EXPECT_EQ(layout.m_rcAxis, c.rcAxis);
    EXPECT_EQ(layout.m_nLeftMargin, c.nMargins[0]);
    EXPECT_EQ(layout.m_nTopMargin, c.nMargins[1]);
    EXPECT_EQ(layout.m_nRightMargin, c.nMargins[2]);
    EXPECT_EQ(layout.m_nBottomMargin, c.nMargins[3]);
    // With the legend only the plot's right edge moves, while the right margin field keeps its
    // plain value. Legend: 600 − 75 × 1.5 truncated = 488. OddSizes: 101 − (3 × 12) / 2 = 83.
    EXPECT_EQ(layout.m_nPlotLeft, c.nPlot[0]);
    EXPECT_EQ(layout.m_nPlotTop, c.nPlot[1]);
    EXPECT_EQ(layout.m_nPlotRight, c.nPlot[2]);
    EXPECT_EQ(layout.m_nPlotBottom, c.nPlot[3]);
    EXPECT_EQ(layout.m_nPlotWidth, c.nPlot[4]);
    EXPECT_EQ(layout.m_nPlotHeight, c.nPlot[5]);
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so the expected quotients need not be
    // computed in the same order as in LayoutChart.
    EXPECT_DOUBLE_EQ(layout.m_dXScale, c.dScales[0]);
    EXPECT_DOUBLE_EQ(layout.m_dYScale, c.dScales[1]);
    EXPECT_EQ(layout.m_nMinDim, c.nMinDim);
    EXPECT_EQ(layout.m_nFontHeights[TITLE_TEXT], c.nFontHeights[0]);
    EXPECT_EQ(layout.m_nFontHeights[AXIS_TITLE_TEXT], c.nFontHeights[1]);
    EXPECT_EQ(layout.m_nFontHeights[VALUE_TEXT], c.nFontHeights[2]);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, ChartLayoutTest,
    ::testing::Values(
        SLayoutCase{"Plain", {0, 0, 600, 400}, {0, 0, 1, 1}, false, {0, 0, 600, 400}, {75, 40, 75, 66},
                    {75, 40, 525, 334, 450, 294}, {150.0 / 450, 10000.0 / 294}, 294, {-19, -14, -11}},
        // the legend widens the right margin by half
        SLayoutCase{"Legend", {0, 0, 600, 400}, {0, 0, 1, 1}, true, {0, 0, 600, 400}, {75, 40, 75, 66},
                    {75, 40, 488, 334, 413, 294}, {150.0 / 413, 10000.0 / 294}, 294, {-19, -14, -11}},
        SLayoutCase{"Ratios", {10, 20, 810, 620}, {0.1, 0.2, 0.9, 0.8}, false, {90, 140, 730, 500},
                    {80, 36, 80, 60}, {170, 176, 650, 440, 480, 264}, {150.0 / 480, 10000.0 / 264}, 264,
                    {-17, -13, -10}},
        // margins truncate: 77 / 6, (3 * 12) / 2; "10000" needs more than
        // three eighths of the width, so it is left out and the left margin
        // keeps its eighth rather than grow for nothing
        SLayoutCase{"OddSizes", {0, 0, 101, 77}, {0, 0, 1, 1}, true, {0, 0, 101, 77}, {12, 7, 12, 12},
                    {12, 7, 83, 65, 71, 58}, {150.0 / 71, 10000.0 / 58}, 58, {-10, -10, -10}},
        // both side margins widen to hold "10000" beside the plot
        SLayoutCase{"NegativeOrigin", {-50, -30, 150, 70}, {0, 0, 1, 1}, false, {-50, -30, 150, 70},
                    {38, 10, 38, 16}, {-12, -20, 112, 54, 124, 74}, {150.0 / 124, 10000.0 / 74}, 74, {-10, -10, -10}},
        // a wide plot: the height is the smaller side
        SLayoutCase{"Wide", {0, 0, 1000, 300}, {0, 0, 1, 1}, false, {0, 0, 1000, 300}, {125, 30, 125, 50},
                    {125, 30, 875, 250, 750, 220}, {0.2, 10000.0 / 220}, 220, {-14, -11, -10}},
        // no pixels: no scale
        SLayoutCase{"Empty", {0, 0, 0, 0}, {0, 0, 1, 1}, false, {0, 0, 0, 0}, {0, 0, 0, 0},
                    {0, 0, 0, 0, 0, 0}, {0, 0}, 0, {-10, -10, -10}}),
    [](const auto& info) { return std::string(info.param.pszName); });
// clang-format on

TEST(ChartLayout, ScalesFollowTheRangeGiven)
{
    // 450 units over 450 pixels and 2940 over 294 give scales of exactly 1 and 10, which shows the
    // scale is range over plot size whatever the range.
    const SChartLayout layout = LayoutChart(CRect(0, 0, 600, 400), {0, 0, 450, 2940}, SChartSettings());
    EXPECT_DOUBLE_EQ(layout.m_dXScale, 1.0);
    EXPECT_DOUBLE_EQ(layout.m_dYScale, 10.0);
}

// The ticks of 600 x 400, 0..150 by 0..10000: the bottom scale from the
// plot's left edge, the vertical one from its top (the maximum) down.
TEST(ChartLayout, TicksOfBothAxes)
{
    const SChartLayout layout = LayoutChart(CRect(0, 0, 600, 400), {0, 0, 150, 10000}, SChartSettings());
    // Rows of 40 + 5.88 i truncated, where 5.88 is 294 / 50. So i = 1 gives 45.88 → 45, i = 2
    // gives 51.76 → 51, and i = 50 lands on 334, the plot bottom.
    const int Y_TICKS[] = {40,  45,  51,  57,  63,  69,  75,  81,  87,  92,  98,  104, 110, 116, 122, 128, 134,
                           139, 145, 151, 157, 163, 169, 175, 181, 187, 192, 198, 204, 210, 216, 222, 228, 234,
                           239, 245, 251, 257, 263, 269, 275, 281, 286, 292, 298, 304, 310, 316, 322, 328, 334};
    // By default 51 ticks cover both ends of 50 steps.
    ASSERT_EQ(layout.m_XTicks.size(), 51u);
    ASSERT_EQ(layout.m_YTicks.size(), 51u);
    for (int i = 0; i <= 50; ++i) {
        const SChartTick& x = layout.m_XTicks[i];
        const SChartTick& y = layout.m_YTicks[i];
        // 450 / 50 = 9 pixels per step, exactly, so the x positions need no rounding.
        EXPECT_EQ(x.m_nPos, 75 + 9 * i) << i;
        EXPECT_EQ(y.m_nPos, Y_TICKS[i]) << i;
        // Every fifth tick is major, and only majors carry a label: x labels are 3 i (150 / 50 =
        // 3), and y labels count down by 200 from 10000 at the top.
        EXPECT_EQ(x.m_bMajor, i % 5 == 0) << i;
        EXPECT_EQ(y.m_bMajor, i % 5 == 0) << i;
        EXPECT_EQ(x.m_strLabel, i % 5 == 0 ? QString::number(3 * i) : QString()) << i;
        EXPECT_EQ(y.m_strLabel, i % 5 == 0 ? QString::number(10000 - 200 * i) : QString()) << i;
    }
}

// Every tenth of the tick count is major, at least every tick.
struct STickCountCase {
    // The tick count set into m_nXTicks; a count of zero or below yields no ticks at all.
    int nTicks;
    std::vector<int> positions;
    std::vector<bool> majors;
};

class ChartTickCount : public ::testing::TestWithParam<STickCountCase> {};

TEST_P(ChartTickCount, PositionsAndMajors)
{
    const STickCountCase& c = GetParam();
    SChartSettings settings;
    settings.m_nXTicks = c.nTicks;
    // 420 divides by every tick count: each major has a whole value
    const SChartLayout layout = LayoutChart(CRect(0, 0, 600, 400), {0, 0, 420, 10000}, settings);
    std::vector<int> positions;
    std::vector<bool> majors;
    for (const SChartTick& tick : layout.m_XTicks) {
        positions.push_back(tick.m_nPos);
        majors.push_back(tick.m_bMajor);
    }
    EXPECT_EQ(positions, c.positions);
    EXPECT_EQ(majors, c.majors);
}

// Positions are 75 + 450 k / n, truncated. For n = 7, 450 / 7 ≈ 64.29, so k = 1 gives 139 and k =
// 4 gives 332. For n = 20 every second tick is major, while for 4 and 7 a tenth truncates to 0 and
// every tick is major.
INSTANTIATE_TEST_SUITE_P(
    Table, ChartTickCount,
    ::testing::Values(STickCountCase{4, {75, 187, 300, 412, 525}, {true, true, true, true, true}},
                      STickCountCase{7, {75, 139, 203, 267, 332, 396, 460, 525}, std::vector<bool>(8, true)},
                      STickCountCase{20,
                                     {75,  97,  120, 142, 165, 187, 210, 232, 255, 277, 300,
                                      322, 345, 367, 390, 412, 435, 457, 480, 502, 525},
                                     {true,  false, true,  false, true,  false, true,  false, true,  false, true,
                                      false, true,  false, true,  false, true,  false, true,  false, true}},
                      STickCountCase{0, {}, {}}, STickCountCase{-3, {}, {}}));

// Font heights of the three kinds of text, read from what was drawn.
struct SFontHeights {
    int nTitle = 0;
    int nAxisTitle = 0;
    int nVerticalTitle = 0;
    int nValues = 0;
};

// Returns the font height of the first text record the predicate accepts, in log order, or nothing
// when no text matches.
std::optional<int> HeightOf(const CDrawLog& log, const std::function<bool(const CDrawRecord&)>& match)
{
    for (const CDrawRecord& record : log)
        if (record.m_nKind == CDrawRecord::TEXT && match(record))
            return record.m_nFontHeight;
    return std::nullopt;
}

// A kind of text that was never drawn reads as 0, which none of the expected negative heights
// equals, so a missing text fails its check.
SFontHeights FontHeightsOf(const CDrawLog& log)
{
    SFontHeights heights;
    heights.nTitle
        = HeightOf(log, [](const auto& r) { return r.m_strText.startsWith("Sequence starting"); }).value_or(0);
    heights.nAxisTitle = HeightOf(log, [](const auto& r) { return r.m_strText == "Sequence Step Index"; }).value_or(0);
    // The vertical axis title is found by its escapement of 900 rather than by its text.
    heights.nVerticalTitle = HeightOf(log, [](const auto& r) { return r.m_nEscapement == 900; }).value_or(0);
    heights.nValues = HeightOf(log, [](const auto& r) { return r.m_strText == "10000"; }).value_or(0);
    return heights;
}

struct SFontCase {
    CRect rcClient;
    int nMinDim;
    SFontHeights expected;
};

void PrintTo(const SFontCase& c, std::ostream* os)
{
    *os << "min dim " << c.nMinDim;
}

class ChartFontTest : public ::testing::TestWithParam<SFontCase> {};

TEST_P(ChartFontTest, HeightsFollowTheSmallerPlotSide)
{
    const SFontCase& c = GetParam();
    SChartScene scene;
    scene.rcClient = c.rcClient;
    // The picture is sized from the client's right and bottom, so every case keeps its client at
    // the origin.
    QImage image = BlankPicture(c.rcClient.right, c.rcClient.bottom);
    // Checked first and fatally, so that a wrong plot size is reported as such and not as four
    // font mismatches.
    ASSERT_EQ(scene.Layout().m_nMinDim, c.nMinDim);
    const SFontHeights heights = FontHeightsOf(PaintScene(scene, image));
    EXPECT_EQ(heights.nTitle, c.expected.nTitle);
    EXPECT_EQ(heights.nAxisTitle, c.expected.nAxisTitle);
    EXPECT_EQ(heights.nVerticalTitle, c.expected.nVerticalTitle);
    EXPECT_EQ(heights.nValues, c.expected.nValues);
}

// At 180 the title gets 180 / 15 = 12, while 180 × 0.05 = 9 and 180 × 0.04 = 7.2 are raised to 10.
// In every row the vertical title has the same height as the axis title.
INSTANTIATE_TEST_SUITE_P(Table, ChartFontTest,
                         ::testing::Values(
                             // below 150 pixels every text is 10 pixels high
                             SFontCase{{0, 0, 200, 160}, 118, {-10, -10, -10, -10}},
                             SFontCase{{0, 0, 600, 244}, 180, {-12, -10, -10, -10}},
                             // heights truncate toward zero: 294 / 15 = 19.6, 294 * 0.05 = 14.7, 294 * 0.04 = 11.76
                             SFontCase{{0, 0, 600, 400}, 294, {-19, -14, -14, -11}},
                             SFontCase{{0, 0, 1000, 817}, 600, {-40, -30, -30, -24}}));

TEST(ChartFont, TitlesAreBoldAndValuesMedium)
{
    SChartScene scene;
    QImage image = BlankPicture(600, 400);
    const CDrawLog log = PaintScene(scene, image);
    for (const CDrawRecord& record : log) {
        if (record.m_nKind != CDrawRecord::TEXT)
            continue;
        // Value texts are told apart by their blue colour; every other text must have weight 700.
        const bool bValue = record.m_crColor == RGB(0, 0, 255);
        EXPECT_EQ(record.m_nFontWeight, bValue ? 500 : 700) << record.m_strText.toStdString();
    }
}

}  // namespace
