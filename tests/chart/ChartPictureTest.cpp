// The chart as a picture: pixel probes of an off-screen pass copied to its
// target. Set TESSALINE_CHART_PNG to a folder to keep the pictures.
#include "ChartPainting.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>

namespace {

// Saves only when the variable is set and not empty; the file suffix chooses the image format, and
// a failed save is ignored.
void KeepPicture(const QImage& image, const char* pszName)
{
    const QByteArray folder = qgetenv("TESSALINE_CHART_PNG");
    if (!folder.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(pszName)));
}

// Smoothed text has few pixels of its exact colour: count clearly blue ones.
bool HasBlueIn(const QImage& image, const QRect& rc)
{
    // QRect's right() and bottom() are inclusive, hence the <= in both loops.
    for (int y = rc.top(); y <= rc.bottom(); ++y)
        for (int x = rc.left(); x <= rc.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Blue must beat both red and green by more than 100. Pure blue scores 255, a half
            // blend over white such as (128, 128, 255) scores 127, and the grey background scores
            // 0.
            if (qBlue(pixel) - std::max(qRed(pixel), qGreen(pixel)) > 100)
                return true;
        }
    return false;
}

TEST(ChartPicture, OffScreenPassReachesTheTarget)
{
    CChartScene scene;
    scene.values = SequenceOf(27);
    QImage image = BlankPicture(600, 400);
    CLinearChart chart;
    PaintChart(chart, scene, image);
    KeepPicture(image, "chart-27.png");

    // Row 5 lies in the 40-pixel top margin above the plot, where only background is expected.
    EXPECT_EQ(image.pixel(300, 5), qRgb(255, 255, 255)) << "background";
    EXPECT_EQ(image.pixel(chart.m_nPlotLeft, 200), qRgb(0, 0, 0)) << "plot frame, left";
    EXPECT_EQ(image.pixel(300, chart.m_nPlotBottom), qRgb(0, 0, 0)) << "plot frame, bottom";
    // Runs from x 0 to two pixels left of the plot, and 20 rows past each plot end, so values
    // centred on the end ticks fall inside.
    const QRect rcLeftScale(0, chart.m_nPlotTop - 20, chart.m_nPlotLeft - 1, chart.m_nPlotHeight + 40);
    EXPECT_TRUE(HasBlueIn(image, rcLeftScale)) << "values of the left scale";
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0)) << "outline of the client rectangle";
}

TEST(ChartPicture, PartialRepaintDrawsOnlyTheClipBoxAndMatchesTheWhole)
{
    CChartScene scene;
    scene.values = SequenceOf(27);
    QImage whole = BlankPicture(600, 400);
    CLinearChart chartWhole;
    PaintChart(chartWhole, scene, whole);

    QImage part = BlankPicture(600, 400);
    const CRect rcClip(130, 90, 330, 360);
    CLinearChart chartPart;
    PaintChart(chartPart, scene, part, &rcClip);

    // Sampling every third pixel each way keeps the check quick and still crosses every clip edge;
    // outside the clip the grey fill must be untouched.
    for (int y = 0; y < 400; y += 3)
        for (int x = 0; x < 600; x += 3) {
            const QRgb expected = rcClip.PtInRect(CPoint(x, y)) ? whole.pixel(x, y) : qRgb(128, 128, 128);
            ASSERT_EQ(part.pixel(x, y), expected) << x << "," << y;
        }
}

// Bounding box of the pixels of one colour inside rc.
QRect InkOf(const QImage& image, const QRect& rc, QRgb rgb)
{
    // Starts empty; uniting an empty QRect with another yields the other, so the box begins at the
    // first hit. The 0xFFFFFF mask drops the alpha byte so that only the colour is compared.
    QRect rcInk;
    for (int y = rc.top(); y <= rc.bottom(); ++y)
        for (int x = rc.left(); x <= rc.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF))
                rcInk |= QRect(x, y, 1, 1);
    return rcInk;
}

TEST(ChartPicture, VerticalTitlesRunUpOnTheLeftAndDownOnTheRight)
{
    QImage image = BlankPicture(600, 400);
    CLinearChart chart;
    {
        // Inside the inner block the painter is destroyed at its end, which finishes painting
        // before the image is saved and probed.
        QPainter painter(&image);
        CDrawContext dc(painter, CRect(0, 0, 600, 400));
        chart.m_bLegend = true;
        chart.SetRange(0, 0, 150, 10000);
        chart.SetRect(CRect(0, 0, 600, 400));
        chart.BeginDraw(dc);
        chart.DrawBorder(RGB(255, 0, 0), 2);
        chart.DrawYTitle(QStringLiteral("Sequence Value"), false);
        chart.DrawYTitle(QStringLiteral("Sequence Value"), true);
        chart.DrawAxes();
        chart.DrawGrid();
        const CPen penOld = chart.m_hDC->SelectObject(CPen(PS_SOLID, 0, RGB(0, 0, 255)));
        chart.DrawLegend(RGB(0, 0, 255), 1, QStringLiteral("Tessaline"));
        chart.m_hDC->SelectObject(penOld);
        chart.EndDraw(dc);
    }
    KeepPicture(image, "chart-titles.png");

    const QRgb red = qRgb(255, 0, 0);
    // The search starts 8 pixels in, skipping the red 2-pixel border, and the left box stops 30
    // pixels short of the plot, clear of the values. The test counts on the titles being the only
    // red ink there.
    const QRect rcLeft = InkOf(image, QRect(8, 8, chart.m_nPlotLeft - 30, 384), red);
    const QRect rcRight = InkOf(image, QRect(chart.m_nPlotRight + 1, 8, 600 - 9 - chart.m_nPlotRight - 1, 384), red);
    ASSERT_FALSE(rcLeft.isEmpty());
    ASSERT_FALSE(rcRight.isEmpty());
    // Upright text is much taller than it is wide; three times the width is the threshold.
    EXPECT_GT(rcLeft.height(), 3 * rcLeft.width()) << "turned upright";
    EXPECT_GT(rcRight.height(), 3 * rcRight.width()) << "turned upright";
    const int nMiddle = (chart.m_nPlotTop + chart.m_nPlotBottom) / 2;
    EXPECT_NEAR(rcLeft.center().y(), nMiddle, 2);
    EXPECT_NEAR(rcRight.center().y(), nMiddle, 2);
}

}  // namespace
