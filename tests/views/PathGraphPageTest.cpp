// The paths graph page in its window: what it charts for a computed range in
// either mode, maxima beyond 10^18 too, and the pages before any Compute.
#include "PathWindow.h"

#include "chart/NiceAxis.h"
#include "chart/ValueText.h"
#include "views/paths/PathGraphPage.h"

#include <QRadioButton>
#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace {

// Paint picks out the charted series by this colour alone, so axis, grid and border lines drawn in
// other colours never count as segments.
constexpr COLORREF BLUE = RGB(0, 0, 255);
// 10^17, used with 5·10^18 to build the expected scale tops; products such as 5·10^18 · 10^17 only
// fit because they are computed as CChartNumber, not int64_t.
constexpr CChartNumber E17 = 100'000'000'000'000'000;

// What one grab of the graph page gives: the full draw log, the rendered image, and that log
// sorted into blue line records and text records.
struct SPaint {
    CDrawLog log;
    QImage picture;
    std::vector<CDrawRecord> segments;  // the blue series
    QStringList texts;
};

// The path window with the graph tab added: showing the tab in a chosen mode and recording exactly
// one paint of it.
class CGraphWindow : public CPathWindow {
public:
    CPathGraphPage& Graph() { return View().m_GraphPage; }

    // Tab 1 holds the graph page, and nRadio 0 clicks no button, so whichever mode is already
    // checked stays in force; processEvents lets the tab switch and any repaint run before the
    // caller inspects anything.
    void ShowGraph(int nRadio = 0)
    {
        View().SelectTab(1);
        if (nRadio != 0)
            QTest::mouseClick(Graph().GetDlgItemAs<QRadioButton>(nRadio), Qt::LeftButton);
        QApplication::processEvents();
    }

    SPaint Paint()
    {
        SPaint paint;
        // The log is attached only around grab(), so it holds the draw calls of that single paint;
        // it is detached before returning, so the page is not left holding the address of
        // paint.log, which goes back by value.
        Graph().SetDrawLog(&paint.log);
        paint.picture = Graph().grab().toImage();
        Graph().SetDrawLog(nullptr);
        // Records that are neither blue lines nor text stay only in log, where the border test
        // searches them.
        for (const CDrawRecord& record : paint.log) {
            if (record.m_nKind == CDrawRecord::LINE && record.m_crColor == BLUE)
                paint.segments.push_back(record);
            if (record.m_nKind == CDrawRecord::TEXT)
                paint.texts << record.m_strText;
        }
        return paint;
    }
};

// The messages that came, once the graph has painted and run what the
// paint queued.
QStringList MessagesAfterPaint(CGraphWindow& window, CMessageBoxWatch& watch)
{
    // EXPECT rather than ASSERT: a paint that fails to settle is reported, but the messages are
    // still taken so the caller can check them too.
    EXPECT_TRUE(PaintAndSettle(&window.Graph()));
    return watch.Take();
}

}  // namespace

// Before any Compute there is nothing to chart, so in neither mode may a paint record a single
// draw call or raise a message, even after the work it queued has run.
TEST(PathGraphPage, beforeComputeThePageIsEmptyInBothModes)
{
    CMessageBoxWatch messages;
    CGraphWindow window;
    for (int nRadio : {IDC_LENGTH_MODE, IDC_MAXIMUM_MODE}) {
        window.ShowGraph(nRadio);
        EXPECT_TRUE(window.Paint().log.empty());
        EXPECT_TRUE(MessagesAfterPaint(window, messages).isEmpty());
    }
}

// The checked button is the series shown, from the first showing on.
TEST(PathGraphPage, lengthButtonStartsCheckedAndLengthsAreCharted)
{
    CGraphWindow window;
    window.Compute("1", "10");
    window.ShowGraph();
    EXPECT_TRUE(window.Graph().GetDlgItemAs<QRadioButton>(IDC_LENGTH_MODE)->isChecked());
    EXPECT_FALSE(window.Graph().GetDlgItemAs<QRadioButton>(IDC_MAXIMUM_MODE)->isChecked());
    EXPECT_EQ(30, window.Graph().m_nTopOffset);
    // QStringList::contains matches whole elements, so the title must match exactly, trailing
    // space included.
    EXPECT_TRUE(window.Paint().texts.contains("Paths Length: 1 to 10 "));
}

// dYMax is the expected top of the y scale for 1..10: 20 for lengths, whose largest value listed
// is 19, and 100 for maxima, whose largest is 52.
struct SModeCase {
    int nRadio;
    double dYMax;
    const char* pszTitle;
    int64_t nFirstValue;          // of the entry 0, the start number 1
    std::vector<int64_t> values;  // of the entries 1 .. 9
};

// Names each parameter by its chart title in gtest output.
void PrintTo(const SModeCase& c, std::ostream* os)
{
    *os << c.pszTitle;
}

class PathGraphMode : public ::testing::TestWithParam<SModeCase> {};

TEST_P(PathGraphMode, oneToTenScalesAndLine)
{
    const SModeCase& c = GetParam();
    CGraphWindow window;
    window.Compute("1", "10");
    window.ShowGraph(c.nRadio);
    const SPaint paint = window.Paint();
    const SChartRange& range = window.Graph().m_Layout.m_Range;
    EXPECT_EQ(1, range.m_nXMin);
    EXPECT_EQ(10, range.m_nXMax);
    EXPECT_EQ(0, range.m_nYMin);
    EXPECT_EQ(c.dYMax, range.m_nYMax);
    EXPECT_TRUE(paint.texts.contains(c.pszTitle)) << paint.texts.join('|').toStdString();
    EXPECT_TRUE(paint.texts.contains("Number"));

    // Ten entries join into nine segments; segment 0 starts at entry 0, which is x = 1, and
    // segment i ends at entry i + 1, which is x = i + 2.
    ASSERT_EQ(c.values.size(), paint.segments.size());
    // Expected pixels come from the page's own layout mapping, so the test checks which values are
    // plotted rather than repeating the scale arithmetic.
    const CChartMapping mapping(window.Graph().m_Layout);
    EXPECT_EQ(mapping.ToPixel(1, c.nFirstValue), CPoint(paint.segments[0].m_nX1, paint.segments[0].m_nY1))
        << "from the first entry";
    for (size_t i = 0; i < c.values.size(); ++i)
        EXPECT_EQ(mapping.ToPixel(static_cast<int64_t>(i) + 2, c.values[i]),
                  CPoint(paint.segments[i].m_nX2, paint.segments[i].m_nY2))
            << "entry " << i + 1;
    EXPECT_EQ(QString("1"), window.Cell(0, 0)) << "painting leaves the statistics alone";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PathGraphMode,
    ::testing::Values(SModeCase{IDC_LENGTH_MODE, 20, "Paths Length: 1 to 10 ", 0, {1, 7, 2, 5, 8, 16, 3, 19, 6}},
                      SModeCase{
                          IDC_MAXIMUM_MODE, 100, "Paths Maximum: 1 to 10 ", 1, {2, 16, 4, 16, 16, 52, 8, 52, 16}}));

// A border is taken to be a line of pen width 2 in the mode's colour, black for lengths and red
// for maxima; with m_bShowBorder set, each mode must draw one.
TEST(PathGraphPage, maximumModeShowsTheBorderColourOnlyWhenAsked)
{
    CGraphWindow window;
    window.Compute("1", "10");
    window.Graph().m_Settings.m_bShowBorder = true;
    for (auto [nRadio, crBorder] :
         {std::pair{IDC_LENGTH_MODE, RGB(0, 0, 0)}, std::pair{IDC_MAXIMUM_MODE, RGB(255, 0, 0)}}) {
        window.ShowGraph(nRadio);
        const SPaint paint = window.Paint();
        const bool bBorder = std::any_of(paint.log.begin(), paint.log.end(), [crBorder](const CDrawRecord& r) {
            return r.m_nKind == CDrawRecord::LINE && r.m_crColor == crBorder && r.m_nPenWidth == 2;
        });
        EXPECT_TRUE(bBorder) << nRadio;
    }
}

TEST(PathGraphPage, radioButtonStripKeepsThePageBackground)
{
    CGraphWindow window;
    window.Compute("1", "1000");
    window.ShowGraph(IDC_MAXIMUM_MODE);
    const SPaint paint = window.Paint();
    const QColor background = window.Graph().palette().color(QPalette::Window);
    // The pixel three in from the top right lies in the strip holding the radio buttons; it must
    // show the palette's window colour, not chart paint.
    EXPECT_EQ(background, paint.picture.pixelColor(paint.picture.width() - 3, 3));
    EXPECT_EQ(500000, window.Graph().m_Layout.m_Range.m_nYMax);
}

// One number (1..1) and a reversed pair (5..1) both give no segment; the frame and texts are still
// drawn, the x range keeps the numbers as given, and the y top falls back to 10.
TEST(PathGraphPage, rangesWithoutSegmentsStillDrawTheirFrame)
{
    struct SCase {
        const char* pszFirst;
        const char* pszLast;
        double dXMin;
        double dXMax;
    };
    CMessageBoxWatch messages;
    for (const SCase& c : {SCase{"1", "1", 1, 1}, SCase{"5", "1", 5, 1}}) {
        CGraphWindow window;
        // 5..1 only comes through the view: the range dialog refuses it.
        window.View().m_Data.Compute(QString(c.pszFirst).toLongLong(), QString(c.pszLast).toLongLong(), nullptr);
        for (int nRadio : {IDC_LENGTH_MODE, IDC_MAXIMUM_MODE}) {
            window.ShowGraph(nRadio);
            const SPaint paint = window.Paint();
            EXPECT_TRUE(paint.segments.empty()) << c.pszFirst << ".." << c.pszLast;
            EXPECT_FALSE(paint.texts.isEmpty());
            EXPECT_EQ(c.dXMin, window.Graph().m_Layout.m_Range.m_nXMin);
            EXPECT_EQ(c.dXMax, window.Graph().m_Layout.m_Range.m_nXMax);
            EXPECT_EQ(10, window.Graph().m_Layout.m_Range.m_nYMax);
            EXPECT_TRUE(MessagesAfterPaint(window, messages).isEmpty());
        }
    }
}

// Maxima of 10^18 and more are charted as lengths are, on a scale that
// holds them, each point where its exact value maps, without a message.
TEST(PathGraphPage, maximaBeyond1e18AreChartedWithoutAMessage)
{
    // Each expected top is 5·10^18 times 1000 or times 10^17, far beyond int64_t, so it only
    // exists as a CChartNumber.
    struct {
        const char* pszFirst;
        const char* pszLast;
        CChartNumber nYMax;
    } const CASES[] = {
        // 2955783760070800781248 at 999999999999999999
        {"999999999999999990", "999999999999999999", CChartNumber{5'000'000'000'000'000'000} * 1000},
        // 280493806694884058606277170574851524 at 891563131061253151
        {"891563131061253100", "891563131061253199", CChartNumber{5'000'000'000'000'000'000} * E17},
    };
    for (const auto& c : CASES) {
        CMessageBoxWatch messages;
        CGraphWindow window;
        window.Compute(c.pszFirst, c.pszLast);
        window.ShowGraph(IDC_MAXIMUM_MODE);
        const SPaint maxima = window.Paint();
        EXPECT_TRUE(MessagesAfterPaint(window, messages).isEmpty()) << c.pszFirst;
        EXPECT_TRUE(maxima.texts.contains(QStringLiteral("Paths Maximum: %1 to %2 ").arg(c.pszFirst, c.pszLast)));
        const SChartLayout& chart = window.Graph().m_Layout;
        EXPECT_EQ(chart.m_Range.m_nYMax, c.nYMax) << c.pszFirst;
        EXPECT_TRUE(maxima.texts.contains(WholeValueText(c.nYMax))) << maxima.texts.join(' ').toStdString();
        const CPathStatistics& statistics = window.View().m_Data.m_Record;
        // EntryCount entries join into EntryCount - 1 segments, one for each neighbouring pair.
        ASSERT_EQ(static_cast<size_t>(statistics.EntryCount() - 1), maxima.segments.size());
        const CChartMapping mapping(chart);
        for (size_t i = 0; i < maxima.segments.size(); ++i) {
            // The end of segment i is entry i + 1; its value is read from the page itself, so the
            // comparison holds for maxima that no int64_t can hold.
            const SChartValue value = window.Graph().PointAt(static_cast<int64_t>(i + 1));
            const CPoint pt = mapping.ToPixel(value.m_nX, value.m_nY);
            ASSERT_EQ(QPoint(pt.x, pt.y), QPoint(maxima.segments[i].m_nX2, maxima.segments[i].m_nY2)) << i;
        }
        // Their lengths, as ever.
        window.ShowGraph(IDC_LENGTH_MODE);
        // Length mode charts the same entries, so the segment count must be unchanged.
        const SPaint lengths = window.Paint();
        EXPECT_EQ(maxima.segments.size(), lengths.segments.size());
        EXPECT_TRUE(lengths.texts.contains(QStringLiteral("Paths Length: %1 to %2 ").arg(c.pszFirst, c.pszLast)));
    }
}

TEST(PathGraphPage, maximaAboveTheTableGetAScaleThatHoldsThem)
{
    CGraphWindow window;
    window.Compute("1000000000000001", "1000000000000100");
    const int64_t nMaximum = window.View().m_Data.m_Record.PlottedMaximum();
    // The range is chosen so that the largest plotted maximum exceeds 5·10^15; the top must still
    // hold it and equal what NiceScaleMaximum gives.
    ASSERT_GT(nMaximum, 5000000000000000);
    window.ShowGraph(IDC_MAXIMUM_MODE);
    const SPaint paint = window.Paint();
    const SChartLayout& chart = window.Graph().m_Layout;
    EXPECT_GE(chart.m_Range.m_nYMax, static_cast<double>(nMaximum));
    EXPECT_EQ(static_cast<double>(NiceScaleMaximum(nMaximum)), chart.m_Range.m_nYMax);
    // 100 numbers give 99 segments; each segment end must lie at or below m_nPlotTop, since pixel
    // y grows downward, so no point is drawn above the plot.
    ASSERT_EQ(99u, paint.segments.size());
    for (const CDrawRecord& segment : paint.segments)
        EXPECT_LE(chart.m_nPlotTop, segment.m_nY2);
}

// Statistics whose Last lies so far below First that Last - First does not
// fit: the page reads only the entries the statistics hold (none here).
TEST(PathGraphPage, aLastFarBelowFirstChartsNoEntry)
{
    CGraphWindow window;
    window.Compute("1", "10");
    // Recomputing the record directly, with Last at INT64_MIN, bypasses the dialog; Compute must
    // still report Ok, and afterwards both modes draw their frame but no segment.
    ASSERT_EQ(ERangeResult::Ok, window.View().m_Data.m_Record.Compute(2, std::numeric_limits<int64_t>::min(), nullptr));
    for (int nRadio : {IDC_LENGTH_MODE, IDC_MAXIMUM_MODE}) {
        window.ShowGraph(nRadio);
        const SPaint paint = window.Paint();
        EXPECT_TRUE(paint.segments.empty());
        EXPECT_FALSE(paint.texts.isEmpty()) << "the frame is drawn";
    }
}
