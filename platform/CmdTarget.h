// Command routing: a menu item or accelerator sends its command number to the
// active view first, then its document, the main frame, then the application.
// A target that handles a command also answers, before a menu opens, whether
// the item is enabled and whether it shows a check mark.
#pragma once

// The state of a command's menu item, filled by the target that handles it.
struct SCmdUI {
    bool bEnable = true;
    int nCheck = -1;            // -1: no check mark handling; 0 or 1 otherwise
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    // With pUpdate null: runs the command. With pUpdate set: fills the item's
    // state and runs nothing. Either way returns false when nId is not handled.
    virtual bool OnCmdMsg(int nId, SCmdUI* pUpdate) = 0;
};
