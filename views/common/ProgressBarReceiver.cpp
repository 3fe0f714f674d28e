/*
 * Forwards engine progress to a progress bar. The end sets the scale and shows the bar, each
 * position is clamped onto it, and destruction hides it.
 */
#include "views/common/ProgressBarReceiver.h"

#include "views/common/ProgressBarRange.h"

#include <QProgressBar>

#include <algorithm>
#include <climits>

CProgressBarReceiver::~CProgressBarReceiver()
{
    m_Bar.hide();
}

void CProgressBarReceiver::SetProgressEnd(int64_t nEnd)
{
    SetProgressBarRange(m_Bar, 0, static_cast<int>(std::clamp<int64_t>(nEnd, 0, INT_MAX)));
    // Read back from the bar, so an end of 0 is stored as 1.
    m_nMaximum = m_Bar.maximum();
    m_Bar.setValue(0);
    m_Bar.show();
}

void CProgressBarReceiver::SetProgressPos(int64_t nPos)
{
    m_Bar.setValue(static_cast<int>(std::clamp<int64_t>(nPos, 0, m_nMaximum)));
}
