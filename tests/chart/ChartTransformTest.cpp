// Data values to pixels and back, and charts whose scales cannot be used.
#include "ChartScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// 600 x 400, 0..150 by 0..10000: plot 75..525 by 40..334.
class ChartTransformTest : public ::testing::Test {
protected:
    const CChartMapping m_Mapping{LayoutChart(CRect(0, 0, 600, 400), {0, 0, 150, 10000}, SChartSettings())};
};

TEST_F(ChartTransformTest, ToPixelMapsTheRangeOntoThePlot)
{
    struct {
        std::int64_t nX, nY;
        CPoint pt;
    } const CASES[] = {
        {0, 0, {75, 334}},     {150, 10000, {525, 40}}, {75, 5000, {300, 187}},
        {27, 9232, {156, 62}}, {-15, -1000, {30, 363}}, {300, 20000, {975, -254}},
    };
    for (const auto& c : CASES) {
        EXPECT_EQ(m_Mapping.ToPixel(c.nX, c.nY), c.pt) << c.nX << "," << c.nY;
    }
}

TEST_F(ChartTransformTest, FromPixelUndoesToPixelWithinOnePixelOfValue)
{
    for (std::int64_t nX : {0, 1, 27, 77, 111, 150})
        for (std::int64_t nY : {0, 1, 9232, 5000, 10000}) {
            // a pixel is 1/3 wide and 10000/294 (34.01) high in values
            const SChartValue back = m_Mapping.FromPixel(m_Mapping.ToPixel(nX, nY));
            EXPECT_LE(std::abs(static_cast<std::int64_t>(nX - back.m_nX)), 1) << nX;
            EXPECT_LE(std::abs(static_cast<std::int64_t>(nY - back.m_nY)), 35) << nY;
        }
}

TEST_F(ChartTransformTest, FromPixelGivesTheRangeAtThePlotCorners)
{
    const SChartValue bottomLeft = m_Mapping.FromPixel(CPoint(75, 334));
    EXPECT_EQ(bottomLeft.m_nX, 0);
    EXPECT_EQ(bottomLeft.m_nY, 0);
    const SChartValue topRight = m_Mapping.FromPixel(CPoint(525, 40));
    EXPECT_EQ(topRight.m_nX, 150);
    EXPECT_EQ(topRight.m_nY, 10000);
}

TEST(ChartTransform, ValuesFarOutsideTheRangeStayUsableCoordinates)
{
    constexpr std::int64_t BIG = std::numeric_limits<std::int64_t>::max();
    const CChartMapping mapping(LayoutChart(CRect(0, 0, 600, 400), {0, 0, 1, 1}, SChartSettings()));
    const CPoint pt = mapping.ToPixel(BIG, -BIG);
    EXPECT_GT(pt.x, 1000000);
    EXPECT_GT(pt.y, 1000000);
    EXPECT_LT(pt.x, std::numeric_limits<int>::max() / 2);
    EXPECT_LT(pt.y, std::numeric_limits<int>::max() / 2);
}

// Near 10^18 a double rounds start numbers to multiples of 128: a chart of
// 999999999999999000..999999999999999999 must map and read back every start
// number as the same chart of 0..999 does, and so must values on the other
// side.
TEST(ChartTransform, MapsNearTheTopOfTheRangeAsNearZero)
{
    constexpr std::int64_t BASE = 999999999999999000;
    constexpr std::int64_t VALUES = 9223372036854774000;
    const SChartLayout highLayout
        = LayoutChart(CRect(0, 0, 600, 400), {BASE, VALUES, BASE + 999, VALUES + 1000}, SChartSettings());
    SChartLayout lowLayout = highLayout;  // the same plot and scales, from 0
    lowLayout.m_Range = {0, 0, 999, 1000};
    const CChartMapping high(highLayout);
    const CChartMapping low(lowLayout);
    for (std::int64_t k : {0, 1, 63, 64, 127, 128, 129, 500, 998, 999}) {
        EXPECT_EQ(high.ToPixel(BASE + k, VALUES + k), low.ToPixel(k, k)) << k;
        const CPoint pt = low.ToPixel(k, k);
        const SChartValue back = high.FromPixel(pt);
        const SChartValue lowBack = low.FromPixel(pt);
        EXPECT_EQ(back.m_nX - BASE, lowBack.m_nX) << k;
        EXPECT_EQ(back.m_nY - VALUES, lowBack.m_nY) << k;
    }
}

// A chart whose plot has no width or height, or whose range has none, must
// still paint: no value maps beyond its plot, nothing is drawn far away.
struct SDegenerateCase {
    const char* pszName;
    CRect rcClient;
    SChartRange range;
    CPoint ptMapped;  // where (77, 9232) lands
};

void PrintTo(const SDegenerateCase& c, std::ostream* os)
{
    *os << c.pszName;
}

class DegenerateChartTest : public ::testing::TestWithParam<SDegenerateCase> {};

TEST_P(DegenerateChartTest, PaintsWithoutFarAwayCoordinates)
{
    const SDegenerateCase& c = GetParam();
    SChartScene scene;
    scene.rcClient = c.rcClient;
    scene.range = c.range;
    scene.values = SequenceOf(27);
    QImage image = BlankPicture(600, 400);
    const CDrawLog log = PaintScene(scene, image);

    ASSERT_FALSE(log.empty());
    for (const CDrawRecord& r : log)
        for (int n : {r.m_nX1, r.m_nY1, r.m_nX2, r.m_nY2})
            ASSERT_TRUE(n > -1000 && n < 2000) << c.pszName << ": " << n;

    // With no scale on a side, every value lands on the plot's left or bottom edge.
    const CChartMapping mapping(scene.Layout());
    EXPECT_EQ(mapping.ToPixel(77, 9232), c.ptMapped);
    mapping.FromPixel(CPoint(300, 200));  // defined, whatever it gives
}

INSTANTIATE_TEST_SUITE_P(Table, DegenerateChartTest,
                         ::testing::Values(SDegenerateCase{"EmptyClient", {0, 0, 0, 0}, {0, 0, 150, 10000}, {0, 0}},
                                           SDegenerateCase{"NoHeight", {0, 0, 600, 0}, {0, 0, 150, 10000}, {306, 0}},
                                           SDegenerateCase{"TinyClient", {0, 0, 5, 5}, {0, 0, 150, 10000}, {2, 0}},
                                           // plot 75..525 by 40..334
                                           SDegenerateCase{
                                               "ZeroWidthRange", {0, 0, 600, 400}, {1, 0, 1, 10000}, {75, 62}},
                                           SDegenerateCase{"ZeroRanges", {0, 0, 600, 400}, {0, 0, 0, 0}, {75, 334}},
                                           SDegenerateCase{"EmptyClientZeroRanges", {0, 0, 0, 0}, {5, 5, 5, 5}, {0, 0}},
                                           // the widest ranges there are: nothing moves off the edges
                                           SDegenerateCase{"WidestRange",
                                                           {0, 0, 600, 400},
                                                           {std::numeric_limits<std::int64_t>::min(), 0,
                                                            std::numeric_limits<std::int64_t>::max(),
                                                            std::numeric_limits<std::int64_t>::max()},
                                                           {300, 333}}),
                         [](const auto& info) { return std::string(info.param.pszName); });

// One start number: one label, not the same number at every tick.
TEST(DegenerateChart, ZeroWidthRangeHasOneLabel)
{
    SChartScene scene;
    scene.range.m_nXMin = scene.range.m_nXMax = 7;
    QImage image = BlankPicture(600, 400);
    const CDrawLog log = PaintScene(scene, image);
    int nBottomLabels = 0;
    for (const CDrawRecord& r : log)
        if (r.m_nKind == CDrawRecord::TEXT && r.m_crColor == RGB(0, 0, 255) && r.m_nY1 > 334) {
            EXPECT_EQ(r.m_strText, "7");
            ++nBottomLabels;
        }
    EXPECT_EQ(nBottomLabels, 1);
}

}  // namespace
