// Renders the program's windows to PNG files under the offscreen platform:
//   QT_QPA_PLATFORM=offscreen render_windows OUTDIR
// Settings go to a temporary folder, so the user's own are never touched.
#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/TessalineApp.h"
#include "platform/TabCtrl.h"
#include "res/resource.h"
#include "views/RangeDialog.h"
#include "views/StartNumberDialog.h"
#include "views/TessalinePathView.h"
#include "views/TessalineSingleView.h"
#include "views/TessalineView.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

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
    pView->ComputeSequence(27);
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
    pView->ComputeStatistics(1, 1000, nullptr);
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

// The two number dialogs with 18 digits in every edit, the range dialog
// with the balloon of a refused key under its first edit.
void RenderNumberDialogs(const QDir& outDir)
{
    CStartNumberDialog start;
    start.m_strStart = QStringLiteral("999999999999999999");
    QTimer::singleShot(0, [&start, &outDir]() {
        Save(&start, outDir, QStringLiteral("dialog_start_number"));
        start.reject();
    });
    start.DoModal();
    CRangeDialog range;
    range.m_strFirst = QStringLiteral("999999999999750000");
    range.m_strLast = QStringLiteral("999999999999999999");
    QTimer::singleShot(0, [&range, &outDir]() {
        auto* pEdit = range.GetDlgItemAs<QLineEdit>(IDC_FIRST_EDIT);
        pEdit->setFocus();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
        QApplication::sendEvent(pEdit, &key);
        Save(&range, outDir, QStringLiteral("dialog_range"));
        if (QWidget* pTip = pEdit->findChild<QWidget*>(QStringLiteral("balloonTip")))
            Save(pTip, outDir, QStringLiteral("dialog_range_balloon"));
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
    RenderNumberDialogs(outDir);

    app.ExitInstance();
    return 0;
}
