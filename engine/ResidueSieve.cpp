#include "engine/ResidueSieve.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace {
// c and d of the residue b after nBits shortcut steps, packed as
// ((d * 32 + c) << nBits) + b, so that sorting groups equal (c, d) with
// their residues ascending. d < 3^nBits and c <= nBits < 32.
uint64_t ResidueKey(uint64_t nResidue, int nBits)
{
    uint64_t nValue = nResidue;
    uint64_t nOdd = 0;
    for (int i = 0; i < nBits; ++i) {
        if (nValue & 1) {
            nValue = (3 * nValue + 1) / 2;
            ++nOdd;
        } else {
            nValue /= 2;
        }
    }
    return ((nValue * 32 + nOdd) << nBits) + nResidue;
}

// Whether every start 2^k a + b, a >= 1, falls below itself within nBits
// shortcut steps, by the first step j with 3^(c_j) < 2^j (see the header).
bool Descends(uint64_t nResidue, int nBits)
{
    uint64_t nValue = nResidue;
    uint64_t nThrees = 1;  // 3^(c_j), below 2^j until the descent: at most 2^nBits
    for (int j = 1; j <= nBits; ++j) {
        if (nValue & 1) {
            nValue = (3 * nValue + 1) / 2;
            nThrees *= 3;
        } else {
            nValue /= 2;
        }
        const uint64_t nPower = uint64_t{1} << j;
        if (nThrees < nPower)
            return nValue < nResidue || nValue - nResidue < (uint64_t{1} << (nBits - j)) * (nPower - nThrees);
    }
    return false;
}

// 2 (3/2)^nBits rounded up.
uint64_t PeakGrowth(int nBits)
{
    uint64_t nThrees = 1;
    for (int i = 0; i < nBits; ++i)
        nThrees *= 3;
    return (2 * nThrees + (uint64_t{1} << nBits) - 1) >> nBits;
}
}  // namespace

CResidueSieve::CResidueSieve(int nBits)
    : m_nBits(nBits)
    , m_nModulus(int64_t{1} << nBits)
{
    if (nBits < 1 || nBits > MAX_BITS)
        throw std::invalid_argument("residue sieve bits out of range");
    std::vector<uint64_t> keys(static_cast<std::size_t>(m_nModulus));
    for (uint64_t b = 0; b < keys.size(); ++b)
        keys[b] = ResidueKey(b, nBits);
    std::sort(keys.begin(), keys.end());
    m_Distances.assign(static_cast<std::size_t>(m_nModulus / 2), 0);
    const uint64_t nResidueMask = static_cast<uint64_t>(m_nModulus - 1);
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const uint64_t nResidue = keys[i] & nResidueMask;
        if ((keys[i] >> nBits) == (keys[i - 1] >> nBits) && (nResidue & 1))
            m_Distances[nResidue >> 1] = static_cast<uint32_t>(nResidue - (keys[i - 1] & nResidueMask));
    }
    for (uint32_t b = 1; b < m_nModulus; b += 2) {
        const bool bDescends = Descends(b, nBits);
        if (m_Distances[b >> 1] == 0 || !bDescends) {
            m_Undecided.push_back(b);
            m_UndecidedJumps.push_back(ResidueKey(b, nBits) >> nBits);
            m_UndecidedDescends.push_back(bDescends ? 1 : 0);
            m_UndecidedMod9.push_back(static_cast<uint8_t>(b % 9));
        }
    }
    m_Powers.assign(1, 1);
    for (int c = 1; c <= nBits; ++c)
        m_Powers.push_back(3 * m_Powers.back());
    m_nJumpHighLimit = UINT64_MAX / m_Powers.back() - 1;
    m_nPeakGrowth = PeakGrowth(nBits);
}

bool CResidueSieve::DecidesDescents(int64_t nFirst, int64_t nEnd, int64_t nRangeFirst, uint64_t nMaxBelow) const
{
    return nFirst >= m_nModulus && nFirst - m_nModulus >= nRangeFirst && nFirst / 2 >= nRangeFirst
           && static_cast<uint64_t>(nEnd) < nMaxBelow / m_nPeakGrowth;
}

double CResidueSieve::SurvivingShare() const
{
    const auto nRuledOut = std::count_if(m_Distances.begin(), m_Distances.end(), [](uint32_t d) { return d != 0; });
    return 1.0 - static_cast<double>(nRuledOut) / static_cast<double>(m_Distances.size());
}

namespace {
// Builds the search's sieve on a thread of its own, or here when no thread
// can be made. The thread is not waited for at the end of the program (a
// short search would wait for it at its exit): builder and sieve are never
// destroyed, and the thread touches nothing else.
class CSearchSieveBuilder {
public:
    CSearchSieveBuilder()
    {
        try {
            std::thread([this] { Build(); }).detach();
        } catch (const std::system_error&) {
            Build();
        }
    }

    const CResidueSieve* IfBuilt() const { return m_bBuilt.load(std::memory_order_acquire) ? m_pSieve.get() : nullptr; }

    const CResidueSieve& Wait()
    {
        std::unique_lock lock(m_Mutex);
        m_Built.wait(lock, [this] { return m_bBuilt.load(); });
        return *m_pSieve;
    }

private:
    void Build()
    {
        auto pSieve = std::make_unique<CResidueSieve>(CResidueSieve::SEARCH_BITS);
        {
            std::lock_guard lock(m_Mutex);
            m_pSieve = std::move(pSieve);
            m_bBuilt.store(true, std::memory_order_release);
        }
        m_Built.notify_all();
    }

    std::mutex m_Mutex;
    std::condition_variable m_Built;
    std::unique_ptr<CResidueSieve> m_pSieve;
    std::atomic<bool> m_bBuilt = false;
};

CSearchSieveBuilder& SearchSieveBuilder()
{
    static CSearchSieveBuilder* const pBuilder = new CSearchSieveBuilder;
    return *pBuilder;
}
}  // namespace

const CResidueSieve* CResidueSieve::SearchIfBuilt()
{
    return SearchSieveBuilder().IfBuilt();
}

const CResidueSieve& CResidueSieve::Search()
{
    return SearchSieveBuilder().Wait();
}
