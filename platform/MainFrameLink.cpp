/*
 * Holds the registered main frame in an atomic pointer for any thread.
 */
#include "platform/MainFrameLink.h"

#include <atomic>

namespace {
std::atomic<CMainFrameLink*> g_pMainFrame{nullptr};
}

CMainFrameLink* AfxGetMainFrameLink()
{
    return g_pMainFrame.load();
}

void AfxSetMainFrameLink(CMainFrameLink* pFrame)
{
    g_pMainFrame.store(pFrame);
}
