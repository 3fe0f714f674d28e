// A record search run without a window: its records against a plain loop,
// in both hand-overs, its progress and end, Stop at the start and in the
// middle, a new Start over a running search, and a run destroyed while its
// worker is busy.
#include "engine/RecordScan.h"
#include "platform/threads/UiThreadCall.h"
#include "views/maxima/SearchRun.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Generous: the tests also run under the thread sanitizer on a loaded machine.
constexpr int RUN_WAIT_MS = 120000;
constexpr int64_t HUGE_LAST = 999999999999999999;

// The two hand-overs: records sent while the search is young, and posted
// once it is older than the send period.
enum class EHandOver { Sent, Posted };

// A run with no end pause, whose clock keeps every record in one hand-over.
class CTestRun : public CSearchRun {
public:
    explicit CTestRun(EHandOver handOver = EHandOver::Sent)
    {
        m_Search.m_fnPause = [](uint32_t) {};
        if (handOver == EHandOver::Sent)
            m_Search.m_fnTicks = []() { return uint32_t(0); };
        else  // each look at the clock a long send period after the one before
            m_Search.m_fnTicks = [nTicks = uint32_t(0)]() mutable { return nTicks += 10 * SEARCH_SEND_PERIOD_MS; };
    }
};

class CNoThreadRun : public CSearchRun {
protected:
    bool BeginSearchThread() override { return false; }
};

// What a run emitted. Records read "M number max" or "L number length", with
// the texts' group dots taken out.
struct SHeard {
    QStringList maximumRecords;
    QStringList lengthRecords;
    std::vector<int64_t> progress;
    int nFinished = 0;
    int nStopped = 0;
    qsizetype nRecordsAtFinish = -1;

    qsizetype RecordCount() const { return maximumRecords.size() + lengthRecords.size(); }
};

// Counts the record events that reach a run: the posted hand-over.
class CRecordEventCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        AcquirePostedEvents();  // the event may be one a worker built
        const int nType = pEvent->type();
        m_nEvents += nType == WM_SEARCH_MAX_RECORD || nType == WM_SEARCH_LENGTH_RECORD ? 1 : 0;
        return false;
    }
    int m_nEvents = 0;
};

QString Plain(const char* pszText)
{
    return QString::fromLatin1(pszText).remove('.');
}

void Listen(CSearchRun& run, SHeard& heard, QObject& context)
{
    QObject::connect(&run, &CSearchRun::RecordReported, &context, [&heard](int nMessage, const RecordReport& r) {
        if (nMessage == WM_SEARCH_MAX_RECORD)
            heard.maximumRecords << Plain(r.m_szNumber) + ' ' + Plain(r.m_szMaximum);
        else
            heard.lengthRecords << Plain(r.m_szNumber) + ' ' + QString::number(r.m_nLength);
    });
    QObject::connect(&run, &CSearchRun::ProgressReported, &context,
                     [&heard](int64_t nNumber) { heard.progress.push_back(nNumber); });
    QObject::connect(&run, &CSearchRun::Finished, &context, [&heard]() {
        ++heard.nFinished;
        heard.nRecordsAtFinish = heard.RecordCount();
    });
    QObject::connect(&run, &CSearchRun::Stopped, &context, [&heard]() { ++heard.nStopped; });
}

// The records of 1 .. nLast - 1 by walking every sequence.
void PlainLoopRecords(int64_t nLast, QStringList& maximumRecords, QStringList& lengthRecords)
{
    uint64_t nBestMaximum = 0;
    int nBestLength = 0;
    for (uint64_t nStart = 1; nStart < static_cast<uint64_t>(nLast); ++nStart) {
        uint64_t nValue = nStart, nMaximum = nStart;
        int nLength = 0;
        for (; nValue != 1; ++nLength) {
            nValue = nValue % 2 == 0 ? nValue / 2 : 3 * nValue + 1;
            nMaximum = std::max(nMaximum, nValue);
        }
        if (nMaximum > nBestMaximum) {
            nBestMaximum = nMaximum;
            maximumRecords << QString::number(nStart) + ' ' + QString::number(nMaximum);
        }
        if (nLength > nBestLength) {
            nBestLength = nLength;
            lengthRecords << QString::number(nStart) + ' ' + QString::number(nLength);
        }
    }
}

bool WaitFor(const std::function<bool()>& fnDone)
{
    return QTest::qWaitFor(fnDone, RUN_WAIT_MS);
}

const struct {
    const char* pszName;
    EHandOver handOver;
} HAND_OVERS[] = {{"sent", EHandOver::Sent}, {"posted", EHandOver::Posted}};

// Every record of the range arrives once, in order, before the end; the end
// shows the whole range done (a progress report still queued then shows it
// too); then the done signal comes.
TEST(SearchRun, RecordsOfARangeMatchAPlainLoop)
{
    constexpr int64_t LAST = 10000;
    QStringList expectedMaximum, expectedLength;
    PlainLoopRecords(LAST, expectedMaximum, expectedLength);
    for (const auto& c : HAND_OVERS) {
        SCOPED_TRACE(c.pszName);
        CTestRun run(c.handOver);
        SHeard heard;
        QObject context;
        Listen(run, heard, context);
        CRecordEventCounter posted;
        run.installEventFilter(&posted);
        ASSERT_TRUE(run.Start(1, LAST, 2));
        EXPECT_TRUE(run.IsRunning());
        ASSERT_TRUE(WaitFor([&]() { return heard.nFinished > 0; }));
        EXPECT_FALSE(run.IsRunning());
        EXPECT_EQ(heard.maximumRecords, expectedMaximum);
        EXPECT_EQ(heard.lengthRecords, expectedLength);
        EXPECT_EQ(heard.nRecordsAtFinish, heard.RecordCount()) << "a record came after the end";
        EXPECT_EQ(posted.m_nEvents, c.handOver == EHandOver::Posted ? heard.RecordCount() : 0);
        ASSERT_TRUE(WaitFor([&]() { return run.TakeDoneSignal(); }));
        EXPECT_FALSE(run.HasWorker());
        QCoreApplication::processEvents();
        ASSERT_FALSE(heard.progress.empty());
        EXPECT_TRUE(std::is_sorted(heard.progress.begin(), heard.progress.end()));
        EXPECT_EQ(heard.progress.back(), LAST);
        EXPECT_EQ(heard.nStopped, 0);
    }
}

// Stop before the worker has read its start and in the middle of a search,
// once records and progress have come: the run no longer runs, the worker
// and its helpers have ended, nothing is reported afterwards, and the next
// Start searches in full.
TEST(SearchRun, StopEndsTheSearchAndANewStartRunsInFull)
{
    const struct {
        const char* pszStage;
        int nRecordsFirst;
    } cases[] = {{"right after Start", 0}, {"while records come", 20}};
    QStringList expectedMaximum, expectedLength;
    PlainLoopRecords(100, expectedMaximum, expectedLength);
    for (const auto& handOver : HAND_OVERS) {
        CTestRun run(handOver.handOver);
        SHeard heard;
        QObject context;
        Listen(run, heard, context);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(handOver.pszName) + ", " + c.pszStage);
            heard = SHeard();
            ASSERT_TRUE(run.Start(1, HUGE_LAST, 2));
            ASSERT_TRUE(WaitFor([&]() {
                return heard.RecordCount() >= c.nRecordsFirst && (c.nRecordsFirst == 0 || !heard.progress.empty());
            }));
            run.Stop();
            EXPECT_FALSE(run.IsRunning());
            EXPECT_FALSE(run.HasWorker());
            EXPECT_EQ(RunningRecordScanWorkers(), 0);
            EXPECT_EQ(heard.nStopped, 1);
            EXPECT_EQ(heard.nFinished, 0);
            EXPECT_TRUE(std::is_sorted(heard.progress.begin(), heard.progress.end()));
            const qsizetype nRecords = heard.RecordCount();
            const size_t nProgress = heard.progress.size();
            const int64_t nCurrent = run.CurrentNumber();
            QTest::qWait(50);
            EXPECT_EQ(heard.RecordCount(), nRecords) << "a record came after Stop";
            EXPECT_EQ(heard.progress.size(), nProgress) << "progress came after Stop";
            EXPECT_EQ(run.CurrentNumber(), nCurrent) << "the worker still runs after Stop";

            heard = SHeard();
            ASSERT_TRUE(run.Start(1, 100, 2));
            ASSERT_TRUE(WaitFor([&]() { return heard.nFinished > 0; }));
            EXPECT_EQ(heard.maximumRecords, expectedMaximum);
            EXPECT_EQ(heard.lengthRecords, expectedLength);
        }
    }
}

// Start over a running search stops that one first; the new search reports
// only its own records.
TEST(SearchRun, StartDuringASearchStopsItFirst)
{
    CTestRun run;
    SHeard heard;
    QObject context;
    Listen(run, heard, context);
    ASSERT_TRUE(run.Start(1, HUGE_LAST, 2));
    ASSERT_TRUE(WaitFor([&]() { return heard.RecordCount() >= 20; }));
    ASSERT_TRUE(run.Start(1000, 1100, 2));
    EXPECT_EQ(heard.nStopped, 1);
    heard = SHeard();
    ASSERT_TRUE(WaitFor([&]() { return heard.nFinished > 0; }));
    ASSERT_FALSE(heard.maximumRecords.isEmpty());
    EXPECT_EQ(heard.maximumRecords.front().section(' ', 0, 0), QStringLiteral("1000"));
}

// A run going away while its worker reports (sent, or posted and still
// queued) stops the worker, frees what was queued and reports nothing more.
TEST(SearchRun, DestroyingABusyRunEndsItsWorker)
{
    for (const auto& c : HAND_OVERS) {
        SCOPED_TRACE(c.pszName);
        auto pRun = std::make_unique<CTestRun>(c.handOver);
        SHeard heard;
        QObject context;
        Listen(*pRun, heard, context);
        ASSERT_TRUE(pRun->Start(1, HUGE_LAST, 2));
        ASSERT_TRUE(WaitFor([&]() { return heard.RecordCount() >= 20; }));
        const qsizetype nRecords = heard.RecordCount();
        pRun.reset();
        EXPECT_EQ(heard.RecordCount(), nRecords);
        EXPECT_EQ(heard.nStopped, 0);
        EXPECT_EQ(RunningRecordScanWorkers(), 0);
    }
}

// Without a worker the run stays idle and Stop has nothing to wait for.
TEST(SearchRun, AWorkerThatCannotBeMadeLeavesTheRunIdle)
{
    CNoThreadRun run;
    SHeard heard;
    QObject context;
    Listen(run, heard, context);
    EXPECT_FALSE(run.Start(1, 100, 1));
    EXPECT_FALSE(run.IsRunning());
    EXPECT_FALSE(run.HasWorker());
    run.Stop();
    EXPECT_EQ(heard.nStopped, 1);
    EXPECT_EQ(heard.RecordCount(), 0);
}

}  // namespace
