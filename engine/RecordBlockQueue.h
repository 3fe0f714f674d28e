#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/BlockRecords.h"
#include "engine/BlockSizer.h"
#include "engine/LengthRecordLedger.h"

// One block of a scan with its block-local records.
struct SRecordBlock {
    int64_t m_nFirst = 0;
    int64_t m_nCount = 0;
    std::vector<SFoundRecord> m_Records;
};

// Cuts nFirst .. nEnd - 1 into blocks and gives them back computed, in
// ascending order, to the one thread that takes them. Worker threads compute
// ahead, at most BLOCKS_PER_WORKER blocks each beyond the last one taken, so
// memory stays the same for any range; with no workers a block is computed
// when it is taken. Destruction lets each worker finish the block it has
// begun, begins no other, and joins them all.
class CRecordBlockQueue {
public:
    static constexpr int BLOCKS_PER_WORKER = 2;

    // The ledger (the range's length records as merged so far) lets a block
    // pass over even starts; it must outlive the queue.
    CRecordBlockQueue(int64_t nFirst, int64_t nEnd, int nWorkers, const CBlockSizer& sizer,
                      const CLengthRecordLedger& ledger);
    ~CRecordBlockQueue();
    CRecordBlockQueue(const CRecordBlockQueue&) = delete;
    CRecordBlockQueue& operator=(const CRecordBlockQueue&) = delete;

    // The next block in ascending order; only while some start numbers have
    // not been taken.
    SRecordBlock Take();

    // The worker threads of every queue that have not ended yet.
    static int RunningWorkers();

private:
    struct SSlot {
        SRecordBlock m_Block;
        bool m_bReady = false;
    };

    void StartWorkers(int nWorkers);
    void Work();
    bool MayIssue() const;
    SRecordBlock Issue();
    std::chrono::nanoseconds Compute(SRecordBlock& block) const;
    SRecordBlock TakeComputedHere();
    SRecordBlock TakeFromWorkers();

    const CLengthRecordLedger& m_Ledger;
    const int64_t m_nEnd;
    int64_t m_nNextStart;
    CBlockSizer m_Sizer;
    std::mutex m_Mutex;
    std::condition_variable m_SlotFreed;     // or the queue is closing
    std::condition_variable m_AwaitedReady;  // the block Take waits for
    std::vector<SSlot> m_Slots;              // block i lives in slot i % size
    uint64_t m_nIssued = 0;
    uint64_t m_nTaken = 0;
    bool m_bClosing = false;
    std::vector<std::thread> m_Workers;
};
