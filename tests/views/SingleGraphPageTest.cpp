// The graph page of a single-sequence window: scales, titles and the line
// read from what was drawn, a picture of it, up to the largest maxima.
// Set TESSALINE_PAGE_PNG to a folder to keep the pictures.
#include "SingleWindow.h"

#include "chart/ValueText.h"

namespace {

// The line and the axis values are drawn in blue, the titles in red.
constexpr COLORREF LINE_BLUE = RGB(0, 0, 255);
constexpr CChartNumber E14 = 100'000'000'000'000;
// The cast does the multiplication by 1000 in CChartNumber rather than in the literal's 64-bit
// type, where 10^21 would overflow.
constexpr CChartNumber E21 = static_cast<CChartNumber>(1'000'000'000'000'000'000) * 1000;

// The scale maxima expected on each axis, and the count of blue segments, which equals the
// sequence's length: 111 for start 27, none for start 1.
struct SGraphCase {
    const char* pszStart;
    CChartNumber nXMax;
    CChartNumber nYMax;
    int nSegments;
};

void PrintTo(const SGraphCase& c, std::ostream* os)
{
    *os << c.pszStart;
}

std::vector<CDrawRecord> Lines(const CDrawLog& log, COLORREF crColor)
{
    std::vector<CDrawRecord> lines;
    for (const CDrawRecord& record : log)
        if (record.m_nKind == CDrawRecord::LINE && record.m_crColor == crColor)
            lines.push_back(record);
    return lines;
}

QStringList Texts(const CDrawLog& log, COLORREF crColor)
{
    QStringList texts;
    for (const CDrawRecord& record : log)
        if (record.m_nKind == CDrawRecord::TEXT && record.m_crColor == crColor)
            texts << record.m_strText;
    return texts;
}

// Pixels of the line, inside the plot frame.
int BluePixelsInside(const QImage& picture, const SChartLayout& chart)
{
    // The count runs strictly between the plot frame's edges, so the frame lines are left out, and
    // the alpha byte is masked off before comparing.
    int nCount = 0;
    for (int y = chart.m_nPlotTop + 1; y < chart.m_nPlotBottom; ++y)
        for (int x = chart.m_nPlotLeft + 1; x < chart.m_nPlotRight; ++x)
            nCount += (picture.pixel(x, y) & 0xFFFFFF) == 0x0000FF;
    return nCount;
}

class SingleGraphPageScales : public CSingleWindowTest, public ::testing::WithParamInterface<SGraphCase> {};

}  // namespace

TEST_P(SingleGraphPageScales, chartsTheSequenceFromTheOrigin)
{
    const SGraphCase& c = GetParam();
    CMessageBoxWatch watch;
    Compute(c.pszStart);
    ClickTab(1);
    CDrawLog log;
    // The log is attached only while grab paints the page, so it holds that one paint.
    GraphPage().SetDrawLog(&log);
    const QImage picture = GraphPage().grab().toImage();
    GraphPage().SetDrawLog(nullptr);

    ASSERT_TRUE(PaintAndSettle(&GraphPage()));
    // Any message box shown while charting would be kept by the watch.
    EXPECT_TRUE(watch.Texts().isEmpty()) << "charted without a message";
    const SChartLayout& chart = GraphPage().m_Layout;
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(0, chart.m_Range.m_nXMin);
    EXPECT_EQ(0, chart.m_Range.m_nYMin);
    EXPECT_EQ(c.nXMax, chart.m_Range.m_nXMax);
    EXPECT_EQ(c.nYMax, chart.m_Range.m_nYMax);
    const QStringList values = Texts(log, RGB(0, 0, 255));
    // On failure, every blue text is printed, so a wrongly formatted maximum can be seen.
    EXPECT_TRUE(values.contains(WholeValueText(c.nXMax))) << values.join(' ').toStdString();
    EXPECT_TRUE(values.contains(WholeValueText(c.nYMax))) << values.join(' ').toStdString();
    const QStringList titles = Texts(log, RGB(255, 0, 0));
    EXPECT_TRUE(titles.contains(QString("Sequence starting by %1 ").arg(c.pszStart)));
    EXPECT_TRUE(titles.contains(QString("Sequence Step Index")));
    EXPECT_TRUE(Lines(log, RGB(255, 0, 0)).empty()) << "no border";

    const std::vector<CDrawRecord> segments = Lines(log, LINE_BLUE);
    ASSERT_EQ(static_cast<size_t>(c.nSegments), segments.size());
    if (!segments.empty()) {
        // toLongLong suffices because every start in the cases has at most 18 digits.
        const CPoint ptStart = CChartMapping(chart).ToPixel(0, QString(c.pszStart).toLongLong());
        EXPECT_EQ(QPoint(ptStart.x, ptStart.y), QPoint(segments.front().m_nX1, segments.front().m_nY1))
            << "from the start value at step 0";
        for (size_t i = 1; i < segments.size(); ++i)
            ASSERT_EQ(QPoint(segments[i - 1].m_nX2, segments[i - 1].m_nY2),
                      QPoint(segments[i].m_nX1, segments[i].m_nY1))
                << "one unbroken line, at segment " << i;
        // The last segment ends at step nSegments with the value 1.
        const CPoint ptEnd = CChartMapping(chart).ToPixel(c.nSegments, 1);
        EXPECT_EQ(QPoint(ptEnd.x, ptEnd.y), QPoint(segments.back().m_nX2, segments.back().m_nY2))
            << "ends at the final 1";
    }

    // The off-screen picture reached the page: white ground, the line in blue.
    EXPECT_EQ(qRgb(255, 255, 255), picture.pixel(picture.width() / 2, 2));
    // Blue shows inside the frame exactly when there is at least one segment, so start 1 charts no
    // line.
    EXPECT_EQ(c.nSegments > 0, BluePixelsInside(picture, chart) > 0);

    KeepPicture(&GraphPage(), QString("graph-%1").arg(c.pszStart));
}

// Each maximum is a round value above the data: x goes 111 to 150 and 350 to 400, and y goes 9232
// to 10000 and 21933016 to 50000000.
INSTANTIATE_TEST_SUITE_P(Starts, SingleGraphPageScales,
                         ::testing::Values(SGraphCase{"1", 10, 10, 0}, SGraphCase{"2", 10, 10, 1},
                                           SGraphCase{"27", 150, 10000, 111}, SGraphCase{"77031", 400, 50000000, 350},
                                           // beyond the nice-maximum table the scale goes on 1-2.5-5: 1.5e16 -> 2.5e16
                                           SGraphCase{"5000000000000001", 600, 25000000000000000, 515},
                                           // up to 5e15 the table rule holds: 3000000000000004 -> 5e15
                                           SGraphCase{"1000000000000001", 400, 5000000000000000, 350},
                                           // beyond 10^18: 2955783760070800781248 -> 5 * 10^21
                                           SGraphCase{"999999999999999999", 500, E21 * 5, 484},
                                           // the highest maximum of 18-digit starts,
                                           // 280493806694884058606277170574851524 -> 5 * 10^35
                                           SGraphCase{"891563131061253151", 2000, E21* E14 * 5, 1598}));

TEST_F(CSingleWindowTest, graphOfANewWindowDrawsNothing)
{
    CDrawLog log;
    GraphPage().SetDrawLog(&log);
    ClickTab(1);
    // repaint paints at once, so the log is complete before it is detached; on a window with no
    // data it stays empty.
    GraphPage().repaint();
    GraphPage().SetDrawLog(nullptr);
    EXPECT_TRUE(log.empty());
}
