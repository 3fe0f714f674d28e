/*
 * Adds an export context menu to a graph page and renders the chart for copying and saving. The
 * constructor connects four actions to their slots and listens for the page's custom context menu,
 * and OnContextMenu sets each action's state every time the menu opens. Every output goes through
 * CGraphPage::PaintPicture, which moves the painter so the chart's top left lands at the origin.
 * The clipboard and PNG files go through a raster image, and SVG files through a vector generator.
 * Saving asks for a path, then writes through SaveExportFile so that failures reach the user.
 */
#include "views/common/ChartPicture.h"

#include "platform/shell/WaitCursor.h"
#include "views/common/ExportFile.h"
#include "views/common/GraphPage.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QIODevice>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

// With the page as its parent, this object and its actions are deleted together with the page.
CChartPicture::CChartPicture(CGraphPage& page)
    : QObject(&page)
    , m_pCopyAction(new QAction(QStringLiteral("Copy Picture"), this))
    , m_pSaveAction(new QAction(QStringLiteral("Save Picture..."), this))
    , m_pResetZoomAction(new QAction(QStringLiteral("Reset Zoom"), this))
    , m_pLogScaleAction(new QAction(QStringLiteral("Logarithmic Scale"), this))
    , m_Page(page)
{
    m_pLogScaleAction->setCheckable(true);
    // The check mark starts from the page's current scale.
    m_pLogScaleAction->setChecked(m_Page.IsLogScale());
    connect(m_pCopyAction, &QAction::triggered, this, &CChartPicture::OnCopyPicture);
    connect(m_pSaveAction, &QAction::triggered, this, &CChartPicture::OnSavePicture);
    connect(m_pResetZoomAction, &QAction::triggered, this, &CChartPicture::OnResetZoom);
    connect(m_pLogScaleAction, &QAction::triggered, this, &CChartPicture::OnLogScale);
    // The page emits customContextMenuRequested only with this policy.
    m_Page.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_Page, &QWidget::customContextMenuRequested, this, &CChartPicture::OnContextMenu);
}

CChartPicture* CChartPicture::Install(CGraphPage& page)
{
    return new CChartPicture(page);
}

QImage CChartPicture::Picture() const
{
    // The image takes the size of the chart area, not the whole page, so controls above the chart
    // are left out.
    QImage image(m_Page.ChartRect().ToQRect().size(), QImage::Format_RGB32);
    // A chart area of zero size gives a null image, which is returned unpainted.
    if (image.isNull())
        return image;
    image.fill(m_Page.palette().window().color());
    QPainter painter(&image);
    m_Page.PaintPicture(painter, m_Page.m_Settings.m_bMemDraw);
    return image;
}

bool CChartPicture::HasChart() const
{
    CDrawLog log;
    // Paints once into a throwaway 1x1 image, only to learn from the log whether the page draws
    // anything.
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    m_Page.PaintPicture(painter, false, &log);
    return !log.empty();
}

void CChartPicture::OnContextMenu(const QPoint& pt)
{
    // A right click outside the chart area, such as on the controls above it, shows no menu.
    if (!m_Page.ChartRect().ToQRect().contains(pt))
        return;
    const bool bHasChart = HasChart();
    m_pCopyAction->setEnabled(bHasChart);
    m_pSaveAction->setEnabled(bHasChart);
    // Reset Zoom is enabled only while a zoom is set.
    m_pResetZoomAction->setEnabled(m_Page.Zoom().has_value());
    // The check mark is read again on every open, so it follows the page's current scale.
    m_pLogScaleAction->setChecked(m_Page.IsLogScale());
    QMenu menu(&m_Page);
    menu.addAction(m_pCopyAction);
    menu.addAction(m_pSaveAction);
    menu.addSeparator();
    menu.addAction(m_pResetZoomAction);
    menu.addAction(m_pLogScaleAction);
    menu.exec(m_Page.mapToGlobal(pt));
}

void CChartPicture::OnResetZoom()
{
    m_Page.ResetZoom();
}

void CChartPicture::OnLogScale(bool bLog)
{
    m_Page.SetLogScale(bLog);
}

void CChartPicture::OnCopyPicture()
{
    CWaitCursor wait;
    QGuiApplication::clipboard()->setImage(Picture());
}

QString CChartPicture::PictureFileName() const
{
    // Characters that some file systems refuse go, blanks stay.
    QString strName = m_Page.ChartTitle();
    // Example: a title "Range 1:1000" becomes "Range 11000.png". A title with nothing left after
    // the removal and simplified() becomes "Chart.png".
    strName.remove(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")));
    strName = strName.simplified();
    return (strName.isEmpty() ? QStringLiteral("Chart") : strName) + QStringLiteral(".png");
}

void CChartPicture::OnSavePicture()
{
    const QString strPath = AskExportFileName(&m_Page, QStringLiteral("Save Picture"), PictureFileName(),
                                              QStringLiteral("PNG pictures (*.png);;SVG pictures (*.svg)"));
    if (!strPath.isEmpty())
        SavePicture(strPath);
}

bool CChartPicture::SavePicture(const QString& strPath)
{
    CWaitCursor wait;
    // The case is ignored, so "a.SVG" is written as SVG. Every other name, with any suffix or
    // none, is written as PNG.
    const bool bSvg = strPath.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    return SaveExportFile(&m_Page, strPath,
                          [this, bSvg](QIODevice& device) { return bSvg ? WriteSvg(device) : WritePng(device); });
}

bool CChartPicture::WritePng(QIODevice& device) const
{
    const QImage image = Picture();
    // A null image counts as a failed write, so WriteWholeFile cancels instead of committing an
    // empty file.
    return !image.isNull() && image.save(&device, "PNG");
}

// Every line and text as a vector: the page paints straight into the
// generator, not through an off-screen image.
bool CChartPicture::WriteSvg(QIODevice& device) const
{
    const QSize size = m_Page.ChartRect().ToQRect().size();
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(size);
    // A view box equal to the size makes one SVG unit match one pixel of the chart on screen.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // Viewers then show it as large as the screen does.
    generator.setResolution(m_Page.logicalDpiX());
    generator.setTitle(m_Page.ChartTitle().trimmed());
    generator.setDescription(QStringLiteral("Made by Tessaline"));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    painter.fillRect(QRect(QPoint(0, 0), size), m_Page.palette().window());
    m_Page.PaintPicture(painter, false);
    // The result of end() is returned, so a failure while finishing also counts as a failed write.
    return painter.end();
}
