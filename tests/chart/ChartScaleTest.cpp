// The scales as drawn: values, their placement and the tick marks, read from
// the draw log of a whole paint.
#include "ChartPainting.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

constexpr COLORREF LABEL = RGB(0, 0, 255);
constexpr COLORREF AXIS = RGB(0, 0, 0);

std::vector<CDrawRecord> Select(const CDrawLog& log, const std::function<bool(const CDrawRecord&)>& match)
{
    std::vector<CDrawRecord> records;
    for (const CDrawRecord& record : log)
        if (match(record))
            records.push_back(record);
    return records;
}

QStringList TextsOf(const std::vector<CDrawRecord>& records)
{
    QStringList texts;
    for (const CDrawRecord& record : records)
        texts << record.m_strText;
    return texts;
}

bool IsLabel(const CDrawRecord& r)
{
    return r.m_nKind == CDrawRecord::TEXT && r.m_crColor == LABEL;
}

// Drawn once per test suite: 600 x 400, 0..150 by 0..10000, no legend.
class ChartScaleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_pChart = new CLinearChart;
        CChartScene scene;
        QImage image = BlankPicture(600, 400);
        s_pLog = new CDrawLog(PaintChart(*s_pChart, scene, image));
    }
    static void TearDownTestSuite()
    {
        delete s_pChart;
        delete s_pLog;
    }

    static int Step(int nStart, int nLength, int i) { return static_cast<int>(double(nLength) * i / 50 + nStart); }

    static CLinearChart* s_pChart;
    static CDrawLog* s_pLog;
};

CLinearChart* ChartScaleTest::s_pChart = nullptr;
CDrawLog* ChartScaleTest::s_pLog = nullptr;

const QStringList VALUES_DOWN = {"10000", "9000", "8000", "7000", "6000", "5000",
                                 "4000",  "3000", "2000", "1000", "0"};

TEST_F(ChartScaleTest, LeftValuesAreRightAlignedBesideEachLabelledTick)
{
    const CLinearChart& c = *s_pChart;
    const auto labels = Select(*s_pLog, [&](const auto& r) { return IsLabel(r) && r.m_nX2 <= c.m_nPlotLeft; });
    ASSERT_EQ(TextsOf(labels), VALUES_DOWN);
    for (size_t k = 0; k < labels.size(); ++k) {
        const int y = Step(c.m_nPlotTop, c.m_nPlotHeight, static_cast<int>(5 * k));
        const int cy = labels[k].m_nY2 - labels[k].m_nY1;
        EXPECT_EQ(labels[k].m_nX2, c.m_nPlotLeft - c.m_nLeftMargin / 6) << k;
        EXPECT_EQ(labels[k].m_nY1, static_cast<int>(y - 0.5 * cy)) << k;
    }
}

TEST_F(ChartScaleTest, RightValuesRepeatTheLeftOnesLeftAligned)
{
    const CLinearChart& c = *s_pChart;
    const auto labels = Select(*s_pLog, [&](const auto& r) { return IsLabel(r) && r.m_nX1 >= c.m_nPlotRight; });
    ASSERT_EQ(TextsOf(labels), VALUES_DOWN);
    for (size_t k = 0; k < labels.size(); ++k) {
        const int y = Step(c.m_nPlotTop, c.m_nPlotHeight, static_cast<int>(5 * k));
        const int cy = labels[k].m_nY2 - labels[k].m_nY1;
        EXPECT_EQ(labels[k].m_nX1, c.m_nPlotRight + c.m_nRightMargin / 6) << k;
        EXPECT_EQ(labels[k].m_nY1, static_cast<int>(y - 0.5 * cy)) << k;
    }
}

TEST_F(ChartScaleTest, BottomValuesAreCentredBelowEachLabelledTick)
{
    const CLinearChart& c = *s_pChart;
    const auto labels = Select(*s_pLog, [&](const auto& r) { return IsLabel(r) && r.m_nY1 > c.m_nPlotBottom; });
    ASSERT_EQ(TextsOf(labels),
              QStringList({"0", "15", "30", "45", "60", "75", "90", "105", "120", "135", "150"}));
    for (size_t k = 0; k < labels.size(); ++k) {
        const int x = Step(c.m_nPlotLeft, c.m_nPlotWidth, static_cast<int>(5 * k));
        const int cx = labels[k].m_nX2 - labels[k].m_nX1;
        EXPECT_EQ(labels[k].m_nX1, static_cast<int>(x - 0.5 * cx)) << k;
        EXPECT_EQ(labels[k].m_nY1, c.m_nPlotBottom + c.m_nBottomMargin / 5) << k;
    }
}

// One scale's tick lines: which lines they are, where they lie along the
// side, and how long the labelled and the other ticks are.
struct CTickSide {
    const char* pszName;
    std::function<bool(const CLinearChart&, const CDrawRecord&)> isTick;
    std::function<int(const CDrawRecord&)> position;
    std::function<int(const CDrawRecord&)> length;
    std::function<int(const CLinearChart&)> first;  // plot edge where i = 0
    std::function<int(const CLinearChart&)> extent;
    std::function<int(const CLinearChart&)> margin;
    int nMajorDivisor;
    int nMinorDivisor;
};

void PrintTo(const CTickSide& c, std::ostream* os)
{
    *os << c.pszName;
}

class ChartTickTest : public ChartScaleTest, public ::testing::WithParamInterface<CTickSide> {};

TEST_P(ChartTickTest, InnerTicksOnlyWithLabelledOnesLonger)
{
    const CTickSide& side = GetParam();
    const CLinearChart& c = *s_pChart;
    const auto ticks = Select(*s_pLog, [&](const auto& r) {
        return r.m_nKind == CDrawRecord::LINE && r.m_crColor == AXIS && side.isTick(c, r);
    });
    ASSERT_EQ(ticks.size(), 49u) << "no tick line at i = 0 and i = n, where the frame runs";
    for (size_t k = 0; k < ticks.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        EXPECT_EQ(side.position(ticks[k]), Step(side.first(c), side.extent(c), i)) << i;
        const int nDivisor = i % 5 == 0 ? side.nMajorDivisor : side.nMinorDivisor;
        EXPECT_EQ(side.length(ticks[k]), side.margin(c) / nDivisor) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sides, ChartTickTest,
    ::testing::Values(
        CTickSide{"Bottom",
                  [](const CLinearChart& c, const CDrawRecord& r) {
                      return r.m_nX1 == r.m_nX2 && r.m_nY1 == c.m_nPlotBottom && r.m_nY2 > c.m_nPlotBottom;
                  },
                  [](const CDrawRecord& r) { return r.m_nX1; }, [](const CDrawRecord& r) { return r.m_nY2 - r.m_nY1; },
                  [](const CLinearChart& c) { return c.m_nPlotLeft; },
                  [](const CLinearChart& c) { return c.m_nPlotWidth; },
                  [](const CLinearChart& c) { return c.m_nBottomMargin; }, 7, 14},
        CTickSide{"Left",
                  [](const CLinearChart& c, const CDrawRecord& r) {
                      return r.m_nY1 == r.m_nY2 && r.m_nX2 == c.m_nPlotLeft && r.m_nX1 < c.m_nPlotLeft;
                  },
                  [](const CDrawRecord& r) { return r.m_nY1; }, [](const CDrawRecord& r) { return r.m_nX2 - r.m_nX1; },
                  [](const CLinearChart& c) { return c.m_nPlotTop; },
                  [](const CLinearChart& c) { return c.m_nPlotHeight; },
                  [](const CLinearChart& c) { return c.m_nLeftMargin; }, 10, 20},
        CTickSide{"Right",
                  [](const CLinearChart& c, const CDrawRecord& r) {
                      return r.m_nY1 == r.m_nY2 && r.m_nX1 == c.m_nPlotRight && r.m_nX2 > c.m_nPlotRight;
                  },
                  [](const CDrawRecord& r) { return r.m_nY1; }, [](const CDrawRecord& r) { return r.m_nX2 - r.m_nX1; },
                  [](const CLinearChart& c) { return c.m_nPlotTop; },
                  [](const CLinearChart& c) { return c.m_nPlotHeight; },
                  [](const CLinearChart& c) { return c.m_nRightMargin; }, 10, 20}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(ChartScaleTest, GridIsDottedOnTheLabelledPositionsInsideTheFrame)
{
    const CLinearChart& c = *s_pChart;
    const auto grid = Select(*s_pLog, [](const auto& r) {
        return r.m_nKind == CDrawRecord::LINE && r.m_crColor == RGB(192, 192, 192);
    });
    ASSERT_EQ(grid.size(), 18u);
    for (int i = 1; i <= 9; ++i) {
        const CDrawRecord& column = grid[i - 1];
        const CDrawRecord& row = grid[8 + i];
        EXPECT_EQ(column.m_nPenStyle, PS_DOT);
        EXPECT_EQ(column.m_nX1, Step(c.m_nPlotLeft, c.m_nPlotWidth, 5 * i));
        EXPECT_EQ(column.m_nY1, c.m_nPlotTop + 1);
        EXPECT_EQ(column.m_nY2, c.m_nPlotBottom - 1);
        EXPECT_EQ(row.m_nY1, Step(c.m_nPlotTop, c.m_nPlotHeight, 5 * i));
        EXPECT_EQ(row.m_nX1, c.m_nPlotLeft + 1);
        EXPECT_EQ(row.m_nX2, c.m_nPlotRight - 1);
    }
}

TEST(ChartScale, LegendLeavesOutTheRightScale)
{
    CChartScene scene;
    scene.bLegend = true;
    QImage image = BlankPicture(600, 400);
    CLinearChart chart;
    const CDrawLog log = PaintChart(chart, scene, image);
    const auto right = Select(log, [&](const auto& r) {
        return (IsLabel(r) && r.m_nX1 > chart.m_nPlotRight && r.m_strText != "Tessaline")
               || (r.m_nKind == CDrawRecord::LINE && r.m_crColor == AXIS && r.m_nX1 == chart.m_nPlotRight
                   && r.m_nX2 > chart.m_nPlotRight);
    });
    EXPECT_TRUE(right.empty());
    EXPECT_EQ(Select(log, [](const auto& r) { return IsLabel(r) && r.m_nX2 <= 75; }).size(), 11u);
}

TEST(ChartScale, HugeValuesShowAsSinglePrecisionNumbers)
{
    CChartScene scene;
    scene.dYMax = 5000000000000000.0;
    QImage image = BlankPicture(600, 400);
    CLinearChart chart;
    const CDrawLog log = PaintChart(chart, scene, image);
    const auto left = Select(log, [&](const auto& r) { return IsLabel(r) && r.m_nX2 <= chart.m_nPlotLeft; });
    ASSERT_GE(left.size(), 2u);
    EXPECT_EQ(left[0].m_strText, "5000000136282112");
    EXPECT_EQ(left[1].m_strText, "4499999907905536");
}

struct CFormatCase {
    int nPrecision;
    double dValue;
    const char* pszExpected;
};

void PrintTo(const CFormatCase& c, std::ostream* os)
{
    *os << "%." << c.nPrecision << " of " << c.dValue;
}

class FormatValueTest : public ::testing::TestWithParam<CFormatCase> {};

TEST_P(FormatValueTest, FormatsAndTrims)
{
    const CFormatCase& c = GetParam();
    EXPECT_EQ(CChartBase::FormatValue(c.nPrecision, c.dValue).toStdString(), c.pszExpected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatValueTest,
    ::testing::Values(
        // precision 0: the float's value, no trimming
        CFormatCase{0, 10000, "10000"}, CFormatCase{0, 1e15, "999999986991104"}, CFormatCase{0, 0.4, "0"},
        CFormatCase{0, -2.5, "-2"},
        // above 0.99999: twelve significant digits, no final point
        CFormatCase{1, 3, "3"}, CFormatCase{1, 2.5, "2.5"}, CFormatCase{1, -2.75, "-2.8"},
        CFormatCase{2, 1234.5, "1234.5"}, CFormatCase{4, 123456.789, "123456.7891"},
        CFormatCase{3, 1e15, "9.99999986991e+14"}, CFormatCase{5, 1.0, "1"},
        // below: trailing zeros go, the point stays
        CFormatCase{2, 0.5, "0.5"}, CFormatCase{3, 0.125, "0.125"}, CFormatCase{4, -0.25, "-0.25"},
        CFormatCase{5, 0.1, "0.1"}, CFormatCase{1, 0.01, "0."},
        // any other precision counts as 5
        CFormatCase{7, 0.333333, "0.33333"}, CFormatCase{-1, 0.5, "0.5"},
        // nearly zero
        CFormatCase{2, 1e-11, "0"}, CFormatCase{1, 0.0, "0"}));

}  // namespace
