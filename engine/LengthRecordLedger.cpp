/*
 * Keeps the length records of a scan's range as merged blocks arrive, and gives workers copies of
 * what is known. Publish runs each block's records through MergeBlockRecords against running
 * records counted from the range's first start, keeps the length records and moves the known
 * boundary. Snapshot and SieveBounds copy that state under the same mutex, while the maximum bound
 * sits in an atomic written by PublishMaximum.
 */
#include "engine/LengthRecordLedger.h"

#include <algorithm>

#include "engine/ResidueSieve.h"

namespace {
// Collects the length records a merge passes on.
class CLengthRecords : public IRecordScanSink {
public:
    explicit CLengthRecords(std::vector<CLengthDescentBounds::SRecord>& records)
        : m_Records(records)
    {}
    void OnRecord(const SFoundRecord& record) override
    {
        if (record.m_eKind == ERecordKind::Length)
            m_Records.push_back({record.m_nNumber, record.m_nLength});
    }
    void OnBlockDone(int64_t) override {}

private:
    std::vector<CLengthDescentBounds::SRecord>& m_Records;
};
}  // namespace

bool SLengthRecordsKnown::MustCompute(int64_t nEven) const
{
    const int64_t nHalf = nEven / 2;
    // Outside the header's conditions, or with k not yet covered by merged records, nothing is
    // known. Example: first start 10, n = 30 gives k = 15; with known-below 20 the search decides.
    if (nEven <= 4 || nEven - 1 < m_nRangeFirst || nHalf < m_nRangeFirst || nHalf >= m_nKnownBelow)
        return true;
    // m_Numbers is ascending, so a binary search tells whether k is a length record.
    return std::binary_search(m_Numbers.begin(), m_Numbers.end(), nHalf);
}

CLengthRecordLedger::CLengthRecordLedger(int64_t nRangeFirst, int64_t nSieveFirst)
    : m_nSieveFirst(nSieveFirst)
{
    m_Known.m_nRangeFirst = nRangeFirst;
    m_Known.m_nKnownBelow = nRangeFirst;
}

void CLengthRecordLedger::Publish(std::span<const SFoundRecord> blockRecords, int64_t nKnownBelow)
{
    std::lock_guard lock(m_Mutex);
    const std::size_t nBefore = m_LengthRecords.size();
    CLengthRecords sink(m_LengthRecords);
    // m_RangeRunning carries over between calls, so blocks must be published in merge order.
    MergeBlockRecords(blockRecords, m_RangeRunning, sink);
    for (std::size_t i = nBefore; i < m_LengthRecords.size(); ++i)
        m_Known.m_Numbers.push_back(m_LengthRecords[i].m_nNumber);
    m_Known.m_nKnownBelow = nKnownBelow;
    // Bounds are rebuilt only on new records when the sieve starts at the range's first start; a
    // new shared object leaves older copies held by workers intact.
    if (m_LengthRecords.size() != nBefore && m_nSieveFirst == m_Known.m_nRangeFirst)
        m_pLengthBounds = std::make_shared<const CLengthDescentBounds>(m_LengthRecords);
}

SLengthRecordsKnown CLengthRecordLedger::Snapshot() const
{
    std::lock_guard lock(m_Mutex);
    return m_Known;
}

void CLengthRecordLedger::PublishMaximum(const CWideNumber& max)
{
    m_nMaxBelow.store(UInt64Below(max), std::memory_order_relaxed);
}

SSieveBounds CLengthRecordLedger::SieveBounds() const
{
    if (m_nSieveFirst == SSieveBounds::NO_SIEVE)
        return SSieveBounds{};
    std::lock_guard lock(m_Mutex);
    return SSieveBounds{.m_nRangeFirst = m_nSieveFirst,
                        .m_nMaxBelow = m_nMaxBelow.load(std::memory_order_relaxed),
                        .m_pResidues = CResidueSieve::SearchIfBuilt(),
                        .m_pLengths = m_pLengthBounds};
}
