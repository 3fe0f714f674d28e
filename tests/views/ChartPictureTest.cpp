// The charts taken out as pictures: drawn by the page's own paint at the
// chart's size on screen, copied, saved as PNG or SVG, and a file that
// cannot be written.
#include "PathWindow.h"
#include "SingleWindow.h"
#include "chart/ChartZoom.h"
#include "common/PopupMenu.h"
#include "views/common/ChartPicture.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// EXPECT rather than ASSERT, since gtest's ASSERT macros only work in a function returning void.
CChartPicture& PictureOf(CGraphPage& page)
{
    auto* pPicture = page.findChild<CChartPicture*>();
    EXPECT_NE(pPicture, nullptr);
    return *pPicture;
}

// How many of the picture's pixels have the colour.
int CountPixels(const QImage& image, QRgb crColor)
{
    // Matches the whole QRgb, alpha included. qRgb gives opaque colours, so images are compared in
    // RGB32, where every pixel is opaque.
    int nCount = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            nCount += image.pixel(x, y) == crColor ? 1 : 0;
    return nCount;
}

constexpr QRgb SERIES_BLUE = qRgb(0, 0, 255);
constexpr QRgb TITLE_RED = qRgb(255, 0, 0);

using CSinglePictureTest = CSingleWindowTest;

TEST_F(CSinglePictureTest, PictureIsTheScreensChartAtItsSize)
{
    ClickTab(1);
    CChartPicture& picture = PictureOf(GraphPage());
    // With no sequence computed the page has no chart. HasChart turns true once a sequence is
    // computed and the page is shown again.
    EXPECT_FALSE(picture.HasChart());
    ClickTab(0);
    Compute(QStringLiteral("27"));
    ClickTab(1);
    ASSERT_TRUE(picture.HasChart());

    const QImage image = picture.Picture();
    EXPECT_EQ(image.size(), GraphPage().size());
    EXPECT_GT(CountPixels(image, SERIES_BLUE), 200);
    EXPECT_GT(CountPixels(image, TITLE_RED), 50);
    // The same pixels as the page on screen.
    const QImage screen = GraphPage().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // QImage equality compares the format too, so Picture gives an RGB32 image with the very
    // pixels of the page's grab.
    EXPECT_EQ(image, screen);

    // The copy action puts an image of the picture's size on the clipboard.
    picture.m_pCopyAction->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), image.size());
}

TEST_F(CSinglePictureTest, SavedAsPngAndSvg)
{
    Compute(QStringLiteral("27"));
    ClickTab(1);
    CChartPicture& picture = PictureOf(GraphPage());
    // The file name comes from the sequence's start, with the PNG suffix.
    EXPECT_EQ(picture.PictureFileName(), QStringLiteral("Sequence starting by 27.png"));
    QTemporaryDir folder;
    const QString strPng = folder.filePath(QStringLiteral("chart.png"));
    ASSERT_TRUE(picture.SavePicture(strPng));
    const QImage saved(strPng);
    EXPECT_EQ(saved.size(), GraphPage().size());
    EXPECT_GT(CountPixels(saved.convertToFormat(QImage::Format_RGB32), SERIES_BLUE), 200);

    // The suffix in capitals still makes an SVG file.
    const QString strSvg = folder.filePath(QStringLiteral("chart.SVG"));
    ASSERT_TRUE(picture.SavePicture(strSvg));
    QFile svg(strSvg);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.contains("<svg")) << text.left(200).toStdString();
    const QString strViewBox
        = QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(GraphPage().width()).arg(GraphPage().height());
    // The view box spans the page in pixels, so the SVG keeps the page's size.
    EXPECT_TRUE(text.contains(strViewBox.toLatin1())) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains("Sequence Step Index"));  // text stays text
    EXPECT_FALSE(text.contains("<image"));              // no picture of pixels inside
}

// A chart of values beyond 10^18 (36 digits), zoomed, on either scale: the
// picture is the screen's, and the SVG keeps the exact labels as text.
TEST_F(CSinglePictureTest, ChartsOfValuesBeyond1e18ArePicturedAsShown)
{
    Compute(QStringLiteral("891563131061253151"));
    ClickTab(1);
    CChartPicture& picture = PictureOf(GraphPage());
    QTemporaryDir folder;
    // For each scale: zoom from a quarter to three eighths of the plot's width and from 20 pixels
    // below its top to its bottom. Then compare the picture with the screen and find the top tick
    // label in the SVG.
    for (bool bLog : {false, true}) {
        GraphPage().SetLogScale(bLog);
        ASSERT_TRUE(PaintAndSettle(&GraphPage()));
        const SChartLayout& layout = GraphPage().m_Layout;
        const auto zoom = ZoomRange(layout, {layout.m_nPlotLeft + layout.m_nPlotWidth / 4, layout.m_nPlotTop + 20},
                                    {layout.m_nPlotLeft + layout.m_nPlotWidth * 3 / 8, layout.m_nPlotBottom});
        ASSERT_TRUE(zoom);
        GraphPage().SetZoom(*zoom);
        ASSERT_TRUE(PaintAndSettle(&GraphPage()));
        ASSERT_EQ(GraphPage().Zoom(), zoom);

        const QImage image = picture.Picture();
        EXPECT_GT(CountPixels(image, SERIES_BLUE), 50) << bLog;
        EXPECT_EQ(image, GraphPage().grab().toImage().convertToFormat(QImage::Format_RGB32)) << bLog;
        const QString strTop = GraphPage().m_Layout.m_YTicks.front().m_strLabel;
        // At least 35 characters: the label is written out in full, not rounded.
        EXPECT_GE(strTop.size(), 35) << bLog << " " << strTop.toStdString();
        const QString strSvg = folder.filePath(QStringLiteral("wide.svg"));
        ASSERT_TRUE(picture.SavePicture(strSvg));
        QFile svg(strSvg);
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        EXPECT_TRUE(svg.readAll().contains(strTop.toLatin1())) << strTop.toStdString();
        // The logarithmic pass zooms from the whole range again.
        GraphPage().ResetZoom();
    }
    // Set linear again, as a window of the same kind starts with the last scale chosen.
    GraphPage().SetLogScale(false);
}

// Choosing the SVG type in the dialog makes a name typed without a suffix
// an SVG file.
TEST_F(CSinglePictureTest, DialogTypeGivesTheSuffix)
{
    Compute(QStringLiteral("27"));
    ClickTab(1);
    QTemporaryDir folder;
    AnswerNextModal([&folder](QWidget* pModal) {
        auto* pDialog = qobject_cast<QFileDialog*>(pModal);
        ASSERT_NE(pDialog, nullptr);
        const QString strSvg = QStringLiteral("SVG pictures (*.svg)");
        ASSERT_TRUE(pDialog->nameFilters().contains(strSvg));
        // What the dialog does when the user picks the type.
        pDialog->selectNameFilter(strSvg);
        // selectNameFilter does not raise filterSelected, so it is emitted here.
        emit pDialog->filterSelected(strSvg);
        // A name with no suffix; the test expects chart.svg to be written.
        pDialog->selectFile(folder.filePath(QStringLiteral("chart")));
        static_cast<QDialog*>(pDialog)->accept();
    });
    PictureOf(GraphPage()).m_pSaveAction->trigger();
    QFile svg(folder.filePath(QStringLiteral("chart.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
}

TEST_F(CSinglePictureTest, UnwritablePictureIsReported)
{
    Compute(QStringLiteral("27"));
    ClickTab(1);
    QTemporaryDir folder;
    // A plain file named blocker, so a path through it as a folder cannot be created.
    QFile blocker(folder.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CMessageBoxWatch watch;
    const QString strPath = folder.filePath(QStringLiteral("blocker/chart.png"));
    EXPECT_FALSE(PictureOf(GraphPage()).SavePicture(strPath));
    // Exactly one message box, naming the path with the platform's separators, and no file left
    // behind.
    ASSERT_EQ(watch.Texts().size(), 1);
    EXPECT_TRUE(watch.Texts().first().contains(QDir::toNativeSeparators(strPath)));
    EXPECT_FALSE(QFile::exists(strPath));
}

// The paths chart lies below the radio buttons: the picture is the chart
// alone.
TEST(PathPicture, PictureLeavesOutTheModeButtons)
{
    CPathWindow window;
    window.Compute(QStringLiteral("1"), QStringLiteral("1000"));
    CPathGraphPage& page = window.View().m_GraphPage;
    // The second tab holds the chart; processEvents lets it show and lay out before the picture is
    // taken.
    window.View().TabCtrl()->SetCurSel(1);
    QApplication::processEvents();
    CChartPicture& picture = PictureOf(page);
    ASSERT_TRUE(picture.HasChart());
    const QImage image = picture.Picture();
    // The picture is the size of the chart's rectangle, lower than the page, which also holds the
    // mode buttons.
    EXPECT_EQ(image.size(), page.ChartRect().ToQRect().size());
    EXPECT_LT(image.height(), page.height());
    EXPECT_GT(CountPixels(image, SERIES_BLUE), 500);
    EXPECT_EQ(picture.PictureFileName(), QStringLiteral("Paths Length 1 to 1000.png"));
}

// A right click on the chart offers the pictures; one on the strip of the
// mode buttons above it offers nothing.
TEST(PathPicture, ContextMenuOnTheChartOnly)
{
    CPathWindow window;
    CPathGraphPage& page = window.View().m_GraphPage;
    const QPoint ptChart = page.ChartRect().ToQRect().center();
    const auto rightClick = [&page](QPoint pt) {
        return PopupMenuTexts([&page, pt]() { emit page.customContextMenuRequested(pt); }, 300);
    };
    // Before any range is computed, both picture items are grayed. The empty string is the
    // separator, and Reset Zoom stays grayed without a zoom.
    EXPECT_EQ(rightClick(ptChart),
              QStringList({QStringLiteral("Copy Picture (grayed)"), QStringLiteral("Save Picture... (grayed)"),
                           QString(), QStringLiteral("Reset Zoom (grayed)"), QStringLiteral("Logarithmic Scale")}));
    // Once a range is computed, both picture items are enabled.
    window.Compute(QStringLiteral("1"), QStringLiteral("100"));
    EXPECT_EQ(rightClick(ptChart),
              QStringList({QStringLiteral("Copy Picture"), QStringLiteral("Save Picture..."), QString(),
                           QStringLiteral("Reset Zoom (grayed)"), QStringLiteral("Logarithmic Scale")}));
    // A point at (5,5), in the strip of the mode buttons, gives no menu at all.
    EXPECT_EQ(rightClick(QPoint(5, 5)), QStringList());
}

}  // namespace
