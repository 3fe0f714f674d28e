#include "engine/BlockSizer.h"

#include <algorithm>

CBlockSizer::CBlockSizer(int64_t nFixed, std::chrono::nanoseconds target)
    : m_bFixed(nFixed > 0)
    , m_Target(target)
    , m_nSize(nFixed > 0 ? nFixed : FIRST_SIZE)
{}

void CBlockSizer::Learn(int64_t nCount, std::chrono::nanoseconds elapsed)
{
    if (m_bFixed || nCount <= 0)
        return;
    // A clock too coarse to see the block reads as the shortest time.
    const int64_t nNanoseconds = std::max<int64_t>(elapsed.count(), 1);
    // In floating point: count times target may pass 64 bits for long targets.
    const double dIdeal = static_cast<double>(nCount) * static_cast<double>(m_Target.count()) / nNanoseconds;
    const int64_t nCeiling = std::min(MAX_SIZE, m_nSize + m_nSize / 2);
    m_nSize = static_cast<int64_t>(std::clamp(dIdeal, static_cast<double>(MIN_SIZE), static_cast<double>(nCeiling)));
}
