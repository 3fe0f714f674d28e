/*
 * Maps 64-bit ranges and positions onto a QProgressBar by dividing them by m_nDivisor. SetRange64
 * picks the divisor and SetPos64 reuses it, so SetRange64 must come first.
 */
#include "views/maxima/ScaledProgressCtrl.h"

#include "views/common/ProgressBarRange.h"

#include <QProgressBar>

#include <algorithm>

void CScaledProgressCtrl::SetRange(int16_t nLower, int16_t nUpper)
{
    SetProgressBarRange(*m_pBar, nLower, nUpper);
}

void CScaledProgressCtrl::SetPos(int nPos)
{
    // The classic control clamps a position outside its range; Qt would
    // ignore it.
    m_pBar->setValue(std::clamp(nPos, m_pBar->minimum(), m_pBar->maximum()));
}

void CScaledProgressCtrl::SetRange64(int64_t nLower, int64_t nUpper)
{
    m_nDivisor = 1;
    // Doubles the divisor until the scaled upper bound drops below SCALE_LIMIT. For nUpper =
    // 3·2^30 the divisor becomes 4, giving an upper bound of 3·2^28.
    while (nUpper / m_nDivisor >= SCALE_LIMIT)
        m_nDivisor *= 2;
    SetProgressBarRange(*m_pBar, static_cast<int>(nLower / m_nDivisor), static_cast<int>(nUpper / m_nDivisor));
}

int64_t CScaledProgressCtrl::SetPos64(int64_t nPos)
{
    const int64_t nPrevious = m_pBar->value();
    SetPos(static_cast<int>(nPos / m_nDivisor));
    return nPrevious * m_nDivisor;
}
