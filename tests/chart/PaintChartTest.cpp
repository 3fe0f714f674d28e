// The chart as a picture: pixel probes of an off-screen pass copied to its
// target. Set TESSALINE_CHART_PNG to a folder to keep the pictures.
#include "ChartScene.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>

namespace {

// Saves only when TESSALINE_CHART_PNG is set and not empty. The name is joined to that folder, and
// the result of save is not checked, so a picture that cannot be written does not fail the test.
void KeepPicture(const QImage& image, const char* pszName)
{
    const QByteArray folder = qgetenv("TESSALINE_CHART_PNG");
    if (!folder.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(pszName)));
}

// Smoothed text has few pixels of its exact colour: count clearly blue ones.
bool HasBlueIn(const QImage& image, const QRect& rc)
{
    for (int y = rc.top(); y <= rc.bottom(); ++y)
        for (int x = rc.left(); x <= rc.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Blue must exceed both red and green by more than 100. White, black and grey edge
            // pixels give 0 and never count, while pure blue (0,0,255) gives 255.
            if (qBlue(pixel) - std::max(qRed(pixel), qGreen(pixel)) > 100)
                return true;
        }
    return false;
}

TEST(ChartPicture, OffScreenPassReachesTheTarget)
{
    SChartScene scene;
    scene.values = SequenceOf(27);
    QImage image = BlankPicture(600, 400);
    PaintScene(scene, image);
    KeepPicture(image, "chart-27.png");

    // plot 75..525 by 40..334
    EXPECT_EQ(image.pixel(300, 5), qRgb(255, 255, 255)) << "background";
    EXPECT_EQ(image.pixel(75, 200), qRgb(0, 0, 0)) << "plot frame, left";
    EXPECT_EQ(image.pixel(300, 334), qRgb(0, 0, 0)) << "plot frame, bottom";
    // The strip left of the frame at x = 75, from the top margin down to the plot's bottom, where
    // the left scale's values are written.
    const QRect rcLeftScale(0, 20, 74, 334);
    EXPECT_TRUE(HasBlueIn(image, rcLeftScale)) << "values of the left scale";
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0)) << "outline of the client rectangle";
}

TEST(ChartPicture, PartialRepaintDrawsOnlyTheClipBoxAndMatchesTheWhole)
{
    SChartScene scene;
    scene.values = SequenceOf(27);
    QImage whole = BlankPicture(600, 400);
    PaintScene(scene, whole);

    QImage part = BlankPicture(600, 400);
    const CRect rcClip(130, 90, 330, 360);
    // Passing the clip box paints only inside it.
    PaintScene(scene, part, &rcClip);

    // Samples every third pixel in both directions. Inside the clip the part must equal the whole
    // painting; outside it the part must still be mid grey (128,128,128), so any drawing past the
    // clip shows.
    for (int y = 0; y < 400; y += 3)
        for (int x = 0; x < 600; x += 3) {
            const QRgb expected = rcClip.PtInRect(CPoint(x, y)) ? whole.pixel(x, y) : qRgb(128, 128, 128);
            ASSERT_EQ(part.pixel(x, y), expected) << x << "," << y;
        }
}

// Bounding box of the pixels of one colour inside rc.
QRect InkOf(const QImage& image, const QRect& rc, QRgb rgb)
{
    // Starts as a null rectangle. Uniting a null QRect with another gives the other, so the first
    // matching pixel starts the box.
    QRect rcInk;
    for (int y = rc.top(); y <= rc.bottom(); ++y)
        for (int x = rc.left(); x <= rc.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF))
                rcInk |= QRect(x, y, 1, 1);
    return rcInk;
}

// The vertical title, with the legend (plot 75..488 by 40..334) and a
// border; the strip searched runs from the border to the scale values.
struct STitleSide {
    const char* pszName;
    bool bOnRight;
    QRect rcStrip;
};

void PrintTo(const STitleSide& c, std::ostream* os)
{
    *os << c.pszName;
}

class ChartVerticalTitle : public ::testing::TestWithParam<STitleSide> {};

TEST_P(ChartVerticalTitle, RunsUpOnTheLeftAndDownOnTheRight)
{
    const STitleSide& c = GetParam();
    SChartScene scene;
    scene.settings.m_bLegend = true;
    scene.settings.m_bShowBorder = true;
    scene.settings.m_bYTitleOnRight = c.bOnRight;
    scene.frame.m_strTitle.clear();
    scene.frame.m_strXTitle.clear();
    scene.frame.m_strYTitle = QStringLiteral("Sequence Value");
    QImage image = BlankPicture(600, 400);
    PaintScene(scene, image);
    KeepPicture(image, c.bOnRight ? "chart-title-right.png" : "chart-title-left.png");

    // The title's ink is pure red. The 0xFFFFFF mask in InkOf drops alpha from the comparison.
    const QRect rcInk = InkOf(image, c.rcStrip, qRgb(255, 0, 0));
    ASSERT_FALSE(rcInk.isEmpty());
    // Text laid out sideways is much taller than wide, so a ratio over 3 shows it was turned.
    EXPECT_GT(rcInk.height(), 3 * rcInk.width()) << "turned upright";
    // The plot runs from 40 to 334, so its middle is (40 + 334) / 2 = 187. Two pixels of slack
    // allow for rounding of the text box.
    EXPECT_NEAR(rcInk.center().y(), 187, 2) << "halfway down the plot";
}

// The left strip covers x 8..52, between the border and the scale values. The right strip covers x
// 489..590, just past the plot's right edge at 488 where the legend narrows it. The name generator
// turns each pszName into the test's suffix.
INSTANTIATE_TEST_SUITE_P(Sides, ChartVerticalTitle,
                         ::testing::Values(STitleSide{"Left", false, QRect(8, 8, 45, 384)},
                                           STitleSide{"Right", true, QRect(489, 8, 102, 384)}),
                         [](const auto& info) { return std::string(info.param.pszName); });

}  // namespace
