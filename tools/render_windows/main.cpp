// Renders the program's windows to PNG files under the offscreen platform:
//   QT_QPA_PLATFORM=offscreen render_windows OUTDIR
// Settings go to a temporary folder, so the user's own are never touched.
#include "about/AboutBox.h"
#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/TessalineApp.h"
#include "platform/dialogs/TabCtrl.h"
#include "res/resource.h"
#include "chart/ChartZoom.h"
#include "views/common/ChartPicture.h"
#include "views/common/ChartReadout.h"
#include "views/common/RangeDialog.h"
#include "views/single/StartNumberDialog.h"
#include "views/paths/TessalinePathView.h"
#include "views/single/TessalineSingleView.h"
#include "views/maxima/TessalineView.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QTimerEvent>

#include <cstdio>

namespace {

void Save(QWidget* pWindow, const QDir& outDir, const QString& name)
{
    QApplication::processEvents();
    const QString path = outDir.filePath(name + QStringLiteral(".png"));
    if (pWindow->grab().save(path))
        std::printf("%s\n", qPrintable(path));
    else
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

template <class TView>
TView* OpenMaximized(CMainFrame* pFrame, int nCommand)
{
    pFrame->SendCommand(nCommand);
    CChildFrame* pChild = pFrame->GetActiveChildFrame();
    pChild->showMaximized();
    return qobject_cast<TView*>(pChild->GetActiveView());
}

// A single-sequence window with the sequence of 27: the list, then the chart.
void RenderSingleWindow(CMainFrame* pFrame, const QDir& outDir)
{
    auto* pView = OpenMaximized<CTessalineSingleView>(pFrame, ID_VIEW_SINGLE);
    pView->m_Data.Compute(27);
    pView->m_DataPage.FillPage();
    Save(pFrame, outDir, QStringLiteral("single_data_27"));
    pView->SelectTab(1);
    Save(pFrame, outDir, QStringLiteral("single_graph_27"));
}

// A multiple-sequences window over 1..1000: the three list modes, then both
// series of the chart.
void RenderPathWindow(CMainFrame* pFrame, const QDir& outDir)
{
    auto* pView = OpenMaximized<CTessalinePathView>(pFrame, ID_VIEW_MULTIPLE);
    pView->m_Data.Compute(1, 1000, nullptr);
    const char* const modes[] = {"raw", "length_frequency", "max_frequency"};
    for (int nMode = 0; nMode < 3; ++nMode) {
        pView->m_DataPage.SetListMode(nMode);
        Save(pFrame, outDir, QStringLiteral("paths_data_%1").arg(modes[nMode]));
    }
    pView->SelectTab(1);
    for (int nMode = 0; nMode < 2; ++nMode) {
        pView->m_GraphPage.SetGraphMode(static_cast<CPathGraphPage::EGraphMode>(nMode));
        Save(pFrame, outDir, QStringLiteral("paths_graph_%1").arg(nMode == 0 ? "length" : "maximum"));
    }
    // The chart as "Save Picture..." writes it, as a vector picture.
    const QString path = outDir.filePath(QStringLiteral("paths_graph_picture.svg"));
    if (pView->m_GraphPage.findChild<CChartPicture*>()->SavePicture(path))
        std::printf("%s\n", qPrintable(path));
}

// Numbers at the edge of what the program takes: the fields, lists and chart
// of the largest start, the charts of a start of 10^15 and of one whose
// scale reaches 10^18, and the paths just below 10^18.
void RenderLargeValues(CMainFrame* pFrame, const QDir& outDir)
{
    auto* pSingle = OpenMaximized<CTessalineSingleView>(pFrame, ID_VIEW_SINGLE);
    pSingle->m_Data.Compute(999999999999999999);
    pSingle->m_DataPage.FillPage();
    Save(pFrame, outDir, QStringLiteral("single_data_largest"));
    pSingle->SelectTab(1);
    Save(pFrame, outDir, QStringLiteral("single_graph_largest"));
    pSingle->SelectTab(0);
    pSingle->m_Data.Compute(1000000000000000);
    pSingle->SelectTab(1);
    Save(pFrame, outDir, QStringLiteral("single_graph_1e15"));
    // A maximum of 9 * 10^17: a scale up to 10^18, nineteen digits.
    pSingle->SelectTab(0);
    pSingle->m_Data.Compute(300000000000000001);
    pSingle->SelectTab(1);
    Save(pFrame, outDir, QStringLiteral("single_graph_1e18"));
    auto* pPaths = OpenMaximized<CTessalinePathView>(pFrame, ID_VIEW_MULTIPLE);
    pPaths->m_Data.Compute(999999999999750000, 999999999999999999, nullptr);
    pPaths->m_DataPage.SetListMode(0);
    emit pPaths->m_DataPage.m_List->header()->sectionClicked(1);  // sorted by length
    Save(pFrame, outDir, QStringLiteral("paths_data_largest"));
    pPaths->SelectTab(1);
    Save(pFrame, outDir, QStringLiteral("paths_graph_largest_length"));
    pPaths->m_GraphPage.SetGraphMode(CPathGraphPage::MAXIMUM_MODE);
    Save(pFrame, outDir, QStringLiteral("paths_graph_largest_maximum"));
    pPaths->m_GraphPage.SetGraphMode(CPathGraphPage::LENGTH_MODE);
    pFrame->SendCommand(ID_WINDOW_TILE_HORZ);
    Save(pFrame, outDir, QStringLiteral("main_frame_tile_largest"));
}

// Drags over the middle columns of the page's plot, from a fraction dFrom to
// dTo of its width, and over all of its rows, or over its rows from a
// fraction dTop to dBottom of its height.
void ZoomPlot(CGraphPage& page, double dFrom, double dTo, double dTop = -1, double dBottom = 2)
{
    const SChartLayout& layout = page.m_Layout;
    const auto at = [&layout](double dX, double dY) {
        return CPoint(layout.m_nPlotLeft + static_cast<int>(layout.m_nPlotWidth * dX),
                      layout.m_nPlotTop + static_cast<int>(layout.m_nPlotHeight * dY));
    };
    const auto zoom = ZoomRange(layout, at(dFrom, dTop), at(dTo, dBottom));
    if (zoom)
        page.SetZoom(*zoom);
}

// The sequence chart of nStart in a window of its own, saved whole as
// strName + "_whole", read off at step nRead ("_readout"), zoomed into dFrom
// to dTo of its width ("_zoomed") and on the logarithmic scale ("_log"),
// which stays on.
CGraphPage& RenderSequenceChart(CMainFrame* pFrame, const QDir& outDir, std::int64_t nStart, const QString& strName,
                                std::int64_t nRead, double dFrom, double dTo)
{
    auto* pSingle = OpenMaximized<CTessalineSingleView>(pFrame, ID_VIEW_SINGLE);
    pSingle->m_Data.Compute(nStart);
    pSingle->SelectTab(1);
    Save(pFrame, outDir, strName + QStringLiteral("_whole"));
    CGraphPage& page = pSingle->m_GraphPage;
    const SChartValue point = page.PointAt(nRead);
    const CPoint pt = CChartMapping(page.m_Layout).ToPixel(point.m_nX, point.m_nY);
    page.findChild<CChartReadout*>()->OnMouseMove(QPoint(pt.x + 3, pt.y + 2));
    Save(pFrame, outDir, strName + QStringLiteral("_readout"));
    page.findChild<CChartReadout*>()->OnLeave();
    ZoomPlot(page, dFrom, dTo);
    Save(pFrame, outDir, strName + QStringLiteral("_zoomed"));
    page.ResetZoom();
    page.SetLogScale(true);
    Save(pFrame, outDir, strName + QStringLiteral("_log"));
    return page;
}

// The charts read off and looked into: the sequence of 7 * 10^17 with its
// start value read off, zoomed into its start, on the logarithmic scale;
// the maxima of 1..1000 on the logarithmic scale, and zoomed.
void RenderChartViews(CMainFrame* pFrame, const QDir& outDir)
{
    CGraphPage& page
        = RenderSequenceChart(pFrame, outDir, 700000000000000000, QStringLiteral("chart_sequence"), 0, 0, 0.1);
    QApplication::processEvents();
    ZoomPlot(page, 0.2, 0.6);
    Save(pFrame, outDir, QStringLiteral("chart_sequence_log_zoomed"));
    page.SetLogScale(false);

    auto* pPaths = OpenMaximized<CTessalinePathView>(pFrame, ID_VIEW_MULTIPLE);
    pPaths->m_Data.Compute(1, 1000, nullptr);
    pPaths->SelectTab(1);
    CPathGraphPage& paths = pPaths->m_GraphPage;
    paths.SetGraphMode(CPathGraphPage::MAXIMUM_MODE);
    paths.SetLogScale(true);
    Save(pFrame, outDir, QStringLiteral("chart_paths_maximum_log"));
    ZoomPlot(paths, 0.5, 0.7);
    Save(pFrame, outDir, QStringLiteral("chart_paths_maximum_log_zoomed"));
    paths.SetLogScale(false);
    pPaths->m_Data.Compute(999999999999999000, 999999999999999999, nullptr);
    paths.SetGraphMode(CPathGraphPage::LENGTH_MODE);
    QApplication::processEvents();
    ZoomPlot(paths, 0.3, 0.35);
    Save(pFrame, outDir, QStringLiteral("chart_paths_length_zoomed_1e18"));
    // The picture menu takes what is shown, as PNG and as SVG.
    for (const char* pszSuffix : {"png", "svg"}) {
        const QString path = outDir.filePath(QStringLiteral("chart_paths_zoomed_picture.%1").arg(pszSuffix));
        if (paths.findChild<CChartPicture*>()->SavePicture(path))
            std::printf("%s\n", qPrintable(path));
    }
}

// The charts of the highest maxima 18-digit starts reach, 36 digits: the
// sequence of 891563131061253151 whole, read off at its maximum, zoomed into
// it and on the logarithmic scale; the maxima of the hundred start numbers
// around it, on both scales and zoomed.
void RenderWideCharts(CMainFrame* pFrame, const QDir& outDir)
{
    // 280493806694884058606277170574851524 at step 539
    constexpr std::int64_t MAX_STEP = 539;
    RenderSequenceChart(pFrame, outDir, 891563131061253151, QStringLiteral("chart_wide_sequence"), MAX_STEP, 0.25, 0.3)
        .SetLogScale(false);

    auto* pPaths = OpenMaximized<CTessalinePathView>(pFrame, ID_VIEW_MULTIPLE);
    pPaths->m_Data.Compute(891563131061253100, 891563131061253199, nullptr);
    pPaths->SelectTab(1);
    CPathGraphPage& paths = pPaths->m_GraphPage;
    paths.SetGraphMode(CPathGraphPage::MAXIMUM_MODE);
    Save(pFrame, outDir, QStringLiteral("chart_wide_paths_maximum"));
    paths.SetLogScale(true);
    Save(pFrame, outDir, QStringLiteral("chart_wide_paths_maximum_log"));
    paths.SetLogScale(false);
    QApplication::processEvents();
    // Around the record's maximum, 280493806694884058606277170574851524.
    ZoomPlot(paths, 0.45, 0.6, 0.4, 0.5);
    Save(pFrame, outDir, QStringLiteral("chart_wide_paths_maximum_zoomed"));
    paths.ResetZoom();
}

// Answers the range dialog that Start opens with first and last.
void AnswerRangeDialog(const QString& first, const QString& last)
{
    QTimer::singleShot(0, [first, last]() {
        auto* pDialog = qobject_cast<CDialog*>(QApplication::activeModalWidget());
        if (pDialog == nullptr)
            return;
        pDialog->SetDlgItemText(IDC_FIRST_EDIT, first);
        pDialog->SetDlgItemText(IDC_LAST_EDIT, last);
        pDialog->accept();
    });
}

// A record-search window after a search of 1..1000000 run to its end: the
// maximum list, then the length list.
void RenderSearchWindow(CMainFrame* pFrame, const QDir& outDir)
{
    auto* pView = OpenMaximized<CTessalineView>(pFrame, ID_VIEW_MAXIMA);
    AnswerRangeDialog(QStringLiteral("1"), QStringLiteral("1000000"));
    pView->OnStart();
    while (!pView->GetDlgItem(IDC_START)->isEnabled())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    Save(pFrame, outDir, QStringLiteral("maxima_maximum"));
    pView->GetDlgItemAs<CTabCtrl>(IDC_SEARCH_TAB)->TabBar()->setCurrentIndex(1);
    Save(pFrame, outDir, QStringLiteral("maxima_length"));
}

// A record-search window while it searches a range up to 10^18, the current
// number shown: the rate and time left under the elapsed time, after a few
// of their one-second updates. The search is stopped after the picture.
void RenderSearchingWindow(CMainFrame* pFrame, const QDir& outDir)
{
    auto* pView = OpenMaximized<CTessalineView>(pFrame, ID_VIEW_MAXIMA);
    AnswerRangeDialog(QStringLiteral("1"), QStringLiteral("999999999999999999"));
    pView->OnStart();
    pView->OnShowCurrentNumber();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3500)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    Save(pFrame, outDir, QStringLiteral("maxima_searching"));
    pView->OnStop();
    Save(pFrame, outDir, QStringLiteral("maxima_stopped"));
}

// Lets a box's credits roll for nTicks ticks of the scroller's timer, then
// pictures the box.
void SaveRolled(CAboutBox* pBox, int nTicks, const QDir& outDir, const QString& name)
{
    QApplication::processEvents();
    CCreditsScroller& credits = pBox->GetCredits();
    for (int i = 0; i < nTicks && credits.GetTimerId() != 0; ++i) {
        QTimerEvent tick(credits.GetTimerId());
        QApplication::sendEvent(&credits, &tick);
    }
    Save(pBox, outDir, name);
}

// The welcome box as it shows at start, and the About box of the Help menu.
void RenderAboutBoxes(CTessalineApp& app, const QDir& outDir)
{
    if (app.m_pWelcomeBox != nullptr)
        SaveRolled(app.m_pWelcomeBox, 100, outDir, QStringLiteral("welcome_box"));
    CAboutBox about;
    about.Create(nullptr);
    about.show();
    SaveRolled(&about, 420, outDir, QStringLiteral("about_box"));
}

// A dialog and the balloon of one of its edits as the screen shows them:
// the balloon is a window of its own, laid over the dialog's picture where
// it stands, on a dark ground where it reaches beyond the dialog.
void SaveWithBalloon(QWidget* pDialog, QWidget* pTip, const QDir& outDir, const QString& name)
{
    QApplication::processEvents();
    const QRect rcDialog(pDialog->mapToGlobal(QPoint(0, 0)), pDialog->size());
    const QRect rcAll = rcDialog.united(pTip->geometry());
    QImage image(rcAll.size(), QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    QPainter painter(&image);
    painter.drawPixmap(rcDialog.topLeft() - rcAll.topLeft(), pDialog->grab());
    painter.drawPixmap(pTip->geometry().topLeft() - rcAll.topLeft(), pTip->grab());
    painter.end();
    const QString path = outDir.filePath(name + QStringLiteral(".png"));
    if (image.save(path))
        std::printf("%s\n", qPrintable(path));
    else
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// Types a letter into edit nId of pDialog, which refuses it with its balloon.
QWidget* RefuseKey(CDialog* pDialog, int nId)
{
    auto* pEdit = pDialog->GetDlgItemAs<QLineEdit>(nId);
    pEdit->setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
    QApplication::sendEvent(pEdit, &key);
    return pEdit->findChild<QWidget*>(QStringLiteral("balloonTip"));
}

// The two number dialogs with 18 digits in every edit, the range dialog
// with the balloon of a refused key beside its first edit, and both dialogs
// with their balloons in place.
void RenderNumberDialogs(const QDir& outDir)
{
    CStartNumberDialog start;
    start.m_strStart = QStringLiteral("999999999999999999");
    QTimer::singleShot(0, [&start, &outDir]() {
        Save(&start, outDir, QStringLiteral("dialog_start_number"));
        if (QWidget* pTip = RefuseKey(&start, IDC_START_EDIT))
            SaveWithBalloon(&start, pTip, outDir, QStringLiteral("dialog_start_number_with_balloon"));
        start.reject();
    });
    start.DoModal();
    CRangeDialog range;
    range.m_strFirst = QStringLiteral("999999999999750000");
    range.m_strLast = QStringLiteral("999999999999999999");
    QTimer::singleShot(0, [&range, &outDir]() {
        QWidget* pTip = RefuseKey(&range, IDC_FIRST_EDIT);
        Save(&range, outDir, QStringLiteral("dialog_range"));
        if (pTip != nullptr) {
            Save(pTip, outDir, QStringLiteral("dialog_range_balloon"));
            SaveWithBalloon(&range, pTip, outDir, QStringLiteral("dialog_range_with_balloon"));
        }
        range.reject();
    });
    range.DoModal();
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir configDir;
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QDir outDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    QDir().mkpath(outDir.path());

    CTessalineApp app;
    if (!app.InitInstance({}))
        return 1;
    CMainFrame* pFrame = app.GetMainFrame();
    RenderAboutBoxes(app, outDir);
    Save(pFrame, outDir, QStringLiteral("main_frame_start"));
    pFrame->setGeometry(40, 40, 1100, 760);
    pFrame->SendCommand(ID_VIEW_MULTIPLE);
    pFrame->SendCommand(ID_VIEW_MAXIMA);
    pFrame->SendCommand(ID_WINDOW_CASCADE);
    Save(pFrame, outDir, QStringLiteral("main_frame_cascade"));

    pFrame->SendCommand(ID_WINDOW_TILE_HORZ);
    Save(pFrame, outDir, QStringLiteral("main_frame_tile"));

    pFrame->GetActiveChildFrame()->showMaximized();
    Save(pFrame, outDir, QStringLiteral("main_frame_maximized_child"));

    for (CChildFrame* pChild : pFrame->GetChildFrames())
        pChild->close();
    QApplication::processEvents();
    Save(pFrame, outDir, QStringLiteral("main_frame_empty"));

    RenderSingleWindow(pFrame, outDir);
    RenderPathWindow(pFrame, outDir);
    RenderSearchWindow(pFrame, outDir);
    RenderSearchingWindow(pFrame, outDir);
    RenderLargeValues(pFrame, outDir);
    RenderChartViews(pFrame, outDir);
    RenderWideCharts(pFrame, outDir);
    RenderNumberDialogs(outDir);

    app.ExitInstance();
    return 0;
}
