/*
 * Runs functions on the UI thread for other threads: a caller posts its request to a locked
 * mailbox, queues ServeUiThreadCalls, and blocks until that drain fulfils its promise.
 */
#include "platform/UiThreadCall.h"

#include <QCoreApplication>
#include <QThread>

#include <deque>
#include <future>
#include <mutex>

namespace {

struct SUiRequest {
    std::function<void()> fn;
    std::promise<void> done;
};

std::mutex g_mailboxMutex;
std::deque<SUiRequest*> g_mailbox;

} // namespace

bool IsUiThread()
{
    const QCoreApplication* pApp = QCoreApplication::instance();
    // With no application object every thread counts as the UI thread.
    return pApp == nullptr || QThread::currentThread() == pApp->thread();
}

void RunOnUiThread(const std::function<void()>& fn)
{
    if (IsUiThread()) {
        fn();
        return;
    }
    SUiRequest request{fn, {}};
    std::future<void> finished = request.done.get_future();
    {
        std::lock_guard lock(g_mailboxMutex);
        g_mailbox.push_back(&request);
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), &ServeUiThreadCalls, Qt::QueuedConnection);
    // The request lives on this stack frame, so waiting keeps it alive until the UI thread has set
    // its promise.
    finished.wait();
}

void ServeUiThreadCalls()
{
    for (;;) {
        SUiRequest* pRequest = nullptr;
        {
            std::lock_guard lock(g_mailboxMutex);
            if (g_mailbox.empty())
                return;
            pRequest = g_mailbox.front();
            g_mailbox.pop_front();
        }
        pRequest->fn();
        pRequest->done.set_value();
    }
}
