#include "cli/MpiRecordSearch.h"

#include <mpi.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <map>
#include <thread>
#include <vector>

#include "cli/RecordSearchSession.h"
#include "cli/StopSignal.h"
#include "engine/RecordScan.h"

namespace {

constexpr int COORDINATOR = 0;
constexpr int TAG_RESULT = 1;  // worker to rank 0: an item's records, and a request for the next
constexpr int TAG_WORK = 2;    // rank 0 to worker: the next item; a count of 0 says stop

// An item: its first start and count, the first start of this run (every
// start from there is merged before the item, so the worker's sieve may
// compare with it) and the three limbs of rank 0's running maximum record
// when it was handed out (a lower bound of the one it is merged with).
constexpr int ITEM_SIZE = 6;

// An item is a few dozen blocks per rank over the range, at least one
// block and at most 2^26 numbers: small enough to spread the work evenly
// and to lose little when a rank dies, large enough that rank 0 only merges
// a few results a second.
constexpr int64_t ITEMS_PER_RANK = 64;
constexpr int64_t MAX_ITEM = int64_t{1} << 26;

// A message: item first, item count, record count, then six numbers per
// record (kind, number, the three limbs of the maximum, length).
constexpr int HEADER_SIZE = 3;
constexpr int RECORD_SIZE = 6;

class CCollectingSink final : public IRecordScanSink {
public:
    void OnRecord(const SFoundRecord& record) override { m_Records.push_back(record); }
    void OnBlockDone(int64_t) override {}
    std::vector<SFoundRecord> m_Records;
};

std::vector<int64_t> EncodeResult(int64_t nFirst, int64_t nCount, const std::vector<SFoundRecord>& records)
{
    std::vector<int64_t> message{nFirst, nCount, static_cast<int64_t>(records.size())};
    for (const SFoundRecord& record : records)
        message.insert(message.end(), {record.m_eKind == ERecordKind::Maximum ? 0 : 1, record.m_nNumber,
                                       record.m_Max.m_Low, record.m_Max.m_Mid, record.m_Max.m_High, record.m_nLength});
    return message;
}

struct SItemResult {
    int64_t m_nFirst = 0;
    int64_t m_nCount = 0;
    std::vector<SFoundRecord> m_Records;
};

bool DecodeResult(const std::vector<int64_t>& message, SItemResult& result)
{
    if (message.size() < HEADER_SIZE
        || message.size() != HEADER_SIZE + RECORD_SIZE * static_cast<std::size_t>(std::max<int64_t>(message[2], 0)))
        return false;
    result.m_nFirst = message[0];
    result.m_nCount = message[1];
    for (std::size_t i = HEADER_SIZE; i < message.size(); i += RECORD_SIZE) {
        SFoundRecord record;
        record.m_eKind = message[i] == 0 ? ERecordKind::Maximum : ERecordKind::Length;
        record.m_nNumber = message[i + 1];
        record.m_Max = CWideNumber{message[i + 2], message[i + 3], message[i + 4]};
        record.m_nLength = message[i + 5];
        result.m_Records.push_back(record);
    }
    return true;
}

// The local records of an item: a scan from zero records but the maximum
// rank 0 had, which gives every start that beats all earlier starts of the
// item and can still be a record of the whole range.
std::vector<SFoundRecord> FindItemRecords(const int64_t (&item)[ITEM_SIZE], int nThreads)
{
    CCollectingSink sink;
    SRecordScanJob job;
    job.m_nFirst = item[0];
    job.m_nEnd = item[0] + item[1];
    job.m_nThreads = nThreads;
    job.m_nSieveFirst = item[2];
    job.m_Records.m_Max = CWideNumber{item[3], item[4], item[5]};
    ScanRecords(job, sink);
    return std::move(sink.m_Records);
}

using CClock = std::chrono::steady_clock;

// An item is overdue, and goes to another rank as well, when it has taken
// this many times what its size takes at the ranks' measured speed, and at
// least OVERDUE_MIN: a rank may be slowed for a moment, not for that long.
constexpr double OVERDUE_FACTOR = 8;
constexpr std::chrono::seconds OVERDUE_MIN{3};

// An item handed out and not yet answered, with the ranks it went to.
struct SOpenItem {
    int64_t m_nCount = 0;
    CClock::time_point m_HandedOut;  // when it went to the last of m_Ranks
    std::vector<int> m_Ranks;
};

// Rank 0's side: items out, results in, merged in order. A rank that asks
// for work when none is left waits; it gets an item another rank is overdue
// with, or the word to stop once everything is merged. The first answer to
// an item counts; a late one is dropped (it holds the same records).
class CCoordinator {
public:
    CCoordinator(CRecordSearchSession& session, int nRanks)
        : m_Session(session)
        , m_Running(session.Running())
        , m_nRunFirst(session.Next())
        , m_nHandOut(session.Next())
        , m_nMerged(session.Next())
        , m_HandedAt(static_cast<std::size_t>(nRanks))
    {
        const int64_t nPerItem = (session.End() - session.Next()) / (ITEMS_PER_RANK * (nRanks - 1));
        m_nItem = std::clamp(nPerItem, RECORD_SCAN_BLOCK, MAX_ITEM);
    }

    SCoordination Run()
    {
        SCoordination result;
        while (m_nMerged < m_Session.End()) {
            if (StopSignal() != 0 || m_Session.OutputFailed())
                break;
            if (!Step()) {
                result.m_szWhy = "a process of the run failed or ended";
                break;
            }
        }
        result.m_nNext = m_nMerged;
        if (result.m_szWhy.empty() && m_nMerged == m_Session.End())
            result.m_bRanksLeftBehind = !StopTheRanks();
        return result;
    }

private:
    static constexpr int64_t NOT_BUSY = -1;

    // One message taken, or a short sleep; then every waiting rank served.
    bool Step()
    {
        int nFlag = 0;
        MPI_Status status;
        if (MPI_Iprobe(MPI_ANY_SOURCE, TAG_RESULT, MPI_COMM_WORLD, &nFlag, &status) != MPI_SUCCESS)
            return false;
        if (nFlag == 0) {
            // Waiting in a blocking receive would spin a core the ranks
            // beside it need.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else if (!TakeResult(status)) {
            return false;
        }
        return ServeWaitingRanks();
    }

    bool TakeResult(const MPI_Status& status)
    {
        int nSize = 0;
        if (MPI_Get_count(&status, MPI_INT64_T, &nSize) != MPI_SUCCESS || nSize < 0)
            return false;
        std::vector<int64_t> message(static_cast<std::size_t>(nSize));
        if (MPI_Recv(message.data(), nSize, MPI_INT64_T, status.MPI_SOURCE, TAG_RESULT, MPI_COMM_WORLD,
                     MPI_STATUS_IGNORE)
            != MPI_SUCCESS)
            return false;
        SItemResult result;
        if (!DecodeResult(message, result))
            return false;
        const int nRank = status.MPI_SOURCE;
        m_Waiting.push_back(nRank);
        const auto open = m_Open.find(result.m_nFirst);
        if (result.m_nCount == 0 || open == m_Open.end())
            return true;  // a first request, or a late answer to an item already in
        MeasureSpeed(result.m_nCount, CClock::now() - m_HandedAt[static_cast<std::size_t>(nRank)]);
        m_Open.erase(open);
        m_Pending.emplace(result.m_nFirst, std::move(result));
        MergeReadyItems();
        return true;
    }

    void MeasureSpeed(int64_t nCount, CClock::duration taken)
    {
        m_dSeconds += std::chrono::duration<double>(taken).count();
        m_dNumbers += static_cast<double>(nCount);
    }

    // Items come back in any order; they are merged in ascending order only.
    void MergeReadyItems()
    {
        for (auto it = m_Pending.find(m_nMerged); it != m_Pending.end(); it = m_Pending.find(m_nMerged)) {
            MergeBlockRecords(it->second.m_Records, m_Running, m_Session);
            m_nMerged += it->second.m_nCount;
            m_Pending.erase(it);
            m_Session.OnBlockDone(m_nMerged);
        }
    }

    bool ServeWaitingRanks()
    {
        while (!m_Waiting.empty()) {
            // An overdue item holds back the merge and the checkpoint: it goes first.
            int64_t nFirst = OverdueItemFor(m_Waiting.front());
            if (nFirst == NOT_BUSY && m_nHandOut < m_Session.End())
                nFirst = NextNewItem();
            if (nFirst == NOT_BUSY)
                return true;
            const int nRank = m_Waiting.front();
            m_Waiting.erase(m_Waiting.begin());
            if (!HandOut(nRank, nFirst))
                return false;
        }
        return true;
    }

    int64_t NextNewItem()
    {
        const int64_t nFirst = m_nHandOut;
        m_Open[nFirst].m_nCount = std::min(m_nItem, m_Session.End() - nFirst);
        m_nHandOut += m_Open[nFirst].m_nCount;
        return nFirst;
    }

    // The lowest overdue item (it holds back the merge) that nRank does not
    // hold already; NOT_BUSY when there is none.
    int64_t OverdueItemFor(int nRank) const
    {
        if (m_dNumbers == 0)
            return NOT_BUSY;  // no speed measured yet: nothing can be overdue
        const CClock::time_point now = CClock::now();
        for (const auto& [nFirst, item] : m_Open) {
            if (now >= item.m_HandedOut + DueAfter(item.m_nCount)
                && std::find(item.m_Ranks.begin(), item.m_Ranks.end(), nRank) == item.m_Ranks.end())
                return nFirst;
        }
        return NOT_BUSY;
    }

    bool HandOut(int nRank, int64_t nFirst)
    {
        SOpenItem& item = m_Open[nFirst];
        if (!item.m_Ranks.empty())
            ReportOverdue(item, nFirst, nRank);
        const CClock::time_point now = CClock::now();
        item.m_Ranks.push_back(nRank);
        item.m_HandedOut = now;
        m_HandedAt[static_cast<std::size_t>(nRank)] = now;
        // The run's first start and the running maximum let the rank sieve.
        const int64_t message[ITEM_SIZE] = {
            nFirst, item.m_nCount, m_nRunFirst, m_Running.m_Max.m_Low, m_Running.m_Max.m_Mid, m_Running.m_Max.m_High};
        return MPI_Send(message, ITEM_SIZE, MPI_INT64_T, nRank, TAG_WORK, MPI_COMM_WORLD) == MPI_SUCCESS;
    }

    CClock::duration DueAfter(int64_t nCount) const
    {
        if (m_dNumbers == 0)
            return OVERDUE_MIN;
        const std::chrono::duration<double> expected(OVERDUE_FACTOR * static_cast<double>(nCount) * m_dSeconds
                                                     / m_dNumbers);
        return std::max<CClock::duration>(std::chrono::duration_cast<CClock::duration>(expected), OVERDUE_MIN);
    }

    void ReportOverdue(const SOpenItem& item, int64_t nFirst, int nRank) const
    {
        const int nLate = item.m_Ranks.back();
        const double dSeconds
            = std::chrono::duration<double>(CClock::now() - m_HandedAt[static_cast<std::size_t>(nLate)]).count();
        std::fprintf(stderr,
                     "tessaline-mpi: rank %d has not answered for %.0f s about the numbers %" PRId64 " to %" PRId64
                     "; rank %d computes them too\n",
                     nLate, dSeconds, nFirst, nFirst + item.m_nCount - 1, nRank);
    }

    // Everything is merged: every rank that waits is told to stop; one
    // still at work on an item that came in from another gets until that
    // item would be due. False when a rank never answered: the run cannot
    // end together with it.
    bool StopTheRanks()
    {
        const CClock::time_point deadline = CClock::now() + DueAfter(m_nItem);
        std::vector<bool> stopped(m_HandedAt.size(), false);
        stopped[COORDINATOR] = true;
        for (;;) {
            for (const int nRank : m_Waiting) {
                const int64_t stop[ITEM_SIZE] = {};
                MPI_Send(stop, ITEM_SIZE, MPI_INT64_T, nRank, TAG_WORK, MPI_COMM_WORLD);
                stopped[static_cast<std::size_t>(nRank)] = true;
            }
            m_Waiting.clear();
            if (std::find(stopped.begin(), stopped.end(), false) == stopped.end())
                return true;
            if (CClock::now() >= deadline || StopSignal() != 0 || !Step())
                break;
        }
        for (std::size_t nRank = 0; nRank < stopped.size(); ++nRank) {
            if (!stopped[nRank])
                std::fprintf(stderr, "tessaline-mpi: rank %zu never answered; the run ends without it\n", nRank);
        }
        return false;
    }

    CRecordSearchSession& m_Session;
    SRunningRecords m_Running;
    const int64_t m_nRunFirst;
    int64_t m_nHandOut;
    int64_t m_nMerged;
    int64_t m_nItem = RECORD_SCAN_BLOCK;
    std::vector<CClock::time_point> m_HandedAt;  // per rank: when its last item went out
    std::vector<int> m_Waiting;                  // ranks that asked for work and have none yet
    std::map<int64_t, SOpenItem> m_Open;
    std::map<int64_t, SItemResult> m_Pending;
    double m_dSeconds = 0;  // the measured speed: seconds over numbers, every item answered
    double m_dNumbers = 0;
};

// A rank may wait long for its next item (until another rank is overdue);
// a blocking receive would spin a core all that time.
bool AwaitWork(int64_t (&item)[ITEM_SIZE])
{
    MPI_Request request = MPI_REQUEST_NULL;
    if (MPI_Irecv(item, ITEM_SIZE, MPI_INT64_T, COORDINATOR, TAG_WORK, MPI_COMM_WORLD, &request) != MPI_SUCCESS)
        return false;
    for (int nDone = 0; nDone == 0;) {
        if (MPI_Test(&request, &nDone, MPI_STATUS_IGNORE) != MPI_SUCCESS)
            return false;
        if (nDone == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace

SCoordination CoordinateRecordSearch(CRecordSearchSession& session, int nRanks)
{
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    CCoordinator coordinator(session, nRanks);
    return coordinator.Run();
}

void WorkForCoordinator(int nThreads)
{
    std::vector<int64_t> message = EncodeResult(0, 0, {});
    for (;;) {
        if (MPI_Send(message.data(), static_cast<int>(message.size()), MPI_INT64_T, COORDINATOR, TAG_RESULT,
                     MPI_COMM_WORLD)
            != MPI_SUCCESS)
            return;
        int64_t item[ITEM_SIZE] = {};
        if (!AwaitWork(item) || item[1] == 0)
            return;
        message = EncodeResult(item[0], item[1], FindItemRecords(item, nThreads));
    }
}
