// A progress receiver for the engine tests: keeps every call in order.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ProgressReceiver.h"

class CProgressLog : public IProgressReceiver {
public:
    void SetProgressEnd(int64_t nEnd) override { m_Ends.push_back(nEnd); }
    void SetProgressPos(int64_t nPos) override { m_Positions.push_back(nPos); }

    std::vector<int64_t> m_Ends;
    std::vector<int64_t> m_Positions;
};
