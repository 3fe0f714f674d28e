// Calls on the user-interface thread on behalf of a worker, and the main
// frame's Close item reached from a worker through the registered link.
#include "engine/AutoResetEvent.h"
#include "platform/threads/MainFrameLink.h"
#include "platform/threads/UiThreadCall.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Runs job on a worker and serves the user-interface thread until it ends.
void RunOnWorker(const std::function<void()>& job)
{
    std::future<void> finished = std::async(std::launch::async, job);
    while (finished.wait_for(1ms) != std::future_status::ready)
        QApplication::processEvents();
    finished.get();
}

TEST(UiThreadCall, WorkerCallRunsOnTheUserInterfaceThread)
{
    EXPECT_TRUE(IsUiThread());
    bool bWorkerIsUiThread = true;
    QThread* pRanOn = nullptr;
    RunOnWorker([&]() {
        bWorkerIsUiThread = IsUiThread();
        RunOnUiThread([&]() { pRanOn = QThread::currentThread(); });
    });
    EXPECT_FALSE(bWorkerIsUiThread);
    EXPECT_EQ(pRanOn, QApplication::instance()->thread());
}

// The wait serves the worker's requests, so a worker that asks for the
// user-interface thread before signalling still gets there, and runs no
// timer or posted call meanwhile.
TEST(UiThreadCall, WaitServesOnlyTheWorkersRequests)
{
    CAutoResetEvent done;
    int nServed = 0;
    bool bTimerRan = false;
    QTimer::singleShot(0, [&bTimerRan]() { bTimerRan = true; });
    std::thread worker([&]() {
        for (int i = 0; i < 3; ++i)
            RunOnUiThread([&nServed]() { ++nServed; });
        done.Set();
    });
    WaitServingUiThreadCalls(done);
    worker.join();
    EXPECT_EQ(nServed, 3);
    EXPECT_FALSE(bTimerRan);
    EXPECT_FALSE(done.TryWait()) << "the wait did not take the signal";
    QApplication::processEvents();
    EXPECT_TRUE(bTimerRan);
}

class CRecordingFrame : public CMainFrameLink {
public:
    void UpdateCloseItem(bool bRecount) override
    {
        m_pCalledOn = QThread::currentThread();
        m_bRecount = bRecount;
    }

    QThread* m_pCalledOn = nullptr;
    bool m_bRecount = false;
};

TEST(UiThreadCall, WorkerReachesTheRegisteredFrameOnTheUserInterfaceThread)
{
    CRecordingFrame frame;
    AfxSetMainFrameLink(&frame);
    RunOnWorker([]() { UpdateMainFrameCloseItem(true); });
    AfxSetMainFrameLink(nullptr);
    EXPECT_EQ(frame.m_pCalledOn, QApplication::instance()->thread());
    EXPECT_TRUE(frame.m_bRecount);

    RunOnWorker([]() { UpdateMainFrameCloseItem(false); });  // no frame: nothing to call
}

// Once the event loop has ended nothing serves a worker's call any more: the
// worker must not wait for ever. Runs in a child process, whose event loop
// may end; exit code 0: returned without running, 1: ran, 2: still waiting.
TEST(UiThreadCallDeathTest, WorkerGivesUpOnceTheEventLoopHasEnded)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QTimer::singleShot(0, QApplication::instance(), &QCoreApplication::quit);
            QApplication::exec();
            bool bRan = false;
            std::future<void> finished
                = std::async(std::launch::async, [&bRan]() { RunOnUiThread([&bRan]() { bRan = true; }); });
            if (finished.wait_for(5s) != std::future_status::ready)
                std::_Exit(2);
            finished.get();  // joins the worker, which has ended, before the process does
            std::exit(bRan ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
