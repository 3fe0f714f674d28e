// The graph pages read off and zoomed as a user does it: the mouse moved
// over the chart, the tooltip and the status text read, the arrow keys
// pressed, a rectangle dragged, the zoom left again; the logarithmic scale
// switched on and remembered.
#include "PathWindow.h"
#include "SingleWindow.h"
#include "common/PopupMenu.h"
#include "views/common/ChartPicture.h"

#include <QRubberBand>
#include <QStatusTipEvent>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// The last status text that reached a frame above the page.
class CStatusWatch : public QObject {
public:
    explicit CStatusWatch(QObject* pFrame) { pFrame->installEventFilter(this); }
    QString m_strText;
    int m_nTexts = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::StatusTip) {
            m_strText = static_cast<QStatusTipEvent*>(pEvent)->tip();
            ++m_nTexts;
        }
        return false;
    }
};

QPoint PixelOf(const CGraphPage& page, std::int64_t i)
{
    const SChartValue value = page.PointAt(i);
    const CPoint pt = CChartMapping(page.m_Layout).ToPixel(value.m_nX, value.m_nY);
    return {pt.x, pt.y};
}

// Moves the mouse to pt on the page and waits for the tooltip.
QString HoverText(CGraphPage& page, const QPoint& pt)
{
    QTest::mouseMove(&page, pt);
    if (!QTest::qWaitFor([]() { return QToolTip::isVisible(); }, 500))
        return QStringLiteral("(no tooltip)");
    return QToolTip::text();
}

void Drag(CGraphPage& page, const QPoint& ptFrom, const QPoint& ptTo)
{
    QTest::mousePress(&page, Qt::LeftButton, {}, ptFrom);
    QTest::mouseMove(&page, (ptFrom + ptTo) / 2);
    QTest::mouseMove(&page, ptTo);
    QTest::mouseRelease(&page, Qt::LeftButton, {}, ptTo);
    PaintAndSettle(&page);
}

// The maxima of pszFirst..pszLast computed in window and charted.
CPathGraphPage& ShowMaxima(CPathWindow& window, const char* pszFirst, const char* pszLast)
{
    window.Compute(QString::fromLatin1(pszFirst), QString::fromLatin1(pszLast));
    CPathGraphPage& page = window.View().m_GraphPage;
    window.View().SelectTab(1);
    page.SetGraphMode(CPathGraphPage::MAXIMUM_MODE);
    QApplication::processEvents();
    return page;
}

using CSingleReadoutTest = CSingleWindowTest;

}  // namespace

TEST_F(CSingleReadoutTest, HoverReadsTheStepAndValueAsTheListShowsThem)
{
    struct {
        const char* pszStart;
        int nStep;
    } const CASES[] = {// the maxima: 22 digits, and 36 (the highest of 18-digit starts)
                       {"999999999999999999", 35}, {"891563131061253151", 539}, {"27", 77}, {"27", 0}, {"27", 111},
                       {"700000000000000000", 5},  {"700000000000000000", 0}};
    for (const auto& c : CASES) {
        Compute(QString::fromLatin1(c.pszStart));
        ClickTab(1);
        CStatusWatch status(&m_Area);
        const QString text = HoverText(GraphPage(), PixelOf(GraphPage(), c.nStep));
        const QString expected = QStringLiteral("Step %1, value %2").arg(Cell(c.nStep, 0), Cell(c.nStep, 1));
        EXPECT_EQ(text, expected) << c.pszStart;
        EXPECT_EQ(status.m_strText, expected) << c.pszStart;
        EXPECT_EQ(GraphPage().MarkedPoint(), c.nStep);
        ClickTab(0);
    }
    EXPECT_EQ(Cell(0, 1), QStringLiteral("700000.000000.000000"));
}

TEST_F(CSingleReadoutTest, ArrowKeysMoveTheMarkWhileTheChartHasTheFocus)
{
    Compute(QStringLiteral("27"));
    ClickTab(1);
    CGraphPage& page = GraphPage();
    HoverText(page, PixelOf(page, 77));
    ASSERT_EQ(page.MarkedPoint(), 77);
    page.setFocus();
    CStatusWatch status(&m_Area);
    QTest::keyClick(&page, Qt::Key_Right);
    EXPECT_EQ(page.MarkedPoint(), 78);
    EXPECT_EQ(status.m_strText, QStringLiteral("Step 78, value 4616"));
    QTest::keyClick(&page, Qt::Key_Left);
    QTest::keyClick(&page, Qt::Key_Left);
    EXPECT_EQ(status.m_strText, QStringLiteral("Step 76, value 3077"));
    // The mark stops at the last point.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&page, Qt::Key_Right);
    EXPECT_EQ(page.MarkedPoint(), 111);
    // The mark is drawn on the screen, not in a picture.
    PaintAndSettle(&page);
    const QImage screen = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint ptMark = PixelOf(page, 111) + QPoint(4, 0);
    EXPECT_EQ(screen.pixel(ptMark), qRgb(255, 0, 0));
    const QImage picture = page.findChild<CChartPicture*>()->Picture();
    EXPECT_NE(picture.pixel(ptMark - page.ChartRect().ToQRect().topLeft()), qRgb(255, 0, 0));
}

TEST_F(CSingleReadoutTest, DraggedRectangleZoomsAndEscapeDoubleClickOrMenuReturn)
{
    Compute(QStringLiteral("27"));
    ClickTab(1);
    CGraphPage& page = GraphPage();
    auto* pPicture = page.findChild<CChartPicture*>();
    const SChartRange whole = page.m_Layout.m_Range;
    const int nTop = page.m_Layout.m_nPlotTop + 5;
    const int nBottom = page.m_Layout.m_nPlotBottom - 5;
    const auto zoomIn = [&]() {
        QTest::mousePress(&page, Qt::LeftButton, {}, QPoint(PixelOf(page, 20).x(), nTop));
        QTest::mouseMove(&page, QPoint(PixelOf(page, 40).x(), nBottom));
        EXPECT_TRUE(page.findChild<QRubberBand*>()->isVisible()) << "the rubber band shows the rectangle";
        QTest::mouseRelease(&page, Qt::LeftButton, {}, QPoint(PixelOf(page, 40).x(), nBottom));
        PaintAndSettle(&page);
        ASSERT_TRUE(page.Zoom());
        EXPECT_FALSE(page.findChild<QRubberBand*>()->isVisible());
    };
    zoomIn();
    EXPECT_EQ(page.m_Layout.m_Range.m_nXMin, 20);
    EXPECT_EQ(page.m_Layout.m_Range.m_nXMax, 40);
    EXPECT_GT(page.m_Layout.m_Range.m_nYMax - page.m_Layout.m_Range.m_nYMin, 0);
    EXPECT_LT(page.m_Layout.m_Range.m_nYMax, whole.m_nYMax);
    // The readout reads the zoomed chart; the picture is what is shown.
    EXPECT_EQ(HoverText(page, PixelOf(page, 30)), QStringLiteral("Step 30, value %1").arg(Cell(30, 1)));
    page.SetMarkedPoint(-1);
    PaintAndSettle(&page);
    EXPECT_EQ(pPicture->Picture(), page.grab().toImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(page.m_Layout.m_Range.m_nXMin, 20) << "the picture keeps the zoom";

    page.setFocus();
    QTest::keyClick(&page, Qt::Key_Escape);
    PaintAndSettle(&page);
    EXPECT_FALSE(page.Zoom());
    EXPECT_EQ(page.m_Layout.m_Range, whole);
    EXPECT_TRUE(page.isVisible()) << "Escape does not close the page";

    zoomIn();
    QTest::mouseDClick(&page, Qt::LeftButton, {}, page.ChartRect().ToQRect().center());
    PaintAndSettle(&page);
    EXPECT_FALSE(page.Zoom());

    zoomIn();
    const QPoint ptChart = page.ChartRect().ToQRect().center();
    EXPECT_EQ(PopupMenuTexts([&]() { emit page.customContextMenuRequested(ptChart); }, 300),
              QStringList({"Copy Picture", "Save Picture...", "", "Reset Zoom", "Logarithmic Scale"}));
    pPicture->m_pResetZoomAction->trigger();
    PaintAndSettle(&page);
    EXPECT_EQ(page.m_Layout.m_Range, whole);
    // A click without a drag is no zoom.
    Drag(page, ptChart, ptChart + QPoint(1, 1));
    EXPECT_FALSE(page.Zoom());

    // Another sequence on the same scales (31 also peaks at 9232) is a new
    // whole picture: the zoom of the last one ends.
    zoomIn();
    ClickTab(0);
    Compute(QStringLiteral("31"));
    ClickTab(1);
    EXPECT_FALSE(page.Zoom());
    EXPECT_EQ(page.m_Layout.m_Range, whole);
}

TEST_F(CSingleReadoutTest, LogarithmicScaleIsRememberedAndZoomedInToo)
{
    Compute(QStringLiteral("27"));
    ClickTab(1);
    CGraphPage& page = GraphPage();
    auto* pPicture = page.findChild<CChartPicture*>();
    EXPECT_FALSE(page.IsLogScale()) << "linear as designed";
    pPicture->m_pLogScaleAction->trigger();
    PaintAndSettle(&page);
    ASSERT_TRUE(page.IsLogScale());
    EXPECT_EQ(page.m_Layout.m_Range.m_nYMin, 1);
    EXPECT_EQ(page.m_Layout.m_Range.m_nYMax, 10000);
    QStringList labels;
    for (const SChartTick& tick : page.m_Layout.m_YTicks)
        if (!tick.m_strLabel.isEmpty())
            labels << tick.m_strLabel;
    EXPECT_EQ(labels, QStringList({"10000", "1000", "100", "10", "1"}));
    // The readout follows the scale: the maximum at its own pixel.
    EXPECT_EQ(HoverText(page, PixelOf(page, 77)), QStringLiteral("Step 77, value 9232"));
    // Zooming into the values keeps the scale logarithmic.
    Drag(page, QPoint(page.m_Layout.m_nPlotLeft + 2, page.m_Layout.m_nPlotTop + 2),
         QPoint(page.m_Layout.m_nPlotRight - 2, (page.m_Layout.m_nPlotTop + page.m_Layout.m_nPlotBottom) / 2));
    ASSERT_TRUE(page.Zoom());
    EXPECT_TRUE(page.m_Layout.m_bLogY);
    EXPECT_GE(page.m_Layout.m_Range.m_nYMin, 80);
    EXPECT_LE(page.m_Layout.m_Range.m_nYMin, 125);

    // A new window of the same kind starts logarithmic; the other kind not.
    CSingleWindowTest::TearDown();
    CSingleWindowTest::SetUp();
    EXPECT_TRUE(GraphPage().IsLogScale());
    QAction* pLogItem = GraphPage().findChild<CChartPicture*>()->m_pLogScaleAction;
    EXPECT_TRUE(pLogItem->isChecked()) << "the menu item is checked while the scale is on";
    CPathWindow paths;
    EXPECT_FALSE(paths.View().m_GraphPage.IsLogScale());
    pLogItem->trigger();
    EXPECT_FALSE(GraphPage().IsLogScale());
    EXPECT_FALSE(pLogItem->isChecked());
}

TEST(PathGraphReadout, HoverReadsStartNumberAndLengthOrMaximumNear1e18)
{
    CPathWindow window;
    window.Compute(QStringLiteral("999999999999999900"), QStringLiteral("999999999999999999"));
    CPathGraphPage& page = window.View().m_GraphPage;
    window.View().SelectTab(1);
    QApplication::processEvents();
    ASSERT_TRUE(PaintAndSettle(&page));
    CStatusWatch status(&window.Frame());
    // Each start number its own: doubles near 10^18 are 128 apart.
    for (int nRow : {0, 1, 57, 98, 99}) {
        const QString text = HoverText(page, PixelOf(page, nRow));
        EXPECT_EQ(text, QStringLiteral("Number %1, length %2").arg(window.Cell(nRow, 0), window.Cell(nRow, 1)));
        EXPECT_EQ(status.m_strText, text);
    }
    // Leaving the chart takes the mark and the status text away.
    QTest::mouseMove(&page, QPoint(2, 2));
    EXPECT_EQ(page.MarkedPoint(), -1);
    EXPECT_EQ(status.m_strText, QString());
}

// Maxima beyond 10^18 read exactly, also on the logarithmic scale and in a
// zoom, and the arrow keys step through them.
TEST(PathGraphReadout, MaximaBeyond1e18ReadExactly)
{
    CPathWindow window;
    CPathGraphPage& page = ShowMaxima(window, "891563131061253100", "891563131061253199");
    ASSERT_TRUE(PaintAndSettle(&page));
    const auto expected = [&](int nRow) {
        return QStringLiteral("Number %1, maximum %2").arg(window.Cell(nRow, 0), window.Cell(nRow, 2));
    };
    EXPECT_EQ(window.Cell(51, 2), QStringLiteral("280493.806694.884058.606277.170574.851524"));
    for (bool bLog : {false, true}) {
        page.SetLogScale(bLog);
        ASSERT_TRUE(PaintAndSettle(&page));
        for (int nRow : {0, 51, 99})
            EXPECT_EQ(HoverText(page, PixelOf(page, nRow)), expected(nRow)) << bLog << " " << nRow;
    }
    // Zoomed to the record's neighbours, which it still reads; Right steps on.
    const QPoint ptRecord = PixelOf(page, 51);
    Drag(page, ptRecord - QPoint(15, 5), ptRecord + QPoint(15, 300));
    ASSERT_TRUE(page.Zoom().has_value());
    EXPECT_EQ(HoverText(page, PixelOf(page, 51)), expected(51));
    CStatusWatch status(&window.Frame());
    page.setFocus();
    QTest::keyClick(&page, Qt::Key_Right);
    EXPECT_EQ(status.m_strText, expected(52));
    page.SetLogScale(false);
}

TEST(PathGraphReadout, MaximaReadGroupedAsTheListShowsThem)
{
    CPathWindow window;
    CPathGraphPage& page = ShowMaxima(window, "1", "100");
    ASSERT_TRUE(PaintAndSettle(&page));
    // 27's maximum, the highest of the range.
    EXPECT_EQ(HoverText(page, PixelOf(page, 26)), QStringLiteral("Number 27, maximum %1").arg(window.Cell(26, 2)));
    EXPECT_EQ(window.Cell(26, 2), QStringLiteral("9232"));
}
