#pragma once

#include <cstdint>

// Where a long synchronous computation reports how far it has come: first
// the end of the scale once, then positions on it. Called on the
// computation's own thread, from inside the computation.
class IProgressReceiver {
public:
    virtual void SetProgressEnd(int64_t nEnd) = 0;
    virtual void SetProgressPos(int64_t nPos) = 0;

protected:
    ~IProgressReceiver() = default;
};
