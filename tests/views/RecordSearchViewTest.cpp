// The record-search window as a user drives it: searches that run to the end,
// Stop at every stage, the current-number display, closing a window while it
// searches, two windows at once, and rapid Start and Stop.
#include "SearchWindow.h"

#include "engine/RecordScan.h"
#include "platform/shell/ProfileSettings.h"
#include "platform/threads/UiThreadCall.h"
#include "views/maxima/SearchRun.h"

#include <QHeaderView>
#include <QProgressBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace {

const QString HUGE_LAST = QStringLiteral("999999999999999999");

using CDefaultWindow = CSearchWindow<>;

TEST(RecordSearchView, SearchOfOneToTenListsTheRecordsAndEnds)
{
    CDefaultWindow window;
    window.Start(QStringLiteral("1"), QStringLiteral("10"));
    EXPECT_FALSE(window.IsEnabled(IDC_START));
    EXPECT_TRUE(window.IsEnabled(IDC_STOP));
    ASSERT_TRUE(window.WaitUntilIdle());
    EXPECT_FALSE(window.IsEnabled(IDC_STOP));
    EXPECT_EQ(window.Rows(IDC_MAXIMUM_LIST), QStringList({"1|1", "2|2", "3|16", "7|52"}));
    EXPECT_EQ(window.Rows(IDC_LENGTH_LIST), QStringList({"2|1", "3|7", "6|8", "7|16", "9|19"}));
    EXPECT_EQ(window.Text(IDC_RECORD_TEXT), QStringLiteral("Computing Time for 9"));
    EXPECT_TRUE(window.Text(IDC_ELAPSED_TEXT).endsWith(QStringLiteral("mSec.")));
    EXPECT_EQ(window.Text(IDC_FIRST_EDIT), QStringLiteral("1"));
    EXPECT_EQ(window.Text(IDC_LAST_EDIT), QStringLiteral("10"));
    EXPECT_EQ(window.Frame().windowTitle(), QStringLiteral("Sequences Maxima"));
}

// A new window's list titles show whole ("Max. Value", not "Max. Val").
TEST(RecordSearchView, NewWindowShowsWholeColumnTitles)
{
    CDefaultWindow window;
    for (int nId : {IDC_MAXIMUM_LIST, IDC_LENGTH_LIST}) {
        const QHeaderView* pHeader = window.List(nId).header();
        for (int i = 0; i < pHeader->count(); ++i)
            EXPECT_GE(pHeader->sectionSize(i), pHeader->sectionSizeHint(i)) << nId << " column " << i;
    }
}

// A search that ends shows its whole range done, on a small range too.
TEST(RecordSearchView, BarEndsFull)
{
    CDefaultWindow window;
    for (const char* pszLast : {"10", "3", "100000"}) {
        window.Start(QStringLiteral("0"), QString::fromLatin1(pszLast));
        ASSERT_TRUE(window.WaitUntilIdle());
        QApplication::processEvents();
        const auto* pBar = window.View().GetDlgItemAs<QProgressBar>(IDC_PROGRESS);
        EXPECT_EQ(pBar->value(), pBar->maximum()) << pszLast;
    }
}

// The dialog opens with 1 and 1000000, later with the texts of the last
// search as they were typed; the boxes show those texts, the search reads
// their numbers, and a zero first text searches from 1.
TEST(RecordSearchView, RangeTextsStayAsTyped)
{
    CDefaultWindow window;
    const struct {
        const char *pszFirst, *pszLast, *pszFirstRecord;
    } cases[] = {{"007", "8", "7|52"}, {"00", "3", "1|1"}, {"0", "2", "1|1"}};
    QString shownFirst, shownLast;
    QString expectedFirst = QStringLiteral("1"), expectedLast = QStringLiteral("1000000");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszFirst);
        window.Start(c.pszFirst, c.pszLast, &shownFirst, &shownLast);
        ASSERT_TRUE(window.WaitUntilIdle());
        EXPECT_EQ(shownFirst, expectedFirst);
        EXPECT_EQ(shownLast, expectedLast);
        EXPECT_EQ(window.Text(IDC_FIRST_EDIT), QString(c.pszFirst));
        EXPECT_EQ(window.Text(IDC_LAST_EDIT), QString(c.pszLast));
        ASSERT_FALSE(window.Rows(IDC_MAXIMUM_LIST).isEmpty());
        EXPECT_EQ(window.Rows(IDC_MAXIMUM_LIST).front(), QString(c.pszFirstRecord));
        expectedFirst = c.pszFirst;
        expectedLast = c.pszLast;
    }
}

// Records from seven digits on are grouped in the list and the record text;
// the current-number display shows the number plain, and ends by itself once
// the worker has finished.
TEST(RecordSearchView, GroupedRecordsAndAPlainCurrentNumber)
{
    CDefaultWindow window;
    EXPECT_FALSE(window.ShowCurrentNumberEnabled());
    window.Start(QStringLiteral("1234567"), QStringLiteral("1234568"));
    EXPECT_TRUE(window.ShowCurrentNumberEnabled());
    window.ShowCurrentNumber();
    EXPECT_TRUE(window.View().IsShowingCurrentNumber());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return window.Text(IDC_CURRENT_NUMBER) == "1234567"; }, SEARCH_WAIT_MS));
    ASSERT_TRUE(window.WaitForRows(IDC_MAXIMUM_LIST, 1));
    EXPECT_TRUE(window.Rows(IDC_MAXIMUM_LIST).front().startsWith(QStringLiteral("1.234567|")));
    EXPECT_EQ(window.Rows(IDC_LENGTH_LIST).front().section('|', 0, 0), QStringLiteral("1.234567"));
    EXPECT_EQ(window.Text(IDC_RECORD_TEXT), QStringLiteral("Computing Time for 1.234567"));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !window.View().IsShowingCurrentNumber(); }, SEARCH_WAIT_MS));
    EXPECT_EQ(window.Text(IDC_CURRENT_NUMBER), QStringLiteral(" "));
    EXPECT_TRUE(window.IsEnabled(IDC_START));
    EXPECT_FALSE(window.ShowCurrentNumberEnabled());
}

TEST(RecordSearchView, CurrentNumberDisplaySwitchesOnAndOff)
{
    CDefaultWindow window;
    window.Start(QStringLiteral("1"), HUGE_LAST);
    window.ShowCurrentNumber();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return window.Text(IDC_CURRENT_NUMBER).toLongLong() > 0; }, SEARCH_WAIT_MS));
    window.ShowCurrentNumber();
    EXPECT_FALSE(window.View().IsShowingCurrentNumber());
    EXPECT_EQ(window.Text(IDC_CURRENT_NUMBER), QStringLiteral(" "));
    window.Stop();
    EXPECT_TRUE(window.IsEnabled(IDC_START));
}

class CNoTimerView : public CTessalineView {
protected:
    int SetDisplayTimer() override { return 0; }
};

class CNoThreadRun : public CSearchRun {
protected:
    bool BeginSearchThread() override { return false; }
};
using CNoThreadView = CViewWithRun<CNoThreadRun>;

TEST(RecordSearchView, ATimerThatCannotBeMadeIsReported)
{
    CSearchWindow<CNoTimerView> window;
    CMessageBoxWatch boxes;
    window.Start(QStringLiteral("1"), HUGE_LAST);
    window.ShowCurrentNumber();
    EXPECT_EQ(boxes.Texts(), QStringList{QString::fromLatin1(CTessalineView::TIMER_FAILED_MESSAGE)});
    EXPECT_FALSE(window.View().IsShowingCurrentNumber());
    window.Stop();
}

// Without a worker the window stays idle, says so, and nothing waits: Stop
// stays disabled and the window closes at once.
TEST(RecordSearchView, AWorkerThatCannotBeMadeLeavesTheWindowIdle)
{
    CSearchWindow<CNoThreadView> window;
    CMessageBoxWatch boxes;
    window.Start(QStringLiteral("5"), QStringLiteral("50"));
    ASSERT_TRUE(boxes.WaitForCount(1));
    EXPECT_EQ(boxes.Texts().front(), QString::fromLatin1(CTessalineView::THREAD_FAILED_MESSAGE));
    EXPECT_TRUE(window.IsEnabled(IDC_START));
    EXPECT_FALSE(window.IsEnabled(IDC_STOP));
    EXPECT_TRUE(window.Text(IDC_FIRST_EDIT).isEmpty());
    QPointer<CNoThreadView> pView = window.ViewPointer();
    window.Frame().close();
    EXPECT_TRUE(QTest::qWaitFor([&]() { return pView.isNull(); }));
}

// Stop returns, enables Start and keeps what was listed, whenever it comes:
// before the worker has read its start, while records are still sent, and
// once records are posted, and in the pause after the range. A search after
// each runs in full.
TEST(RecordSearchView, StopAtEveryStageReturnsAndKeepsTheLists)
{
    const struct {
        const char* pszStage;
        const char* pszLast;
        int nRowsFirst;   // maximum records to wait for before Stop
        int nWaitMs = 0;  // and then this long
    } cases[] = {{"right after Start", "999999999999999999", 0},
                 {"while records are sent", "999999999999999999", 20},
                 {"once records are posted", "999999999999999999", 1, 1700},
                 {"in the end pause", "10", 4}};
    CDefaultWindow window;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszStage);
        window.Start(QStringLiteral("1"), c.pszLast);
        ASSERT_TRUE(window.WaitForRows(IDC_MAXIMUM_LIST, c.nRowsFirst));
        QTest::qWait(c.nWaitMs);
        ASSERT_TRUE(window.IsEnabled(IDC_STOP));
        const QStringList before = window.Rows(IDC_MAXIMUM_LIST);
        window.Stop();
        EXPECT_TRUE(window.IsEnabled(IDC_START));
        EXPECT_FALSE(window.IsEnabled(IDC_STOP));
        const QStringList after = window.Rows(IDC_MAXIMUM_LIST);
        EXPECT_EQ(after.mid(0, before.size()), before);
        QTest::qWait(50);
        EXPECT_EQ(window.Rows(IDC_MAXIMUM_LIST), after) << "a record arrived after Stop returned";

        window.Start(QStringLiteral("1"), QStringLiteral("10"));
        ASSERT_TRUE(window.WaitUntilIdle());
        EXPECT_EQ(window.Rows(IDC_LENGTH_LIST).size(), 5);
    }
}

TEST(RecordSearchView, ClosingASearchingWindowStopsItsSearch)
{
    CDefaultWindow window;
    window.Start(QStringLiteral("1"), HUGE_LAST);
    ASSERT_TRUE(window.WaitForRows(IDC_MAXIMUM_LIST, 10));
    QPointer<CTessalineView> pView = window.ViewPointer();
    AnswerNextMessageBox(QMessageBox::Discard);
    EXPECT_TRUE(window.Frame().close());
    EXPECT_FALSE(pView.isNull() || pView->IsSearchRunning());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return pView.isNull(); }, SEARCH_WAIT_MS));
}

TEST(RecordSearchView, TwoWindowsSearchAtOnce)
{
    QMdiArea area;
    area.resize(900, 650);
    CDefaultWindow first(&area);
    CDefaultWindow second(&area);
    first.Start(QStringLiteral("1"), HUGE_LAST);
    second.Start(QStringLiteral("1"), QStringLiteral("10"));
    ASSERT_TRUE(second.WaitUntilIdle());
    EXPECT_EQ(second.Rows(IDC_MAXIMUM_LIST), QStringList({"1|1", "2|2", "3|16", "7|52"}));
    EXPECT_TRUE(first.View().IsSearchRunning());
    ASSERT_TRUE(first.WaitForRows(IDC_MAXIMUM_LIST, 10));
    first.Stop();
    EXPECT_TRUE(first.IsEnabled(IDC_START));
}

// However fast the worker reports progress, one progress event at a time
// waits in the queue, and the bar ends on the newest number.
TEST(RecordSearchView, ProgressKeepsOneEventQueued)
{
    CSearchWindow<CViewWithRun<CSearchRun>> window;
    class CProgressCounter : public QObject {
    public:
        bool eventFilter(QObject*, QEvent* pEvent) override
        {
            m_nEvents += pEvent->type() == WM_SEARCH_PROGRESS ? 1 : 0;
            return false;
        }
        int m_nEvents = 0;
    } counter;
    window.Start(QStringLiteral("1"), QStringLiteral("300001"));
    window.View().Run().installEventFilter(&counter);
    // Serve only the worker's requests until the range is done, so every
    // progress report it posts meanwhile meets the one still queued.
    while (window.IsEnabled(IDC_STOP)) {
        ServeUiThreadCalls();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    QApplication::processEvents();
    EXPECT_LE(counter.m_nEvents, 1);
    const auto* pBar = window.View().GetDlgItemAs<QProgressBar>(IDC_PROGRESS);
    EXPECT_EQ(pBar->value(), pBar->maximum()) << "the end shows the whole range done";
    window.View().Run().removeEventFilter(&counter);
}

TEST(RecordSearchView, TabsShowOneListAtTheListRectangle)
{
    CDefaultWindow window;
    QTreeView& maximum = window.List(IDC_MAXIMUM_LIST);
    QTreeView& length = window.List(IDC_LENGTH_LIST);
    const QRect rcList = maximum.geometry();
    EXPECT_GT(rcList.width(), 100);
    EXPECT_EQ(length.size(), QSize(0, 0));
    auto* pTab = window.View().GetDlgItemAs<CTabCtrl>(IDC_SEARCH_TAB);
    ASSERT_EQ(pTab->GetItemCount(), 2);
    pTab->TabBar()->setCurrentIndex(1);
    EXPECT_EQ(length.geometry(), rcList);
    EXPECT_EQ(maximum.size(), QSize(0, 0));
    // The list grows with the window, right and down; the other stays hidden.
    window.Frame().resize(900, 660);
    QApplication::processEvents();
    EXPECT_EQ(length.geometry().topLeft(), rcList.topLeft());
    EXPECT_GT(length.geometry().height(), rcList.height());
    EXPECT_GT(length.geometry().width(), rcList.width());
    EXPECT_EQ(maximum.size(), QSize(0, 0));
}

TEST(RecordSearchView, ElapsedTextHasThreeForms)
{
    const struct {
        uint32_t nMs;
        const char* pszText;
    } cases[] = {
        {0, "0 Sec. 0 mSec."},
        {59999, "59 Sec. 999 mSec."},
        {60000, "1 Min. 0 Sec. 0 mSec."},
        {61500, "1 Min. 1 Sec. 500 mSec."},
        {3599999, "59 Min. 59 Sec. 999 mSec."},
        {3600000, "1 Hour 0 Min. 0 Sec."},
        {7199999, "1 Hour 59 Min. 59 Sec."},
        {7200000, "2 Hours 0 Min. 0 Sec."},
        {7261000, "2 Hours 1 Min. 1 Sec."},
        {4294967295u, "1193 Hours 2 Min. 47 Sec."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTessalineView::ElapsedText(c.nMs), QString(c.pszText)) << c.nMs;
}

// A worker that lingers between its end actions and its done signal: the
// engine's worker, with a pause once a finished range has returned.
class CLateDoneRun : public CSearchRun {
public:
    bool DoneSignalled() { return m_Search.m_DoneEvent.TryWait(); }

protected:
    bool BeginSearchThread() override
    {
        std::thread([pSearch = &m_Search]() {
            if (pSearch->m_StartEvent.Wait() && !pSearch->m_StopEvent.TryWait() && RunRecordSearch(*pSearch) == 1)
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            pSearch->m_DoneEvent.Set();
        }).detach();
        return true;
    }
};
using CLateDoneView = CViewWithRun<CLateDoneRun>;

// Start enabled again while the old worker has yet to signal done: the new
// search waits for that signal, so that Stop cannot take it for the new
// worker's and return while the new worker still runs.
TEST(RecordSearchView, StartRightAfterTheEndWaitsForTheOldWorker)
{
    CSearchWindow<CLateDoneView> window;
    window.Start(QStringLiteral("1"), QStringLiteral("10"));
    ASSERT_TRUE(window.WaitUntilIdle());
    window.Start(QStringLiteral("1"), HUGE_LAST);
    ASSERT_TRUE(window.WaitForRows(IDC_MAXIMUM_LIST, 5));
    QTest::qWait(300);  // the old worker's done signal has come by now
    window.Stop();
    const int64_t nStoppedAt = window.View().Run().CurrentNumber();
    QTest::qWait(100);
    EXPECT_EQ(window.View().Run().CurrentNumber(), nStoppedAt) << "the worker still runs after Stop";
    EXPECT_FALSE(window.View().Run().DoneSignalled()) << "Stop returned on an old worker's done signal";
}

// A search whose end pause is short, so that many searches end in a test.
class CQuickEndRun : public CSearchRun {
public:
    CQuickEndRun()
    {
        m_Search.m_fnPause = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(15)); };
    }
};
using CQuickEndView = CViewWithRun<CQuickEndRun>;

// Random Start and Stop, also Stop in the end pause and Start the moment a
// search has ended: the buttons never both enable, nothing hangs, and a
// search afterwards still runs in full.
TEST(RecordSearchView, RapidStartAndStopNeverSticks)
{
    CSearchWindow<CQuickEndView> window;
    std::mt19937 random(20240611);
    for (int nCycle = 0; nCycle < 150; ++nCycle) {
        SCOPED_TRACE(nCycle);
        const int nLast = std::uniform_int_distribution<int>(1, 1000)(random);
        window.Start(QStringLiteral("1"), QString::number(nLast));
        ASSERT_TRUE(window.IsEnabled(IDC_STOP));
        switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0:  // at once
            window.Stop();
            break;
        case 1:  // after a moment, maybe in the end pause
            QTest::qWait(std::uniform_int_distribution<int>(0, 20)(random));
            if (window.IsEnabled(IDC_STOP))
                window.Stop();
            break;
        default:  // to the end, then Start again right away
            ASSERT_TRUE(window.WaitUntilIdle());
            break;
        }
        ASSERT_TRUE(window.IsEnabled(IDC_START) != window.IsEnabled(IDC_STOP));
    }
    window.Start(QStringLiteral("1"), QStringLiteral("10"));
    ASSERT_TRUE(window.WaitUntilIdle());
    EXPECT_EQ(window.Rows(IDC_LENGTH_LIST), QStringList({"2|1", "3|7", "6|8", "7|16", "9|19"}));
}

// Each Start reads the thread count from the settings: none, 0 or a value
// that is no number searches on every core; one thread needs no workers.
TEST(RecordSearchView, SearchesOnTheThreadsTheSettingsName)
{
    const int nCores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int nAllCores = nCores > 1 ? nCores : 0;
    const struct {
        const char* pszSetting;  // null: not written yet
        int nWorkers;
    } cases[] = {{nullptr, nAllCores}, {"3", 3}, {"0", nAllCores}, {"1", 0}, {"-2", nAllCores}, {"many", nAllCores}};
    SetRegistryKey(QStringLiteral("Orvik_Software"), QStringLiteral("Tessaline"));
    CDefaultWindow window;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszSetting ? c.pszSetting : "none");
        if (c.pszSetting) {
            ASSERT_TRUE(WriteProfileString(QStringLiteral("Options"), QStringLiteral("SearchThreads"), c.pszSetting));
        }
        window.Start(QStringLiteral("1"), HUGE_LAST);
        ASSERT_TRUE(window.WaitForRows(IDC_MAXIMUM_LIST, 10));
        EXPECT_EQ(RunningRecordScanWorkers(), c.nWorkers);
        window.Stop();
        EXPECT_EQ(RunningRecordScanWorkers(), 0);
    }
}

}  // namespace
