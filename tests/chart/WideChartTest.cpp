// Charts of values of 10^18 and more, up to the chart's limit of 10^38: the
// conversion of sequence values, pixels and the readout exact near 10^36
// and 2^126, zooms, and exact grouped labels on linear and logarithmic
// scales.
#include "ChartScene.h"
#include "chart/ChartNumber.h"
#include "chart/ChartZoom.h"
#include "chart/LogScale.h"
#include "chart/NearestPoint.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

constexpr CChartNumber E18 = 1'000'000'000'000'000'000;
constexpr CChartNumber E36 = E18 * E18;
constexpr CChartNumber TWO_126 = static_cast<CChartNumber>(1) << 126;

SChartLayout Layout(const SChartRange& range, bool bLogY = false)
{
    SChartSettings settings;
    settings.m_bLogY = bLogY;
    return LayoutChart(CRect(0, 0, 600, 400), range, settings);
}

std::string Text(CChartNumber n)
{
    return ::testing::PrintToString(n);
}

// A thousand values above nBase on both sides: the same chart as the one of
// 0..999 by 0..1000, moved by nBase.
struct SFarCase {
    const char* pszName;
    CChartNumber nXBase;
    CChartNumber nYBase;
};

void PrintTo(const SFarCase& c, std::ostream* os)
{
    *os << c.pszName;
}

class FarChartTest : public ::testing::TestWithParam<SFarCase> {
protected:
    // The layout of the far range, and the same plot and scale from 0.
    SChartLayout High() const
    {
        const SFarCase& c = GetParam();
        return Layout({c.nXBase, c.nYBase, c.nXBase + 999, c.nYBase + 1000});
    }
    static SChartLayout LowOf(const SChartLayout& high)
    {
        SChartLayout low = high;
        low.m_Range = {0, 0, 999, 1000};
        return low;
    }
};

}  // namespace

// value as a chart number: exact from 0 up to 10^38, nothing beyond or for
// limbs a sequence value never has.
TEST(ChartNumber, ConvertsSequenceValuesExactlyUpToTheLimit)
{
    struct {
        CWideNumber value;
        std::optional<CChartNumber> nExpected;
    } const CASES[] = {
        {{0, 0, 0}, 0},
        {{1, 0, 0}, 1},
        {{999999999999999999, 0, 0}, E18 - 1},
        {{0, 1, 0}, E18},
        {{5, 999999999999999999, 0}, E36 - E18 + 5},
        {{0, 0, 1}, E36},
        // the maximum of 1980976057694848447, 64024667322193133530165877294264738020
        {{165877294264738020, 24667322193133530, 64}, (64 * E18 + 24667322193133530) * E18 + 165877294264738020},
        {{999999999999999999, 999999999999999999, 99}, CHART_NUMBER_LIMIT - 1},
        {{0, 0, 100}, CHART_NUMBER_LIMIT},
        {{1, 0, 100}, std::nullopt},
        {{0, 0, 101}, std::nullopt},
        {{0, 0, -1}, std::nullopt},
        {{-1, 0, 0}, std::nullopt},
        {{1000000000000000000, 0, 0}, std::nullopt},
    };
    for (const auto& c : CASES)
        EXPECT_EQ(ChartNumberOf(c.value), c.nExpected)
            << c.value.m_High << " " << c.value.m_Mid << " " << c.value.m_Low;
}

// Every pixel and every value read back as in the chart from 0: a double
// near 10^36 steps by 2^67, so only whole-number offsets tell these apart.
TEST_P(FarChartTest, MapsAndReadsBackAsTheChartFromZero)
{
    const SFarCase& c = GetParam();
    const SChartLayout highLayout = High();
    const CChartMapping high(highLayout);
    const CChartMapping low(LowOf(highLayout));
    for (CChartNumber k : {0, 1, 63, 64, 127, 128, 129, 500, 998, 999}) {
        EXPECT_EQ(high.ToPixel(c.nXBase + k, c.nYBase + k), low.ToPixel(k, k)) << Text(k);
        const CPoint pt = low.ToPixel(k, k);
        const SChartValue back = high.FromPixel(pt);
        const SChartValue lowBack = low.FromPixel(pt);
        EXPECT_EQ(back.m_nX - c.nXBase, lowBack.m_nX) << Text(k);
        EXPECT_EQ(back.m_nY - c.nYBase, lowBack.m_nY) << Text(k);
        // pixel -> value -> pixel, as near zero
        EXPECT_EQ(high.ToPixel(back.m_nX, back.m_nY), low.ToPixel(lowBack.m_nX, lowBack.m_nY)) << Text(k);
    }
}

// Each point of a hundred, a value apart by 7 each, is read at its own pixel
// and a pixel beside it.
TEST_P(FarChartTest, TheReadoutFindsEveryPointAtItsPixel)
{
    const SFarCase& c = GetParam();
    const SChartLayout layout = High();
    std::vector<SChartValue> points;
    for (int i = 0; i < 100; ++i)
        points.push_back({c.nXBase + 10 * i, c.nYBase + 100 + 7 * i});
    const CSeriesPoint pointAt = [&](std::int64_t i) { return points[static_cast<size_t>(i)]; };
    const CChartMapping mapping(layout);
    for (std::int64_t i = 0; i < 100; ++i) {
        const SChartValue& value = points[static_cast<size_t>(i)];
        const CPoint pt = mapping.ToPixel(value.m_nX, value.m_nY);
        EXPECT_EQ(NearestPoint(layout, 100, pointAt, pt), i) << i;
        EXPECT_EQ(NearestPoint(layout, 100, pointAt, {pt.x + 1, pt.y + 1}), i) << i;
    }
}

// A dragged rectangle gives the same whole range, moved by the base, as in
// the chart from 0; laid out again, its corners are the plot's.
TEST_P(FarChartTest, AZoomIsTheRangeOfTheChartFromZero)
{
    const SFarCase& c = GetParam();
    const SChartLayout highLayout = High();
    const SChartLayout lowLayout = LowOf(highLayout);
    const CPoint ptFrom(highLayout.m_nPlotLeft + 40, highLayout.m_nPlotTop + 30);
    const CPoint ptTo(highLayout.m_nPlotRight - 100, highLayout.m_nPlotBottom - 50);
    const auto high = ZoomRange(highLayout, ptFrom, ptTo);
    const auto low = ZoomRange(lowLayout, ptFrom, ptTo);
    ASSERT_TRUE(high && low);
    EXPECT_EQ(high->m_nXMin - c.nXBase, low->m_nXMin);
    EXPECT_EQ(high->m_nXMax - c.nXBase, low->m_nXMax);
    EXPECT_EQ(high->m_nYMin - c.nYBase, low->m_nYMin);
    EXPECT_EQ(high->m_nYMax - c.nYBase, low->m_nYMax);
    EXPECT_GT(high->m_nYMin, c.nYBase);
    EXPECT_LT(high->m_nYMax, c.nYBase + 1000);
    const CChartMapping zoomed(Layout(*high));
    const SChartLayout zoomedLayout = Layout(*high);
    EXPECT_EQ(zoomed.ToPixel(high->m_nXMin, high->m_nYMin),
              CPoint(zoomedLayout.m_nPlotLeft, zoomedLayout.m_nPlotBottom));
}

INSTANTIATE_TEST_SUITE_P(Table, FarChartTest,
                         ::testing::Values(SFarCase{"Near1e18", E18 - 1000, E18 - 1000},
                                           SFarCase{"ValuesNear1e36", 999999999999999000, E36 - 500},
                                           SFarCase{"ValuesAbove1e37", 0, E36 * 64 + 24667322193133530},
                                           SFarCase{"BothNear2To126", TWO_126 - 1000, TWO_126 + 12345},
                                           SFarCase{"ValuesAtTheLimit", 1, CHART_NUMBER_LIMIT - 1000}));

// A whole chart from 0 to a power of two beyond 10^18: the points of its
// eighths lie on the pixels of the same chart from 0 to 8 (powers of two
// scale a double exactly), and a drag over all of the plot keeps the whole
// range.
TEST(WideChart, WholeRangesMapAsSmallOnes)
{
    for (CChartNumber nTop : {static_cast<CChartNumber>(1) << 64, static_cast<CChartNumber>(1) << 120, TWO_126}) {
        const SChartLayout layout = Layout({0, 0, 8, nTop});
        SChartLayout small = layout;
        small.m_Range = {0, 0, 8, 8};
        small.m_dYScale = 8.0 / small.m_nPlotHeight;
        const CChartMapping mapping(layout);
        const CChartMapping smallMapping(small);
        for (int k = 0; k <= 8; ++k)
            EXPECT_EQ(mapping.ToPixel(k, nTop / 8 * k).y, smallMapping.ToPixel(k, k).y) << Text(nTop) << " " << k;
        EXPECT_EQ(mapping.ToPixel(0, nTop).y, layout.m_nPlotTop);
        EXPECT_EQ(mapping.FromPixel({layout.m_nPlotLeft, layout.m_nPlotTop}).m_nY, nTop) << Text(nTop);
        EXPECT_FALSE(ZoomRange(layout, {0, 0}, {599, 399})) << "all of it: no zoom";
        const auto zoom = ZoomRange(layout, {layout.m_nPlotLeft, layout.m_nPlotTop + 10},
                                    {layout.m_nPlotRight, layout.m_nPlotBottom - 10});
        ASSERT_TRUE(zoom);
        EXPECT_GT(zoom->m_nYMin, 0);
        EXPECT_LT(zoom->m_nYMax, nTop);
        EXPECT_LT(zoom->m_nYMin, zoom->m_nYMax);
    }
}

namespace {

// The decimal digits of a value grouped by six from the right, as the
// lists write numbers: pszHead, nFill times chFill, then pszTail.
QString Grouped(const char* pszHead, size_t nFill = 0, char chFill = '0', const char* pszTail = "")
{
    std::string strDigits(pszHead);
    strDigits.append(nFill, chFill).append(pszTail);
    QString text;
    for (size_t i = 0; i < strDigits.size(); ++i) {
        if (i > 0 && (strDigits.size() - i) % 6 == 0)
            text += QLatin1Char('.');
        text += QLatin1Char(strDigits[i]);
    }
    return text;
}

struct SLinearLabelCase {
    const char* pszName;
    SChartRange range;
    std::vector<QString> labels;  // top to bottom
};

void PrintTo(const SLinearLabelCase& c, std::ostream* os)
{
    *os << c.pszName;
}

class LinearLabelTest : public ::testing::TestWithParam<SLinearLabelCase> {};

}  // namespace

// Every label of the value scale exact to the last digit and grouped, in a
// chart tall enough for all of them.
TEST_P(LinearLabelTest, EveryLabelIsExactAndGrouped)
{
    const SLinearLabelCase& c = GetParam();
    const SChartLayout layout = LayoutChart(CRect(0, 0, 3000, 800), c.range, SChartSettings());
    EXPECT_EQ(LabelsOf(layout.m_YTicks), c.labels);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LinearLabelTest,
    ::testing::Values(SLinearLabelCase{"To1e36",
                                       {0, 0, 100, E36},
                                       {Grouped("1", 36), Grouped("9", 35), Grouped("8", 35), Grouped("7", 35),
                                        Grouped("6", 35), Grouped("5", 35), Grouped("4", 35), Grouped("3", 35),
                                        Grouped("2", 35), Grouped("1", 35), "0"}},
                      SLinearLabelCase{"To1e38",
                                       {0, 0, 100, CHART_NUMBER_LIMIT},
                                       {Grouped("1", 38), Grouped("9", 37), Grouped("8", 37), Grouped("7", 37),
                                        Grouped("6", 37), Grouped("5", 37), Grouped("4", 37), Grouped("3", 37),
                                        Grouped("2", 37), Grouped("1", 37), "0"}},
                      // a nice maximum whose tenths are whole: 2.5 * 10^35
                      SLinearLabelCase{"To2.5e35",
                                       {0, 0, 100, E36 / 4},
                                       {Grouped("25", 34), Grouped("225", 33), Grouped("2", 35), Grouped("175", 33),
                                        Grouped("15", 34), Grouped("125", 33), Grouped("1", 35), Grouped("75", 33),
                                        Grouped("5", 34), Grouped("25", 33), "0"}},
                      // zoomed around 10^36: the last digits tell the labels apart
                      SLinearLabelCase{"AroundE36",
                                       {0, E36 - 500, 100, E36 + 500},
                                       {Grouped("1", 33, '0', "500"), Grouped("1", 33, '0', "400"),
                                        Grouped("1", 33, '0', "300"), Grouped("1", 33, '0', "200"),
                                        Grouped("1", 33, '0', "100"), Grouped("1", 36), Grouped("", 33, '9', "900"),
                                        Grouped("", 33, '9', "800"), Grouped("", 33, '9', "700"),
                                        Grouped("", 33, '9', "600"), Grouped("", 33, '9', "500")}},
                      // a span that fifty steps do not divide: round whole steps and the ends
                      SLinearLabelCase{"WholeStepsNear6e37",
                                       {0, E36 * 64 + 7, 100, E36 * 64 + 7 + 249999},
                                       {Grouped("64", 30, '0', "250006"), Grouped("64", 30, '0', "200000"),
                                        Grouped("64", 30, '0', "150000"), Grouped("64", 30, '0', "100000"),
                                        Grouped("64", 30, '0', "050000"), Grouped("64", 30, '0', "000007")}}));

// Every power of ten from 1 to 10^38 is a labelled major, exact and grouped,
// drawn where the mapping puts the value.
TEST(WideChart, LogarithmicLabelsUpTo1e38AreExactPowersOfTen)
{
    SChartSettings settings;
    settings.m_bLogY = true;
    std::vector<QString> expected;
    for (int k = 38; k >= 0; --k)
        expected.push_back(Grouped("1", static_cast<size_t>(k)));
    EXPECT_EQ(LabelsOf(LogScaleTicks({0, 760, CHART_NUMBER_LIMIT, 1}).m_Ticks), expected);
    // In a chart the majors stay where their labels were thinned out.
    const SChartLayout layout = LayoutChart(CRect(0, 0, 600, 400), {0, 1, 100, CHART_NUMBER_LIMIT}, settings);
    const CChartMapping mapping(layout);
    CChartNumber nPower = CHART_NUMBER_LIMIT;
    for (const SChartTick& tick : layout.m_YTicks) {
        if (!tick.m_bMajor)
            continue;
        EXPECT_EQ(mapping.ToPixel(0, nPower).y, tick.m_nPos) << Text(nPower);
        nPower /= 10;
    }
    // The top of a scale for the largest values is the limit itself.
    EXPECT_EQ(PowerOfTenAtLeast(E36 * 64 + 1), CHART_NUMBER_LIMIT);
    EXPECT_EQ(DecimalLog(E36), 36);
    EXPECT_EQ(DecimalLog(CHART_NUMBER_LIMIT), 38);
    // Read back at a pixel (a row spans more than a tenth of a decade here),
    // the value lies on that row.
    const int nRow = mapping.ToPixel(0, E36).y;
    const CChartNumber nBack = mapping.FromPixel({layout.m_nPlotLeft, nRow}).m_nY;
    EXPECT_GT(nBack, E36 / 10) << Text(nBack);
    EXPECT_LT(nBack, E36 * 10) << Text(nBack);
    EXPECT_EQ(mapping.ToPixel(0, nBack).y, nRow);
}
