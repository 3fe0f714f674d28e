/*
 * Offer keeps each position and reports it once the wait since the last report has passed; Finish
 * delivers a last position that never reached the receiver.
 */
#include "engine/ProgressThrottle.h"

#include <algorithm>

void CProgressThrottle::AnnounceEnd(int64_t nEnd)
{
    if (!m_pReceiver)
        return;
    m_pReceiver->SetProgressEnd(nEnd);
    m_LastReport = CClock::now();
}

void CProgressThrottle::Offer(int64_t nPos)
{
    if (!m_pReceiver)
        return;
    m_nOffered = nPos;
    // A repeat of the position last reported is not pending, so it never repaints the receiver.
    m_bPending = !m_bReported || nPos != m_nReported;
    if (!m_bPending)
        return;
    const CClock::time_point now = CClock::now();
    if (now - m_LastReport >= m_Wait)
        Report(nPos, now);
}

void CProgressThrottle::Finish()
{
    if (m_pReceiver && m_bPending)
        Report(m_nOffered, CClock::now());
}

void CProgressThrottle::Report(int64_t nPos, CClock::time_point now)
{
    m_pReceiver->SetProgressPos(nPos);
    m_LastReport = CClock::now();
    // The wait grows with the receiver's own time: a report taking 5 ms sets it to 100 ms, above
    // the 33 ms interval.
    m_Wait = std::max(m_Interval, (m_LastReport - now) * PROGRESS_RECEIVER_SHARE);
    m_nReported = nPos;
    m_bReported = true;
    m_bPending = false;
}
