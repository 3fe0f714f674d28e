// Scale labels of the largest values: grouped as the lists group numbers,
// every digit kept, and drawn inside the picture clear of the plot frame at
// any size of the chart.
#include "ChartScene.h"

#include "chart/ValueText.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

constexpr __int128 E18 = 1000000000000000000;
// 2^127 - 1, the largest value of 128 signed bits, in base 10^18.
constexpr __int128 LARGEST = (170 * E18 + 141183460469231731) * E18 + 687303715884105727;

struct SLabelTextCase {
    const char* pszName;
    __int128 nValue;
    const char* pszText;
};

void PrintTo(const SLabelTextCase& c, std::ostream* os)
{
    *os << c.pszName;
}

class LabelTextTest : public ::testing::TestWithParam<SLabelTextCase> {};

// The text of a whole value, and of a fraction just below it on a scale of
// fifty steps, which rounds to it.
TEST_P(LabelTextTest, GroupsEveryDigit)
{
    const SLabelTextCase& c = GetParam();
    EXPECT_EQ(WholeValueText(c.nValue).toStdString(), c.pszText);
    EXPECT_EQ(FormatValue(0, SScaleValue{c.nValue, 0, 1}).toStdString(), c.pszText);
    if (c.nValue > 0) {
        EXPECT_EQ(FormatValue(0, SScaleValue{c.nValue - 1, 43, 50}).toStdString(), c.pszText);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, LabelTextTest,
    ::testing::Values(
        SLabelTextCase{"Zero", 0, "0"},
        SLabelTextCase{"SixDigits", 999999, "999999"},
        SLabelTextCase{"SevenDigits", 1000000, "1.000000"},
        SLabelTextCase{"EighteenDigits", E18 - 1, "999999.999999.999999"},
        SLabelTextCase{"NineteenDigits", E18, "1.000000.000000.000000"},
        SLabelTextCase{"TwentyDigits", E18 * 12 + 345678901234567890, "12.345678.901234.567890"},
        SLabelTextCase{"ThirtySevenDigits", E18 * E18, "1.000000.000000.000000.000000.000000.000000"},
        SLabelTextCase{"ThirtySevenDigitsAllNines", E18 * E18 * 10 - 1,
                       "9.999999.999999.999999.999999.999999.999999"},
        SLabelTextCase{"LargestOf128Bits", LARGEST,
                       "170.141183.460469.231731.687303.715884.105727"},
        SLabelTextCase{"Negative", -1234567, "-1.234567"},
        SLabelTextCase{"SmallestOf128Bits", -LARGEST - 1,
                       "-170.141183.460469.231731.687303.715884.105728"}),
    [](const auto& info) { return std::string(info.param.pszName); });
// clang-format on

bool IsLabel(const CDrawRecord& r)
{
    return r.m_nKind == CDrawRecord::TEXT && r.m_crColor == SChartSettings().m_crLabel;
}

// Pixels from a label's box to the plot frame or to the picture's edge, where
// the background's outline runs: at least one pixel stays free between them.
constexpr int MIN_GAP = 2;

struct SLargeScaleCase {
    const char* pszName;
    SChartRange range;
    bool bLegend;
};

void PrintTo(const SLargeScaleCase& c, std::ostream* os)
{
    *os << c.pszName;
}

class LargeScaleTest : public ::testing::TestWithParam<SLargeScaleCase> {};

// From a window hardly larger than its title to a large screen: every label
// drawn is grouped, lies inside the picture and keeps off the plot frame on
// its side of the plot.
TEST_P(LargeScaleTest, LabelsStayInsideAndOffTheFrame)
{
    const SLargeScaleCase& c = GetParam();
    static const QRegularExpression GROUPED(QStringLiteral("^-?[0-9]{1,6}(\\.[0-9]{6})*$"));
    for (const QSize size : {QSize(90, 60), QSize(160, 100), QSize(240, 160), QSize(320, 240), QSize(400, 300),
                             QSize(640, 480), QSize(1000, 700), QSize(1920, 1080)}) {
        SChartScene scene;
        scene.rcClient = CRect(0, 0, size.width(), size.height());
        scene.range = c.range;
        scene.settings.m_bLegend = c.bLegend;
        scene.settings.m_crSeries = RGB(0, 128, 0);  // the legend's text is no label
        const SChartLayout layout = scene.Layout();
        QImage image = BlankPicture(size.width(), size.height());
        for (const CDrawRecord& r : PaintScene(scene, image)) {
            if (!IsLabel(r))
                continue;
            const std::string where
                = std::to_string(size.width()) + "x" + std::to_string(size.height()) + " " + r.m_strText.toStdString();
            EXPECT_TRUE(GROUPED.match(r.m_strText).hasMatch()) << where;
            EXPECT_GE(r.m_nX1, MIN_GAP) << where;
            EXPECT_LE(r.m_nX2, size.width() - MIN_GAP) << where;
            EXPECT_GE(r.m_nY1, MIN_GAP) << where;
            EXPECT_LE(r.m_nY2, size.height() - MIN_GAP) << where;
            if (r.m_nY1 > layout.m_nPlotBottom)
                continue;  // a bottom label, below the frame
            if (r.m_nX2 <= layout.m_nPlotLeft)
                EXPECT_LE(r.m_nX2, layout.m_nPlotLeft - MIN_GAP) << where;
            else
                EXPECT_GE(r.m_nX1, layout.m_nPlotRight + MIN_GAP) << where;
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, LargeScaleTest,
    ::testing::Values(
        // a single sequence whose maximum reaches 10^17, 10^18: 18 and 19 digits
        SLargeScaleCase{"EighteenDigits", {0, 0, 1000, 100000000000000000}, false},
        SLargeScaleCase{"NineteenDigits", {0, 0, 1000, 1000000000000000000}, false},
        SLargeScaleCase{"NineteenDigitsWithLegend", {0, 0, 1000, 1000000000000000000}, true},
        // the paths just below 10^18, charted by their maxima up to 10^18
        SLargeScaleCase{"NineteenDigitsBothWays", {999999999999750000, 0, 999999999999999999, 1000000000000000000},
                        false},
        // the largest whole values of 64 bits
        SLargeScaleCase{"LargestEnds", {0, 0, INT64_MAX, INT64_MAX}, false},
        // the maxima of 18-digit starts, 36 digits, and the chart's limit
        SLargeScaleCase{"ThirtySixDigits", {0, 0, 2000, E18 * E18 / 2}, false},
        SLargeScaleCase{"ThirtySixDigitsWithLegend", {0, 0, 2000, E18 * E18 / 2}, true},
        SLargeScaleCase{"TheLimit", {0, 0, 2000, CHART_NUMBER_LIMIT}, false}),
    [](const auto& info) { return std::string(info.param.pszName); });
// clang-format on

// Where the picture is large enough, the nineteen-digit values are shown on
// both sides of the plot, whole, not left out.
TEST(LargeScale, NineteenDigitLabelsShowInALargeChart)
{
    SChartScene scene;
    scene.rcClient = CRect(0, 0, 1000, 700);
    scene.range = {0, 0, 1000, 1000000000000000000};
    QImage image = BlankPicture(1000, 700);
    int nTopLabels = 0;
    for (const CDrawRecord& r : PaintScene(scene, image)) {
        if (IsLabel(r) && r.m_strText == QStringLiteral("1.000000.000000.000000"))
            ++nTopLabels;
    }
    EXPECT_EQ(nTopLabels, 2) << "left and right of the plot";
}

// Values of 36 and 39 digits are too wide for the widest margin in the
// designed font: in a window of ordinary size they take a smaller one and
// are shown whole on both sides. The plot keeps half of the width, or,
// where the smallest font needs more, a quarter.
TEST(LargeScale, ValuesBeyond1e35ShowInASmallerFont)
{
    struct {
        CChartNumber nTop;
        const char* pszTop;
        int nMinPlotWidth;
    } const CASES[] = {
        {E18 * E18 / 2, "500000.000000.000000.000000.000000.000000", 1060 / 2 - 2},
        {CHART_NUMBER_LIMIT, "100.000000.000000.000000.000000.000000.000000", 1060 / 4},
    };
    for (const auto& c : CASES) {
        SChartScene scene;
        scene.rcClient = CRect(0, 0, 1060, 620);
        scene.range = {0, 0, 2000, c.nTop};
        const SChartLayout layout = scene.Layout();
        const SChartLayout designed = LayoutChart(scene.rcClient, {0, 0, 2000, 1000}, scene.settings);
        EXPECT_GT(layout.m_nFontHeights[VALUE_TEXT], designed.m_nFontHeights[VALUE_TEXT]) << c.pszTop;
        EXPECT_EQ(layout.m_nFontHeights[TITLE_TEXT], designed.m_nFontHeights[TITLE_TEXT]) << "titles keep their size";
        EXPECT_GE(layout.m_nPlotWidth, c.nMinPlotWidth) << c.pszTop;
        QImage image = BlankPicture(1060, 620);
        int nTopLabels = 0;
        for (const CDrawRecord& r : PaintScene(scene, image)) {
            if (IsLabel(r) && r.m_strText == QLatin1String(c.pszTop))
                ++nTopLabels;
        }
        EXPECT_EQ(nTopLabels, 2) << c.pszTop << ": left and right of the plot";
    }
}

// Where no margin may grow wide enough for the side values, they are left
// out and the margins keep their designed eighth: the plot is not squeezed
// for labels it does not show.
TEST(LargeScale, SideValuesTooWideLeaveThePlotItsWidth)
{
    const SChartLayout layout = LayoutChart(CRect(0, 0, 240, 160), {0, 0, 1000, 1000000000000000000}, SChartSettings());
    for (const SChartTick& tick : layout.m_YTicks)
        EXPECT_TRUE(tick.m_strLabel.isEmpty()) << tick.m_strLabel.toStdString();
    EXPECT_EQ(layout.m_nLeftMargin, 240 / 8);
    EXPECT_EQ(layout.m_nRightMargin, 240 / 8);
}

}  // namespace
