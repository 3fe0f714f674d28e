// What the views need of the main frame, without depending on the application
// layer: the main frame registers itself here when it is created and takes
// itself out when it is destroyed.
#pragma once

class CMainFrameLink {
public:
    virtual ~CMainFrameLink() = default;
    // Recounts the running searches when bRecount is set, then enables or
    // grays the frame's Close item. User-interface thread only.
    virtual void UpdateCloseItem(bool bRecount) = 0;
};

// The registered main frame, or nullptr. Register and unregister on the
// user-interface thread only.
CMainFrameLink* AfxGetMainFrameLink();
void AfxSetMainFrameLink(CMainFrameLink* pFrame);

// The registered main frame's UpdateCloseItem, from any thread: the call moves
// to the user-interface thread first and finds the frame there, so a worker
// never calls into a frame that is being destroyed. Nothing happens without a
// main frame.
void UpdateMainFrameCloseItem(bool bRecount);
