#include "engine/RecordBlockQueue.h"

#include <algorithm>
#include <atomic>

namespace {
std::atomic<int> g_nRunningWorkers = 0;
}  // namespace

CRecordBlockQueue::CRecordBlockQueue(int64_t nFirst, int64_t nEnd, int nWorkers, const CBlockSizer& sizer,
                                     const CLengthRecordLedger& ledger)
    : m_Ledger(ledger)
    , m_nEnd(nEnd)
    , m_nNextStart(nFirst)
    , m_Sizer(sizer)
    , m_Slots(static_cast<std::size_t>(std::max(nWorkers, 0) * BLOCKS_PER_WORKER))
{
    StartWorkers(nWorkers);
}

CRecordBlockQueue::~CRecordBlockQueue()
{
    {
        std::lock_guard lock(m_Mutex);
        m_bClosing = true;
    }
    m_SlotFreed.notify_all();
    for (std::thread& worker : m_Workers)
        worker.join();
}

int CRecordBlockQueue::RunningWorkers()
{
    return g_nRunningWorkers.load();
}

// A worker counts as running from before its thread is made until the last
// thing it does, so a count of 0 means every worker has ended. Workers that
// cannot be made are done without: the taker computes the blocks itself when
// none could be made.
void CRecordBlockQueue::StartWorkers(int nWorkers)
{
    m_Workers.reserve(static_cast<std::size_t>(std::max(nWorkers, 0)));
    for (int i = 0; i < nWorkers; ++i) {
        ++g_nRunningWorkers;
        try {
            m_Workers.emplace_back([this] {
                Work();
                --g_nRunningWorkers;
            });
        } catch (...) {  // no thread resources, or no memory for the thread's state
            --g_nRunningWorkers;
            break;
        }
    }
}

void CRecordBlockQueue::Work()
{
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_SlotFreed.wait(lock, [this] { return m_bClosing || m_nNextStart >= m_nEnd || MayIssue(); });
        if (m_bClosing || m_nNextStart >= m_nEnd)
            return;
        const uint64_t nIndex = m_nIssued;
        SRecordBlock block = Issue();
        lock.unlock();
        const std::chrono::nanoseconds elapsed = Compute(block);
        lock.lock();
        m_Sizer.Learn(block.m_nCount, elapsed);
        SSlot& slot = m_Slots[nIndex % m_Slots.size()];
        slot.m_Block = std::move(block);
        slot.m_bReady = true;
        if (nIndex == m_nTaken)
            m_AwaitedReady.notify_one();
    }
}

bool CRecordBlockQueue::MayIssue() const
{
    return m_nIssued < m_nTaken + m_Slots.size();
}

SRecordBlock CRecordBlockQueue::Issue()
{
    SRecordBlock block;
    block.m_nFirst = m_nNextStart;
    block.m_nCount = std::min(m_Sizer.Next(), m_nEnd - m_nNextStart);
    m_nNextStart += block.m_nCount;
    ++m_nIssued;
    return block;
}

std::chrono::nanoseconds CRecordBlockQueue::Compute(SRecordBlock& block) const
{
    const auto start = std::chrono::steady_clock::now();
    block.m_Records = FindBlockRecords(block.m_nFirst, block.m_nCount, m_Ledger.Snapshot(), m_Ledger.SieveBounds());
    return std::chrono::steady_clock::now() - start;
}

SRecordBlock CRecordBlockQueue::Take()
{
    return m_Workers.empty() ? TakeComputedHere() : TakeFromWorkers();
}

SRecordBlock CRecordBlockQueue::TakeComputedHere()
{
    SRecordBlock block = Issue();
    m_Sizer.Learn(block.m_nCount, Compute(block));
    ++m_nTaken;
    return block;
}

// Block m_nTaken is always within the workers' reach, so it comes.
SRecordBlock CRecordBlockQueue::TakeFromWorkers()
{
    std::unique_lock lock(m_Mutex);
    SSlot& slot = m_Slots[m_nTaken % m_Slots.size()];
    m_AwaitedReady.wait(lock, [&slot] { return slot.m_bReady; });
    SRecordBlock block = std::move(slot.m_Block);
    slot.m_bReady = false;
    ++m_nTaken;
    lock.unlock();
    m_SlotFreed.notify_one();
    return block;
}
