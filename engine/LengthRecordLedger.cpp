#include "engine/LengthRecordLedger.h"

#include <algorithm>

#include "engine/ResidueSieve.h"

namespace {
// Collects the numbers of the length records a merge passes on.
class CLengthNumbers : public IRecordScanSink {
public:
    explicit CLengthNumbers(std::vector<int64_t>& numbers)
        : m_Numbers(numbers)
    {}
    void OnRecord(const SFoundRecord& record) override
    {
        if (record.m_eKind == ERecordKind::Length)
            m_Numbers.push_back(record.m_nNumber);
    }
    void OnBlockDone(int64_t) override {}

private:
    std::vector<int64_t>& m_Numbers;
};
}  // namespace

bool SLengthRecordsKnown::MustCompute(int64_t nEven) const
{
    const int64_t nHalf = nEven / 2;
    if (nEven <= 4 || nEven - 1 < m_nRangeFirst || nHalf < m_nRangeFirst || nHalf >= m_nKnownBelow)
        return true;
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
    std::vector<int64_t> numbers;
    CLengthNumbers sink(numbers);
    std::lock_guard lock(m_Mutex);
    MergeBlockRecords(blockRecords, m_RangeRunning, sink);
    m_Known.m_Numbers.insert(m_Known.m_Numbers.end(), numbers.begin(), numbers.end());
    m_Known.m_nKnownBelow = nKnownBelow;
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
    return SSieveBounds{m_nSieveFirst, m_nMaxBelow.load(std::memory_order_relaxed), CResidueSieve::SearchIfBuilt()};
}
