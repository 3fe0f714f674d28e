// What the views need of the main frame, without depending on the application
// layer: the main frame registers itself here when it is created.
#pragma once

class CMainFrameLink {
public:
    virtual ~CMainFrameLink() = default;
    // Recounts the running searches when bRecount is set, then enables or
    // grays the frame's Close item. Callable from any thread.
    virtual void UpdateCloseItem(bool bRecount) = 0;
};

// The registered main frame, or nullptr; safe to read from any thread.
CMainFrameLink* AfxGetMainFrameLink();
void AfxSetMainFrameLink(CMainFrameLink* pFrame);
