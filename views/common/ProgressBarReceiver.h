// Shows a synchronous computation's progress on a plain progress bar.
#pragma once

#include "engine/ProgressReceiver.h"

#include <cstdint>

class QProgressBar;

// The bar appears with the announced end as its maximum, takes each position
// it is given (clamped to the scale) and is hidden when the receiver goes.
// The engine reports a few times a second at most, so nothing is filtered
// here.
class CProgressBarReceiver final : public IProgressReceiver {
public:
    explicit CProgressBarReceiver(QProgressBar& bar)
        : m_Bar(bar)
    {}
    CProgressBarReceiver(const CProgressBarReceiver&) = delete;
    CProgressBarReceiver& operator=(const CProgressBarReceiver&) = delete;
    ~CProgressBarReceiver();

    void SetProgressEnd(int64_t nEnd) override;
    void SetProgressPos(int64_t nPos) override;

private:
    QProgressBar& m_Bar;
    int64_t m_nMaximum = 0;  // the bar's maximum, as set by SetProgressEnd
};
