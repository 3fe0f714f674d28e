#pragma once

#include <chrono>
#include <cstdint>

// The size of a scan's next block: fixed, or learnt from how long blocks
// take, so that each takes about a target time whatever the start numbers
// cost. It shrinks at once when blocks grow slow, so a stop keeps being
// answered quickly, and grows by at most half each time, so one block that
// went fast by chance cannot make the next one far too long.
class CBlockSizer {
public:
    static constexpr int64_t FIRST_SIZE = 1024;
    static constexpr int64_t MIN_SIZE = 64;
    static constexpr int64_t MAX_SIZE = int64_t{1} << 24;

    // nFixed above 0 is the size of every block; otherwise it is learnt.
    CBlockSizer(int64_t nFixed, std::chrono::nanoseconds target);

    int64_t Next() const { return m_nSize; }
    // A block of nCount start numbers took elapsed on one thread.
    void Learn(int64_t nCount, std::chrono::nanoseconds elapsed);

private:
    const bool m_bFixed;
    const std::chrono::nanoseconds m_Target;
    int64_t m_nSize;
};
