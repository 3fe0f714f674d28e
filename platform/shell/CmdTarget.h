// Command routing: a menu item or accelerator sends its command number to the
// active view first, then its document, the main frame, then the application.
// A target that handles a command also answers, before a menu opens, whether
// the item is enabled and whether it shows a check mark.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

// The state of a command's menu item, filled by the target that handles it.
struct SCmdUI {
    bool bEnable = true;
    int nCheck = -1;  // -1: no check mark handling; 0 or 1 otherwise
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    // With pUpdate null: runs the command. With pUpdate set: fills the item's
    // state and runs nothing. Either way returns false when nId is not handled.
    virtual bool OnCmdMsg(int nId, SCmdUI* pUpdate) = 0;
};

// One row of a target's command table: the command, the member that runs it
// and the member that fills its item's state. Without an update member the
// item is simply enabled.
template <class TTarget>
struct SCmdEntry {
    int nId;
    void (TTarget::*pfnCommand)();
    void (TTarget::*pfnUpdate)(SCmdUI& ui) = nullptr;
};

// OnCmdMsg by a target's table: finds nId and runs or updates it on target.
template <class TTarget, std::size_t N>
bool DispatchCmdMsg(const SCmdEntry<TTarget> (&table)[N], TTarget& target, int nId, SCmdUI* pUpdate)
{
    const SCmdEntry<TTarget>* pEntry = std::ranges::find(table, nId, &SCmdEntry<TTarget>::nId);
    if (pEntry == std::end(table))
        return false;
    if (pUpdate == nullptr)
        (target.*pEntry->pfnCommand)();
    else if (pEntry->pfnUpdate != nullptr)
        (target.*pEntry->pfnUpdate)(*pUpdate);
    return true;
}
