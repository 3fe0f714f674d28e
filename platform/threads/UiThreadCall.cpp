#include "platform/threads/UiThreadCall.h"

#include "engine/AutoResetEvent.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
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
// Notified when a request arrives, for a user-interface thread that waits
// serving the mailbox.
std::condition_variable g_mailboxArrival;

// Counts events posted by workers: the release and acquire that pair each
// event's building with its reading.
std::atomic<unsigned> g_nWorkerPosts{0};

// Set once the application's event loop has ended or the application is
// being destroyed: from then on nothing serves the mailbox.
std::atomic<bool> g_bUiThreadGone{false};

// The application's child that serves the mailbox when a worker's wake-up
// event reaches it.
class CMailboxServer : public QObject {
public:
    static constexpr QEvent::Type WAKE_UP = QEvent::User;

    using QObject::QObject;
    bool event(QEvent* pEvent) override
    {
        AcquirePostedEvents();  // before the event, which a worker built, is read
        if (pEvent->type() != WAKE_UP)
            return QObject::event(pEvent);
        ServeUiThreadCalls();
        return true;
    }
};

std::atomic<CMailboxServer*> g_pMailboxServer{nullptr};

void OnUiThreadGone()
{
    g_bUiThreadGone.store(true);
}

void WatchApplicationEnd()
{
    g_bUiThreadGone.store(false);
    QCoreApplication* pApp = QCoreApplication::instance();
    g_pMailboxServer.store(new CMailboxServer(pApp));
    QObject::connect(pApp, &QCoreApplication::aboutToQuit, pApp, &OnUiThreadGone);
    qAddPostRoutine(&OnUiThreadGone);
}

// Takes the request out of the mailbox if it is still waiting there; false
// when the user-interface thread has taken it already.
bool Withdraw(SUiRequest* pRequest)
{
    std::lock_guard lock(g_mailboxMutex);
    const auto it = std::find(g_mailbox.begin(), g_mailbox.end(), pRequest);
    if (it == g_mailbox.end())
        return false;
    g_mailbox.erase(it);
    return true;
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchApplicationEnd)

bool IsUiThread()
{
    const QCoreApplication* pApp = QCoreApplication::instance();
    return pApp != nullptr && QThread::currentThread() == pApp->thread();
}

void RunOnUiThread(const std::function<void()>& fn)
{
    if (IsUiThread()) {
        fn();
        return;
    }
    CMailboxServer* pServer = g_pMailboxServer.load();
    if (QCoreApplication::instance() == nullptr || pServer == nullptr || g_bUiThreadGone.load())
        return;
    SUiRequest request{fn, {}};
    std::future<void> finished = request.done.get_future();
    {
        std::lock_guard lock(g_mailboxMutex);
        g_mailbox.push_back(&request);
        g_mailboxArrival.notify_all();
    }
    PostEventFromWorker(pServer, new QEvent(CMailboxServer::WAKE_UP));
    using namespace std::chrono_literals;
    while (finished.wait_for(10ms) != std::future_status::ready) {
        // A request already taken is running: it ends on the user-interface
        // thread, so waiting for it is safe.
        if (g_bUiThreadGone.load() && Withdraw(&request))
            return;
    }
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

void WaitServingUiThreadCalls(CAutoResetEvent& event)
{
    using namespace std::chrono_literals;
    for (;;) {
        ServeUiThreadCalls();
        if (event.TryWait())
            return;
        // The event has no way to wake this wait, so it is looked at every
        // millisecond; a request wakes the wait at once.
        std::unique_lock lock(g_mailboxMutex);
        g_mailboxArrival.wait_for(lock, 1ms, [] { return !g_mailbox.empty(); });
    }
}

void PostEventFromWorker(QObject* pReceiver, QEvent* pEvent)
{
    g_nWorkerPosts.fetch_add(1, std::memory_order_release);
    QCoreApplication::postEvent(pReceiver, pEvent);
}

void AcquirePostedEvents()
{
    g_nWorkerPosts.load(std::memory_order_acquire);
}
