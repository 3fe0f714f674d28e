// Speed of the multiple sequences window over the full range 1..250001: the
// computation with the Raw Data list, the computation and the frequency
// tables with and without the page's progress bar, each list mode, the
// column sorts and the paths chart, measured on the offscreen platform.

#include <benchmark/benchmark.h>

#include "platform/drawing/DrawContext.h"
#include "views/common/ListExport.h"
#include "views/paths/PathGraphPage.h"
#include "views/paths/PathListModel.h"
#include "views/common/ProgressBarReceiver.h"
#include "views/paths/TessalinePathView.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTemporaryDir>
#include <QProgressBar>
#include <QTreeView>

#include <memory>

namespace {
constexpr int64_t FULL_FIRST = 1;
constexpr int64_t FULL_LAST = 250001;

// One multiple sequences window in a child frame, shown offscreen, with the
// full range computed.
class CBenchWindow {
public:
    CBenchWindow()
    {
        m_Area.resize(1000, 700);
        m_pView = new CTessalinePathView;
        QMdiSubWindow* pFrame = m_Area.addSubWindow(m_pView);
        pFrame->resize(900, 620);
        m_Area.show();
        pFrame->show();
        m_pView->InitialUpdate();
        m_pView->m_Data.Compute(FULL_FIRST, FULL_LAST, nullptr);
        QApplication::processEvents();
    }

    CTessalinePathView& View() { return *m_pView; }
    CPathDataPage& DataPage() { return m_pView->m_DataPage; }

    // The list as the user sees it: laid out and painted.
    void ShowList()
    {
        DataPage().m_List->viewport()->repaint();
        QApplication::processEvents();
    }

private:
    QMdiArea m_Area;
    CTessalinePathView* m_pView;
};

CBenchWindow& Window()
{
    static CBenchWindow window;
    return window;
}

void BM_ComputeAndListRawData(benchmark::State& state)
{
    CBenchWindow& window = Window();
    for (auto _ : state) {
        window.View().m_Data.Compute(FULL_FIRST, FULL_LAST, nullptr);
        window.DataPage().SetListMode(CPathListModel::RAW_DATA);
        window.ShowList();
    }
}
BENCHMARK(BM_ComputeAndListRawData)->Unit(benchmark::kMillisecond);

// Passes reports on to the page's bar, and counts them. Made for each
// computation, as the page makes its receiver: the bar is shown with the
// announced end and hidden when the receiver goes.
class CCountingBarReceiver final : public IProgressReceiver {
public:
    CCountingBarReceiver(QProgressBar& bar, int64_t& nReports)
        : m_Bar(bar)
        , m_nReports(nReports)
    {}
    void SetProgressEnd(int64_t nEnd) override { m_Bar.SetProgressEnd(nEnd); }
    void SetProgressPos(int64_t nPos) override
    {
        m_Bar.SetProgressPos(nPos);
        ++m_nReports;
    }

private:
    CProgressBarReceiver m_Bar;
    int64_t& m_nReports;
};

void CountReports(benchmark::State& state, int64_t nReports)
{
    state.counters["reports"] = benchmark::Counter(static_cast<double>(nReports), benchmark::Counter::kAvgIterations);
}

// The computation alone: arg 0 without a receiver, 1 with the page's
// progress bar as the page shows it, 2 with the bar set after every start
// number as the window did before progress was throttled (a computation
// without a receiver, then one position per entry).
void BM_ComputeProgress(benchmark::State& state)
{
    CBenchWindow& window = Window();
    int64_t nReports = 0;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            window.View().m_Data.Compute(FULL_FIRST, FULL_LAST, nullptr);
            continue;
        }
        CCountingBarReceiver progress(*window.DataPage().m_Progress, nReports);
        const bool bPerEntry = state.range(0) == 2;
        window.View().m_Data.Compute(FULL_FIRST, FULL_LAST, bPerEntry ? nullptr : &progress);
        if (bPerEntry) {
            progress.SetProgressEnd(FULL_LAST - FULL_FIRST);
            for (int64_t nPos = 1; nPos <= FULL_LAST - FULL_FIRST + 1; ++nPos)
                progress.SetProgressPos(nPos);
        }
    }
    CountReports(state, nReports);
}
BENCHMARK(BM_ComputeProgress)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A frequency table of the full range (arg 0 lengths, 1 maxima), without a
// receiver (arg 1: 0) and with the page's progress bar (1).
void BM_FrequencyTableProgress(benchmark::State& state)
{
    CBenchWindow& window = Window();
    const CPathStatistics& statistics = window.View().m_Data.m_Record;
    const bool bMaxima = state.range(0) == 1;
    int64_t nReports = 0;
    for (auto _ : state) {
        CCountingBarReceiver progress(*window.DataPage().m_Progress, nReports);
        IProgressReceiver* pProgress = state.range(1) ? &progress : nullptr;
        if (bMaxima)
            benchmark::DoNotOptimize(statistics.MaximumFrequencies(pProgress));
        else
            benchmark::DoNotOptimize(statistics.LengthFrequencies(pProgress));
    }
    CountReports(state, nReports);
}
BENCHMARK(BM_FrequencyTableProgress)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// A list mode filled (frequency table built, model reset, columns sized) and
// painted.
void BM_ListMode(benchmark::State& state)
{
    CBenchWindow& window = Window();
    const int nMode = static_cast<int>(state.range(0));
    for (auto _ : state) {
        window.DataPage().SetListMode(nMode);
        window.ShowList();
    }
    state.counters["rows"] = window.DataPage().m_List->model()->rowCount();
}
BENCHMARK(BM_ListMode)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The text of every cell of the Raw Data list, as a full scroll would ask.
void BM_RawDataAllCells(benchmark::State& state)
{
    CBenchWindow& window = Window();
    window.DataPage().SetListMode(CPathListModel::RAW_DATA);
    const QAbstractItemModel* pModel = window.DataPage().m_List->model();
    for (auto _ : state) {
        for (int nRow = 0; nRow < pModel->rowCount(); ++nRow)
            for (int nColumn = 0; nColumn < pModel->columnCount(); ++nColumn)
                benchmark::DoNotOptimize(pModel->index(nRow, nColumn).data());
    }
}
BENCHMARK(BM_RawDataAllCells)->Unit(benchmark::kMillisecond);

// A header click on the Raw Data list: keys, stable sort of 250001 rows,
// the new order painted.
void BM_SortRawData(benchmark::State& state)
{
    CBenchWindow& window = Window();
    window.DataPage().SetListMode(CPathListModel::RAW_DATA);
    const int nColumn = static_cast<int>(state.range(0));
    QHeaderView* pHeader = window.DataPage().m_List->header();
    for (auto _ : state) {
        emit pHeader->sectionClicked(nColumn);
        window.ShowList();
    }
}
BENCHMARK(BM_SortRawData)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// "Export as CSV..." of the 250001 Raw Data rows, without the dialog: the
// text of every row, ungrouped and quoted, written to a file whole.
void BM_ExportRawDataCsv(benchmark::State& state)
{
    CBenchWindow& window = Window();
    window.DataPage().SetListMode(CPathListModel::RAW_DATA);
    CListExport* pExport = window.DataPage().m_List->findChild<CListExport*>();
    QTemporaryDir folder;
    const QString strPath = folder.filePath(QStringLiteral("raw.csv"));
    for (auto _ : state)
        benchmark::DoNotOptimize(pExport->ExportCsv(strPath));
}
BENCHMARK(BM_ExportRawDataCsv)->Unit(benchmark::kMillisecond);

// The paths chart of 250000 segments drawn into a picture, through the
// chart's off-screen pass, as a paint of the page does.
void BM_PathsGraphPaint(benchmark::State& state)
{
    CBenchWindow& window = Window();
    CPathGraphPage& page = window.View().m_GraphPage;
    page.SetGraphMode(static_cast<CPathGraphPage::EGraphMode>(state.range(0)));
    QImage image(page.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        CDrawContext dc(painter, page.ChartRect());
        page.OnPaint(dc);
    }
    page.SetGraphMode(CPathGraphPage::LENGTH_MODE);
}
BENCHMARK(BM_PathsGraphPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
