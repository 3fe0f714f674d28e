#include "engine/ProgressThrottle.h"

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
    m_bPending = !m_bReported || nPos != m_nReported;
    if (m_bPending && CClock::now() - m_LastReport >= m_Interval)
        Report(nPos);
}

void CProgressThrottle::Finish()
{
    if (m_pReceiver && m_bPending)
        Report(m_nOffered);
}

void CProgressThrottle::Report(int64_t nPos)
{
    m_pReceiver->SetProgressPos(nPos);
    m_LastReport = CClock::now();
    m_nReported = nPos;
    m_bReported = true;
    m_bPending = false;
}
