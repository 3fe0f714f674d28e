// Data values to pixels and back, and charts whose scales cannot be used.
#include "ChartPainting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

class ChartTransformTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Chart.m_bLegend = false;
        m_Chart.SetRange(0, 0, 150, 10000);
        m_Chart.SetRect(CRect(0, 0, 600, 400));  // plot 75..525 by 40..334
    }
    CLinearChart m_Chart;
};

TEST_F(ChartTransformTest, ToPixelMapsTheRangeOntoThePlot)
{
    struct {
        std::int64_t nX, nY;
        CPoint pt;
    } const CASES[] = {
        {0, 0, {75, 334}},       {150, 10000, {525, 40}}, {75, 5000, {300, 187}},
        {27, 9232, {156, 62}},   {-15, -1000, {30, 363}}, {300, 20000, {975, -254}},
    };
    for (const auto& c : CASES) {
        CPoint pt;
        m_Chart.ToPixel(pt, c.nX, c.nY);
        EXPECT_EQ(pt, c.pt) << c.nX << "," << c.nY;
        EXPECT_EQ(m_Chart.m_ptLast, c.pt);
    }
}

TEST_F(ChartTransformTest, FromPixelUndoesToPixelWithinOnePixelOfValue)
{
    for (std::int64_t nX : {0, 1, 27, 77, 111, 150})
        for (std::int64_t nY : {0, 1, 9232, 5000, 10000}) {
            CPoint pt;
            m_Chart.ToPixel(pt, nX, nY);
            std::int64_t nBackX = -1;
            std::int64_t nBackY = -1;
            m_Chart.FromPixel(pt, nBackX, nBackY);
            EXPECT_LE(std::abs(nX - nBackX), std::ceil(m_Chart.m_dXScale)) << nX;
            EXPECT_LE(std::abs(nY - nBackY), std::ceil(m_Chart.m_dYScale)) << nY;
        }
}

TEST_F(ChartTransformTest, FromPixelGivesTheRangeAtThePlotCorners)
{
    std::int64_t nX = -1;
    std::int64_t nY = -1;
    m_Chart.FromPixel(CPoint(75, 334), nX, nY);
    EXPECT_EQ(nX, 0);
    EXPECT_EQ(nY, 0);
    m_Chart.FromPixel(CPoint(525, 40), nX, nY);
    EXPECT_EQ(nX, 150);
    EXPECT_EQ(nY, 10000);
}

TEST_F(ChartTransformTest, ValuesFarOutsideTheRangeStayUsableCoordinates)
{
    constexpr std::int64_t BIG = std::numeric_limits<std::int64_t>::max();
    m_Chart.SetRange(0, 0, 1e-9, 1e-9);
    m_Chart.SetRect(CRect(0, 0, 600, 400));
    CPoint pt;
    m_Chart.ToPixel(pt, BIG, -BIG);
    EXPECT_GT(pt.x, 1000000);
    EXPECT_GT(pt.y, 1000000);
    EXPECT_LT(pt.x, std::numeric_limits<int>::max() / 2);
    EXPECT_LT(pt.y, std::numeric_limits<int>::max() / 2);
}

// A chart whose plot has no width or height, or whose range has none, must
// still paint: no value maps beyond its plot, nothing is drawn far away.
struct CDegenerateCase {
    const char* pszName;
    CRect rcClient;
    double dRange[4];  // x min, y min, x max, y max
};

void PrintTo(const CDegenerateCase& c, std::ostream* os)
{
    *os << c.pszName;
}

class DegenerateChartTest : public ::testing::TestWithParam<CDegenerateCase> {};

TEST_P(DegenerateChartTest, PaintsWithoutFarAwayCoordinates)
{
    const CDegenerateCase& c = GetParam();
    CChartScene scene;
    scene.rcClient = c.rcClient;
    scene.dXMin = c.dRange[0];
    scene.dYMin = c.dRange[1];
    scene.dXMax = c.dRange[2];
    scene.dYMax = c.dRange[3];
    scene.values = SequenceOf(27);
    QImage image = BlankPicture(600, 400);
    CLinearChart chart;
    const CDrawLog log = PaintChart(chart, scene, image);

    ASSERT_FALSE(log.empty());
    for (const CDrawRecord& r : log)
        for (int n : {r.m_nX1, r.m_nY1, r.m_nX2, r.m_nY2})
            ASSERT_TRUE(n > -1000 && n < 2000) << c.pszName << ": " << n;

    // With no scale on a side, every value lands on the plot's left or bottom edge.
    CPoint pt;
    chart.ToPixel(pt, 77, 9232);
    if (!std::isfinite(chart.m_dXScale) || chart.m_dXScale == 0) {
        EXPECT_EQ(pt.x, chart.m_nPlotLeft);
    }
    if (!std::isfinite(chart.m_dYScale) || chart.m_dYScale == 0) {
        EXPECT_EQ(pt.y, chart.m_nPlotBottom);
    }
    std::int64_t nX = 0;
    std::int64_t nY = 0;
    chart.FromPixel(CPoint(300, 200), nX, nY);  // defined, whatever it gives
}

INSTANTIATE_TEST_SUITE_P(
    Table, DegenerateChartTest,
    ::testing::Values(CDegenerateCase{"EmptyClient", {0, 0, 0, 0}, {0, 0, 150, 10000}},
                      CDegenerateCase{"NoHeight", {0, 0, 600, 0}, {0, 0, 150, 10000}},
                      CDegenerateCase{"TinyClient", {0, 0, 5, 5}, {0, 0, 150, 10000}},
                      CDegenerateCase{"ZeroWidthRange", {0, 0, 600, 400}, {1, 0, 1, 10000}},
                      CDegenerateCase{"ZeroRanges", {0, 0, 600, 400}, {0, 0, 0, 0}},
                      CDegenerateCase{"EmptyClientZeroRanges", {0, 0, 0, 0}, {5, 5, 5, 5}},
                      CDegenerateCase{"InfiniteRange",
                                      {0, 0, 600, 400},
                                      {0, 0, std::numeric_limits<double>::infinity(), 1e300}},
                      CDegenerateCase{"NotANumber",
                                      {0, 0, 600, 400},
                                      {std::numeric_limits<double>::quiet_NaN(), 0, 150, 10000}}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST(DegenerateChart, ZeroWidthRangeLabelsEveryTickWithTheOneValue)
{
    CChartScene scene;
    scene.dXMin = scene.dXMax = 7;
    QImage image = BlankPicture(600, 400);
    CLinearChart chart;
    const CDrawLog log = PaintChart(chart, scene, image);
    int nBottomLabels = 0;
    for (const CDrawRecord& r : log)
        if (r.m_nKind == CDrawRecord::TEXT && r.m_crColor == RGB(0, 0, 255) && r.m_nY1 > chart.m_nPlotBottom) {
            EXPECT_EQ(r.m_strText, "7");
            ++nBottomLabels;
        }
    EXPECT_EQ(nBottomLabels, 11);
}

}  // namespace
