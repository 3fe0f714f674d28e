#include "cli/StopSignal.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<int> g_nStopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch a lock-free atomic");

void OnStopSignal(int nSignal)
{
    int nNone = 0;
    g_nStopSignal.compare_exchange_strong(nNone, nSignal);
}

}  // namespace

void InstallStopHandlers()
{
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the second signal finds the default action again.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A closed terminal is a stop like any other.
    sigaction(SIGHUP, &action, nullptr);
    // A reader that went away makes the next write fail, which stops the
    // search with a save instead of ending the program unsaved.
    std::signal(SIGPIPE, SIG_IGN);
}

int StopSignal()
{
    return g_nStopSignal.load();
}
