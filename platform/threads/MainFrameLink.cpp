/*
 * Holds the registered main frame in one atomic pointer and forwards Close-item updates to it,
 * reading that pointer only on the user-interface thread.
 */
#include "platform/threads/MainFrameLink.h"

#include "platform/threads/UiThreadCall.h"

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

void UpdateMainFrameCloseItem(bool bRecount)
{
    RunOnUiThread([bRecount]() {
        if (CMainFrameLink* pFrame = AfxGetMainFrameLink())
            pFrame->UpdateCloseItem(bRecount);
    });
}
