// The scales as drawn: values, their placement and the tick marks, read from
// the draw log of a whole paint.
#include "ChartScene.h"

#include "chart/ValueText.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Scale values are blue, and axes and ticks are black; grid lines are picked out by their grey
// further down.
constexpr COLORREF LABEL = RGB(0, 0, 255);
constexpr COLORREF AXIS = RGB(0, 0, 0);

// Keeps matching records in log order, which the tests rely on to pair the k-th record with the
// k-th step.
std::vector<CDrawRecord> Select(const CDrawLog& log, const std::function<bool(const CDrawRecord&)>& match)
{
    std::vector<CDrawRecord> records;
    for (const CDrawRecord& record : log)
        if (match(record))
            records.push_back(record);
    return records;
}

// Texts in record order, so a whole scale can be compared in one assertion.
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

// Drawn once per test suite: 600 x 400, 0..150 by 0..10000, no legend. The
// plot is 75..525 by 40..334; margins 75 left and right, 66 at the bottom.
class ChartScaleTest : public ::testing::Test {
protected:
    // Paints once before the suite's first test. Tests only read the log, and TearDownTestSuite
    // frees it.
    static void SetUpTestSuite()
    {
        QImage image = BlankPicture(600, 400);
        s_pLog = new CDrawLog(PaintScene(SChartScene(), image));
    }
    static void TearDownTestSuite() { delete s_pLog; }

    // Owned by the suite: set in SetUpTestSuite, deleted in TearDownTestSuite, and null outside
    // them.
    static CDrawLog* s_pLog;
};

CDrawLog* ChartScaleTest::s_pLog = nullptr;

constexpr int PLOT_LEFT = 75;
constexpr int PLOT_TOP = 40;
constexpr int PLOT_RIGHT = 525;
constexpr int PLOT_BOTTOM = 334;

// Pixel rows of the 51 steps of the vertical scales, top to bottom.
constexpr int Y_STEPS[] = {40,  45,  51,  57,  63,  69,  75,  81,  87,  92,  98,  104, 110, 116, 122, 128, 134,
                           139, 145, 151, 157, 163, 169, 175, 181, 187, 192, 198, 204, 210, 216, 222, 228, 234,
                           239, 245, 251, 257, 263, 269, 275, 281, 286, 292, 298, 304, 310, 316, 322, 328, 334};

// 450 pixels over 50 steps gives 9 pixels each, exactly.
int XStep(int i)
{
    return PLOT_LEFT + 9 * i;
}

// The 11 labelled steps (every fifth of 51), from the plot's top down.
const QStringList VALUES_DOWN = {"10000", "9000", "8000", "7000", "6000", "5000", "4000", "3000", "2000", "1000", "0"};

// The values of a vertical scale: each centred on its labelled step, the
// box's edge nearest the plot at nEdgeX.
struct SValueSide {
    const char* pszName;
    // Picks the scale by where the text box ends: wholly left of the plot, or wholly right of it.
    std::function<bool(const CDrawRecord&)> isOnSide;
    // The box edge facing the plot: the right edge on the left scale, the left edge on the right
    // scale.
    std::function<int(const CDrawRecord&)> edgeX;
    int nEdgeX;
};

void PrintTo(const SValueSide& c, std::ostream* os)
{
    *os << c.pszName;
}

class ChartValueSideTest : public ChartScaleTest, public ::testing::WithParamInterface<SValueSide> {};

TEST_P(ChartValueSideTest, ValuesBesideEachLabelledTick)
{
    const SValueSide& side = GetParam();
    const auto labels = Select(*s_pLog, [&](const auto& r) { return IsLabel(r) && side.isOnSide(r); });
    ASSERT_EQ(TextsOf(labels), VALUES_DOWN);
    for (size_t k = 0; k < labels.size(); ++k) {
        // cy is the text box height. Half of it is subtracted and the result truncated toward
        // zero, so a 14-pixel box on row 69 starts at 62.
        const int cy = labels[k].m_nY2 - labels[k].m_nY1;
        EXPECT_EQ(side.edgeX(labels[k]), side.nEdgeX) << k;
        EXPECT_EQ(labels[k].m_nY1, static_cast<int>(Y_STEPS[5 * k] - 0.5 * cy)) << k;
    }
}

// The right scale mirrors the left: its values start 12 pixels right of the plot, at 525 + 12 =
// 537.
INSTANTIATE_TEST_SUITE_P(Sides, ChartValueSideTest,
                         ::testing::Values(
                             // right-aligned, 75 / 6 left of the plot
                             SValueSide{"Left", [](const CDrawRecord& r) { return r.m_nX2 <= PLOT_LEFT; },
                                        [](const CDrawRecord& r) { return r.m_nX2; }, 63},
                             // the left ones repeated, left-aligned
                             SValueSide{"Right", [](const CDrawRecord& r) { return r.m_nX1 >= PLOT_RIGHT; },
                                        [](const CDrawRecord& r) { return r.m_nX1; }, 537}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(ChartScaleTest, BottomValuesAreCentredBelowEachLabelledTick)
{
    // Bottom values are the labels whose boxes start below the plot's bottom edge.
    const auto labels = Select(*s_pLog, [&](const auto& r) { return IsLabel(r) && r.m_nY1 > PLOT_BOTTOM; });
    ASSERT_EQ(TextsOf(labels), QStringList({"0", "15", "30", "45", "60", "75", "90", "105", "120", "135", "150"}));
    for (size_t k = 0; k < labels.size(); ++k) {
        const int cx = labels[k].m_nX2 - labels[k].m_nX1;
        // Centred by subtracting half the box width, truncated; label k sits on step 5 k, that is
        // at 75 + 45 k.
        EXPECT_EQ(labels[k].m_nX1, static_cast<int>(XStep(static_cast<int>(5 * k)) - 0.5 * cx)) << k;
        EXPECT_EQ(labels[k].m_nY1, 347) << k << ": 66 / 5 below the plot";
    }
}

// One scale's tick lines: which lines they are, where they lie along the
// side, and how long the labelled and the other ticks are.
struct STickSide {
    const char* pszName;
    // Recognises a tick by its shape: a straight line across the scale's direction that starts on
    // the frame and runs outward.
    std::function<bool(const CDrawRecord&)> isTick;
    std::function<int(const CDrawRecord&)> position;
    std::function<int(const CDrawRecord&)> length;
    std::function<int(int)> step;  // position of step i
    int nMajorLength;
    int nMinorLength;
};

void PrintTo(const STickSide& c, std::ostream* os)
{
    *os << c.pszName;
}

class ChartTickTest : public ChartScaleTest, public ::testing::WithParamInterface<STickSide> {};

TEST_P(ChartTickTest, InnerTicksOnlyWithLabelledOnesLonger)
{
    const STickSide& side = GetParam();
    const auto ticks = Select(*s_pLog, [&](const auto& r) {
        return r.m_nKind == CDrawRecord::LINE && r.m_crColor == AXIS && side.isTick(r);
    });
    ASSERT_EQ(ticks.size(), 49u) << "no tick line at i = 0 and i = n, where the frame runs";
    for (size_t k = 0; k < ticks.size(); ++k) {
        // Ticks come in drawing order, so record k belongs to step k + 1.
        const int i = static_cast<int>(k) + 1;
        EXPECT_EQ(side.position(ticks[k]), side.step(i)) << i;
        // Every fifth tick, the labelled one, takes the major length; all the others take the
        // minor length.
        EXPECT_EQ(side.length(ticks[k]), i % 5 == 0 ? side.nMajorLength : side.nMinorLength) << i;
    }
}

// The right ticks mirror the left ones, starting on the right frame at 525 and running outward.
INSTANTIATE_TEST_SUITE_P(
    Sides, ChartTickTest,
    ::testing::Values(
        // 66 / 7 and 66 / 14 long
        STickSide{
            "Bottom",
            [](const CDrawRecord& r) { return r.m_nX1 == r.m_nX2 && r.m_nY1 == PLOT_BOTTOM && r.m_nY2 > PLOT_BOTTOM; },
            [](const CDrawRecord& r) { return r.m_nX1; }, [](const CDrawRecord& r) { return r.m_nY2 - r.m_nY1; }, XStep,
            9, 4},
        // 75 / 10 and 75 / 20 long
        STickSide{
            "Left",
            [](const CDrawRecord& r) { return r.m_nY1 == r.m_nY2 && r.m_nX2 == PLOT_LEFT && r.m_nX1 < PLOT_LEFT; },
            [](const CDrawRecord& r) { return r.m_nY1; }, [](const CDrawRecord& r) { return r.m_nX2 - r.m_nX1; },
            [](int i) { return Y_STEPS[i]; }, 7, 3},
        STickSide{
            "Right",
            [](const CDrawRecord& r) { return r.m_nY1 == r.m_nY2 && r.m_nX1 == PLOT_RIGHT && r.m_nX2 > PLOT_RIGHT; },
            [](const CDrawRecord& r) { return r.m_nY1; }, [](const CDrawRecord& r) { return r.m_nX2 - r.m_nX1; },
            [](int i) { return Y_STEPS[i]; }, 7, 3}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(ChartScaleTest, GridIsDottedOnTheLabelledPositionsInsideTheFrame)
{
    // Grid lines are the lines in grey (192, 192, 192); the 18 expected come as nine columns
    // followed by nine rows.
    const auto grid = Select(
        *s_pLog, [](const auto& r) { return r.m_nKind == CDrawRecord::LINE && r.m_crColor == RGB(192, 192, 192); });
    // Only the inner labelled steps: 75 + 45 j for j = 1..9, and Y_STEPS[5 j] (Y_STEPS[5] = 69,
    // Y_STEPS[10] = 98). The frame lies on the end steps.
    const int COLUMNS[] = {120, 165, 210, 255, 300, 345, 390, 435, 480};
    const int ROWS[] = {69, 98, 128, 157, 187, 216, 245, 275, 304};
    ASSERT_EQ(grid.size(), 18u);
    for (int i = 0; i < 9; ++i) {
        const CDrawRecord& column = grid[i];
        const CDrawRecord& row = grid[9 + i];
        EXPECT_EQ(column.m_nPenStyle, PS_DOT);
        EXPECT_EQ(column.m_nX1, COLUMNS[i]);
        // Each grid line stops one pixel inside the frame, 41..333 down and 76..524 across, so it
        // never draws over the frame.
        EXPECT_EQ(column.m_nY1, 41);
        EXPECT_EQ(column.m_nY2, 333);
        EXPECT_EQ(row.m_nY1, ROWS[i]);
        EXPECT_EQ(row.m_nX1, 76);
        EXPECT_EQ(row.m_nX2, 524);
    }
}

TEST(ChartScale, LegendLeavesOutTheRightScale)
{
    SChartScene scene;
    scene.settings.m_bLegend = true;
    QImage image = BlankPicture(600, 400);
    const CDrawLog log = PaintScene(scene, image);
    // With the legend the plot ends at 600 − 112 = 488, as in the layout table.
    constexpr int LEGEND_PLOT_RIGHT = 488;
    // Anything right of the plot except the legend name, meaning a blue label or a black tick line
    // starting on the right frame, would belong to a right scale.
    const auto right = Select(log, [&](const auto& r) {
        return (IsLabel(r) && r.m_nX1 > LEGEND_PLOT_RIGHT && r.m_strText != "Tessaline")
               || (r.m_nKind == CDrawRecord::LINE && r.m_crColor == AXIS && r.m_nX1 == LEGEND_PLOT_RIGHT
                   && r.m_nX2 > LEGEND_PLOT_RIGHT);
    });
    EXPECT_TRUE(right.empty());
    // The left scale keeps all 11 of its values.
    EXPECT_EQ(Select(log, [](const auto& r) { return IsLabel(r) && r.m_nX2 <= 75; }).size(), 11u);
}

TEST(ChartScale, LegendIsTheSeriesPenAndNameBesideThePlot)
{
    SChartScene scene;
    scene.settings.m_bLegend = true;
    QImage image = BlankPicture(600, 400);
    const CDrawLog log = PaintScene(scene, image);
    // unit (600 - 488) / 20 + 1 = 6; row 40 + (11 * 3) / 2 = 56
    const auto line = Select(log, [](const auto& r) { return r.m_nKind == CDrawRecord::LINE && r.m_crColor == LABEL; });
    // Exactly one blue line is expected: the legend's sample of the series pen.
    ASSERT_EQ(line.size(), 1u);
    // The expected ends are whole units of 6 apart: 488 + 2 × 6 = 500, then 500 + 4 × 6 = 524, and
    // the name starts one unit later at 530.
    EXPECT_EQ(QRect(QPoint(line[0].m_nX1, line[0].m_nY1), QPoint(line[0].m_nX2, line[0].m_nY2)),
              QRect(QPoint(500, 56), QPoint(524, 56)));
    const auto name = Select(log, [](const auto& r) { return r.m_strText == "Tessaline"; });
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].m_nX1, 530);
    // The name's box is centred on the same row, with its half height truncated as for the scale
    // values.
    EXPECT_EQ(name[0].m_nY1, static_cast<int>(56 - 0.5 * (name[0].m_nY2 - name[0].m_nY1)));
}

// Scale values are exact at any size, also where a double cannot hold them.
TEST(ChartScale, HugeValuesAreExact)
{
    SChartScene scene;
    // Only the top of the vertical range changes; the rest of the scene keeps its defaults.
    scene.range.m_nYMax = 5000000000000000;
    QImage image = BlankPicture(600, 400);
    const CDrawLog log = PaintScene(scene, image);
    const auto labels = Select(log, [&](const auto& r) { return IsLabel(r); });
    QStringList texts;
    for (const CDrawRecord& r : labels)
        texts.append(r.m_strText);
    // Digits are grouped in sixes from the right and joined by dots; 4500.000000.000000 is one
    // tenth of the range below the top.
    EXPECT_TRUE(texts.contains("5000.000000.000000")) << texts.join(' ').toStdString();
    EXPECT_TRUE(texts.contains("4500.000000.000000")) << texts.join(' ').toStdString();
}

// The label texts of the scales at 10^15 and just below 10^18, in a chart
// wide enough for all of them.
TEST(ChartScale, LabelsAtTheLargestValuesAreExact)
{
    const SChartLayout layout = LayoutChart(
        CRect(0, 0, 3000, 800), {999999999999750000, 0, 999999999999999999, 1000000000000000}, SChartSettings());
    // The vertical labels run from the top down, in ten steps of 10^14.
    EXPECT_EQ(LabelsOf(layout.m_YTicks),
              (std::vector<QString>{"1000.000000.000000", "900.000000.000000", "800.000000.000000", "700.000000.000000",
                                    "600.000000.000000", "500.000000.000000", "400.000000.000000", "300.000000.000000",
                                    "200.000000.000000", "100.000000.000000", "0"}));
    // 249999 does not divide by ten: whole steps of 50000 and the two ends
    EXPECT_EQ(LabelsOf(layout.m_XTicks),
              (std::vector<QString>{"999999.999999.750000", "999999.999999.800000", "999999.999999.850000",
                                    "999999.999999.900000", "999999.999999.950000", "999999.999999.999999"}));
}

// Labels that would run into each other are thinned; the first and the
// last always stay, and no two that stay overlap.
TEST(ChartScale, OverlappingLabelsAreThinned)
{
    // Both axes span 0..10^18 in 400 × 120. Each end label is 22 characters long, far too wide for
    // eleven labels per axis.
    const SChartRange range{0, 0, 1000000000000000000, 1000000000000000000};
    const SChartLayout layout = LayoutChart(CRect(0, 0, 400, 120), range, SChartSettings());
    for (const std::vector<SChartTick>* pTicks : {&layout.m_XTicks, &layout.m_YTicks}) {
        const std::vector<QString> labels = LabelsOf(*pTicks);
        ASSERT_GE(labels.size(), 2u);
        EXPECT_LT(labels.size(), 11u);
        // x labels rise from left to right and y labels fall from top to bottom, so the two lists
        // have their ends swapped.
        EXPECT_EQ(labels.front(), pTicks == &layout.m_XTicks ? "0" : "1.000000.000000.000000");
        EXPECT_EQ(labels.back(), pTicks == &layout.m_XTicks ? "1.000000.000000.000000" : "0");
    }
}

// Whatever the width, no value is cut at the picture's edge and no two
// bottom values overlap: where the margins cannot hold the side values even
// at their widest, they are left out.
TEST(ChartScale, NoLabelIsCutOrOverlapped)
{
    // Each width is checked against every blue label of its own paint.
    for (int nWidth : {300, 400, 700}) {
        SChartScene scene;
        scene.rcClient = CRect(0, 0, nWidth, 120);
        scene.range = {0, 0, 1000000000000000000, 1000000000000000000};
        QImage image = BlankPicture(nWidth, 120);
        const auto labels = Select(PaintScene(scene, image), [&](const auto& r) { return IsLabel(r); });
        const int nPlotBottom = scene.Layout().m_nPlotBottom;
        const CDrawRecord* pPrevious = nullptr;
        for (const CDrawRecord& r : labels) {
            EXPECT_GE(r.m_nX1, 0) << nWidth << " " << r.m_strText.toStdString();
            EXPECT_LE(r.m_nX2, nWidth) << nWidth << " " << r.m_strText.toStdString();
            // Labels that start above the plot's bottom edge belong to the side scales and are
            // checked only against the picture's edges.
            if (r.m_nY1 < nPlotBottom)
                continue;
            if (pPrevious != nullptr) {
                // Bottom values are taken in drawing order, and each must start strictly right of
                // where the one before ended.
                EXPECT_LT(pPrevious->m_nX2, r.m_nX1) << nWidth << " " << r.m_strText.toStdString();
            }
            pPrevious = &r;
        }
    }
}

// Integer steps on an axis of whole numbers: every label a distinct whole
// number where that number lies.
struct SWholeStepCase {
    std::int64_t nFrom;
    std::int64_t nTo;
    std::vector<QString> labels;
};

class WholeStepTest : public ::testing::TestWithParam<SWholeStepCase> {};

TEST_P(WholeStepTest, LabelsDistinctWholeNumbers)
{
    const SWholeStepCase& c = GetParam();
    // The vertical range 0..100 plays no part in the checks; only the x ticks are examined.
    const SChartLayout layout = LayoutChart(CRect(0, 0, 1200, 400), {c.nFrom, 0, c.nTo, 100}, SChartSettings());
    EXPECT_EQ(LabelsOf(layout.m_XTicks), c.labels);
    const CChartMapping mapping(layout);
    for (const SChartTick& tick : layout.m_XTicks) {
        if (!tick.m_strLabel.isEmpty()) {
            // Within one pixel of where the mapping puts the label's own number, since tick
            // positions are whole pixels.
            EXPECT_NEAR(tick.m_nPos, mapping.ToPixel(tick.m_strLabel.toLongLong(), 0).x, 1)
                << tick.m_strLabel.toStdString();
        }
    }
}

// A reversed range (10 to 4) labels downward, a range of a single value gives a single label, and
// 1..1000 keeps its first value 1 ahead of the round hundreds.
INSTANTIATE_TEST_SUITE_P(
    Table, WholeStepTest,
    ::testing::Values(
        SWholeStepCase{1, 1000, {"1", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000"}},
        SWholeStepCase{0, 150, {"0", "15", "30", "45", "60", "75", "90", "105", "120", "135", "150"}},
        SWholeStepCase{10, 4, {"10", "9", "8", "7", "6", "5", "4"}}, SWholeStepCase{7, 9, {"7", "8", "9"}},
        SWholeStepCase{7, 7, {"7"}}));

struct SFormatCase {
    // As passed to FormatValue. The cases show 0 printing whole numbers untrimmed, and 7 and −1
    // both acting as 5.
    int nPrecision;
    double dValue;
    const char* pszExpected;
};

void PrintTo(const SFormatCase& c, std::ostream* os)
{
    *os << "%." << c.nPrecision << " of " << c.dValue;
}

class FormatValueTest : public ::testing::TestWithParam<SFormatCase> {};

TEST_P(FormatValueTest, FormatsAndTrims)
{
    const SFormatCase& c = GetParam();
    EXPECT_EQ(FormatValue(c.nPrecision, c.dValue).toStdString(), c.pszExpected);
}

// Precision 0 takes 0.4 to "0" and −2.5 to "−2". 1e15 has more than twelve digits, so above
// precision 0 it switches to exponent form. 0.01 at precision 1 keeps only "0.", because the
// trailing zero goes but the point stays.
INSTANTIATE_TEST_SUITE_P(Table, FormatValueTest,
                         ::testing::Values(
                             // precision 0: no trimming
                             SFormatCase{0, 10000, "10000"}, SFormatCase{0, 1e15, "1000000000000000"},
                             SFormatCase{0, 0.4, "0"}, SFormatCase{0, -2.5, "-2"},
                             // above 0.99999: twelve significant digits, no final point
                             SFormatCase{1, 3, "3"}, SFormatCase{1, 2.5, "2.5"}, SFormatCase{1, -2.75, "-2.8"},
                             SFormatCase{2, 1234.5, "1234.5"}, SFormatCase{4, 123456.789, "123456.789"},
                             SFormatCase{3, 1e15, "1e+15"}, SFormatCase{5, 1.0, "1"},
                             // below: trailing zeros go, the point stays
                             SFormatCase{2, 0.5, "0.5"}, SFormatCase{3, 0.125, "0.125"}, SFormatCase{4, -0.25, "-0.25"},
                             SFormatCase{5, 0.1, "0.1"}, SFormatCase{1, 0.01, "0."},
                             // any other precision counts as 5
                             SFormatCase{7, 0.333333, "0.33333"}, SFormatCase{-1, 0.5, "0.5"},
                             // nearly zero
                             SFormatCase{2, 1e-11, "0"}, SFormatCase{1, 0.0, "0"}));

// Exact values: whole at any size, a fraction to the nearest whole number.
TEST(FormatValue, ExactValues)
{
    // __int128 holds values beyond 64 bits; this one is 10^18 − 1.
    const __int128 nNearTop = 999999999999999999;
    EXPECT_EQ(FormatValue(0, SScaleValue{nNearTop, 0, 1}), "999999.999999.999999");
    EXPECT_EQ(FormatValue(0, SScaleValue{nNearTop, 7, 50}), "999999.999999.999999");
    // These cases pin rounding to the nearest whole number: 100 with 49/50 gives 101,
    // 999999999999999999 with 7/50 stays as it is, and −2 with 25/50, an exact half, gives −1.
    EXPECT_EQ(FormatValue(0, SScaleValue{100, 49, 50}), "101");
    EXPECT_EQ(FormatValue(0, SScaleValue{-2, 25, 50}), "-1");
}

}  // namespace
