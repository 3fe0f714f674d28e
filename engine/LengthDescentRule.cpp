#include "engine/LengthDescentRule.h"

CLengthDescentBounds::CLengthDescentBounds(std::span<const SRecord> records)
{
    if (records.empty())
        return;
    m_nFirst = static_cast<uint64_t>(records.front().m_nNumber);
    m_nLongest = records.back().m_nLength;
    // Beyond L - (first length) steps no record is longer than L - s but the
    // first start itself, and nothing in the range lies below it.
    m_Below.resize(static_cast<std::size_t>(m_nLongest - records.front().m_nLength + 1), m_nFirst);
    std::size_t nRecord = records.size() - 1;
    for (std::size_t s = 1; s < m_Below.size(); ++s) {
        // Records ascend in length, so the first one longer than L - s moves
        // back as s grows.
        const int64_t nShorter = m_nLongest - static_cast<int64_t>(s);
        while (nRecord > 0 && records[nRecord - 1].m_nLength > nShorter)
            --nRecord;
        m_Below[s] = static_cast<uint64_t>(records[nRecord].m_nNumber);
    }
}
