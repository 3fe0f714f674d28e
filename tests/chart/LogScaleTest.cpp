// The logarithmic value scale: positions, ticks at powers of ten with exact
// grouped labels, and the mapping of a chart laid out on it.
#include "chart/ChartLayout.h"
#include "chart/ChartMapping.h"
#include "chart/LogScale.h"
#include "engine/WideNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::int64_t E18 = 1'000'000'000'000'000'000;

std::int64_t PowerOfTen(int k)
{
    std::int64_t n = 1;
    while (k-- > 0)
        n *= 10;
    return n;
}

QStringList Labels(const SScaleTicks& scale)
{
    QStringList labels;
    for (const SChartTick& tick : scale.m_Ticks)
        if (!tick.m_strLabel.isEmpty())
            labels << tick.m_strLabel;
    return labels;
}

}  // namespace

TEST(LogScale, DecimalLogIsExactAtEveryPowerOfTen)
{
    for (int k = 0; k <= 18; ++k)
        EXPECT_EQ(DecimalLog(PowerOfTen(k)), k) << k;
    EXPECT_EQ(DecimalLog(0), 0);
    EXPECT_EQ(DecimalLog(-5), 0);
    // Just below a power it stays below, so the order of values is kept
    // (from 15 digits on a double cannot hold the difference: the same pixel).
    EXPECT_LE(DecimalLog(E18 - 1), 18);
    EXPECT_LT(DecimalLog(1'000'000'000'000 - 1), 12);
    EXPECT_LT(DecimalLog(999), 3);
    EXPECT_GT(DecimalLog(1001), 3);
}

TEST(LogScale, PowerOfTenAtLeastTopsTheScale)
{
    const CChartNumber e18 = E18;
    struct {
        CChartNumber nValue, nPower;
    } const CASES[] = {
        {-1, 1},
        {0, 1},
        {1, 1},
        {2, 10},
        {10, 10},
        {11, 100},
        {9232, 10000},
        {E18 - 1, E18},
        {E18, E18},
        {std::numeric_limits<std::int64_t>::max(), e18 * 10},
        // beyond 64 bits up to the chart's limit, 10^38
        {e18 * e18 - 1, e18 * e18},
        {e18 * e18 + 1, e18 * e18 * 10},
        {e18 * e18 * 100, CHART_NUMBER_LIMIT},
        {e18 * e18 * 100 + 1, CHART_NUMBER_LIMIT},
        {std::numeric_limits<CChartNumber>::max(), CHART_NUMBER_LIMIT},
    };
    for (const auto& c : CASES)
        EXPECT_EQ(PowerOfTenAtLeast(c.nValue), c.nPower) << ::testing::PrintToString(c.nValue);
}

TEST(LogScale, LogValueAtUndoesLogFraction)
{
    struct {
        std::int64_t nLow, nHigh, nValue;
    } const CASES[] = {
        {1, 1000, 1}, {1, 1000, 1000}, {1, 1000, 100}, {0, 10000, 10}, {300, 700, 450}, {1, E18, PowerOfTen(12)},
    };
    for (const auto& c : CASES) {
        const std::int64_t nBack = LogValueAt(LogFraction(c.nValue, c.nLow, c.nHigh), c.nLow, c.nHigh);
        // exact below 2^53; at 10^12 within a part in 10^12
        EXPECT_NEAR(static_cast<double>(nBack), static_cast<double>(c.nValue), c.nValue / 1e12) << c.nValue;
    }
    EXPECT_EQ(LogValueAt(-1, 10, 1000), 10) << "kept inside the ends";
    EXPECT_EQ(LogValueAt(2, 10, 1000), 1000);
    EXPECT_EQ(LogValueAt(0.5, 7, 7), 7) << "no width";
    EXPECT_EQ(LogFraction(5, 7, 7), 0);
    EXPECT_EQ(LogFraction(0, 1, 100), 0) << "below 1 lies on the low end";
}

TEST(LogScale, TicksAtEveryPowerOfTenUpTo1e18WithExactGroupedLabels)
{
    const SScaleSpan side{40, 360, E18, 1};
    const SScaleTicks scale = LogScaleTicks(side);
    EXPECT_TRUE(scale.m_bWholeSteps);
    QStringList expected;
    for (int k = 18; k >= 0; --k) {
        char szText[NUMBER_TEXT_SIZE];
        WriteGroupedText(szText, PowerOfTen(k));
        expected << QString::fromLatin1(szText);
    }
    ASSERT_EQ(Labels(scale), expected);
    EXPECT_EQ(expected.front(), QStringLiteral("1.000000.000000.000000"));
    EXPECT_EQ(expected[12], QStringLiteral("1.000000"));
    // 19 majors and 8 minors in each of the 18 decades, top to bottom.
    ASSERT_EQ(scale.m_Ticks.size(), 19u + 18u * 8u);
    EXPECT_EQ(scale.m_Ticks.front().m_nPos, 40);
    EXPECT_EQ(scale.m_Ticks.back().m_nPos, 400);
    for (size_t i = 1; i < scale.m_Ticks.size(); ++i)
        EXPECT_LE(scale.m_Ticks[i - 1].m_nPos, scale.m_Ticks[i].m_nPos) << i;
    // Each decade takes 20 pixels: 10^k sits 20 * k above the bottom.
    for (const SChartTick& tick : scale.m_Ticks) {
        if (tick.m_bMajor) {
            EXPECT_EQ((400 - tick.m_nPos) % 20, 0) << tick.m_strLabel.toStdString();
        }
    }
}

TEST(LogScale, NarrowRangesLabelTheirEnds)
{
    struct {
        std::int64_t nHigh, nLow;
        QStringList labels;
        size_t nTicks;
    } const CASES[] = {
        // inside one decade: the ends, minors on the hundreds
        {700, 300, {"700", "300"}, 5},
        // one power inside: it and the ends
        {5000, 300, {"5000", "1000", "300"}, 2 + 1 + 3 + 6},
        // two powers: no ends
        {20000, 100, {"10000", "1000", "100"}, 3 + 1 + 8 + 8},
        // no width
        {42, 42, {"42"}, 1},
    };
    for (const auto& c : CASES) {
        const SScaleTicks scale = LogScaleTicks({0, 300, c.nHigh, c.nLow});
        EXPECT_EQ(Labels(scale), c.labels) << c.nLow << ".." << c.nHigh;
        EXPECT_EQ(scale.m_Ticks.size(), c.nTicks) << c.nLow << ".." << c.nHigh;
    }
}

TEST(LogScale, APowerOfTenIsDrawnOnItsTickAndGridLine)
{
    SChartSettings settings;
    settings.m_bLogY = true;
    const SChartLayout layout = LayoutChart(CRect(0, 0, 600, 400), {0, 1, 100, E18}, settings);
    const CChartMapping mapping(layout);
    int nMajors = 0;
    for (const SChartTick& tick : layout.m_YTicks) {
        if (!tick.m_bMajor)
            continue;
        const int k = nMajors++;
        EXPECT_EQ(mapping.ToPixel(0, PowerOfTen(18 - k)).y, tick.m_nPos) << k;
    }
    EXPECT_EQ(nMajors, 19);
    EXPECT_EQ(mapping.ToPixel(0, 1).y, layout.m_nPlotBottom);
    EXPECT_EQ(mapping.ToPixel(0, 0).y, layout.m_nPlotBottom) << "no logarithm: on the low end";
    EXPECT_EQ(mapping.ToPixel(0, E18).y, layout.m_nPlotTop);
    // The grid lies on the inner powers.
    EXPECT_EQ(layout.m_YGrid.size(), 17u);
    // The value at a pixel comes back on the logarithmic scale.
    const SChartValue middle = mapping.FromPixel({layout.m_nPlotLeft, layout.m_nPlotBottom - layout.m_nPlotHeight / 2});
    EXPECT_GT(middle.m_nY, 100'000'000);
    EXPECT_LT(middle.m_nY, 10'000'000'000);
}
