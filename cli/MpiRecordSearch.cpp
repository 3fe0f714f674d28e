#include "cli/MpiRecordSearch.h"

#include <mpi.h>

#include <algorithm>
#include <chrono>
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

// The local records of an item: a scan from zero records, which gives
// every start that beats all earlier starts of the item.
std::vector<SFoundRecord> FindItemRecords(int64_t nFirst, int64_t nCount, int nThreads)
{
    CCollectingSink sink;
    SRecordScanJob job;
    job.m_nFirst = nFirst;
    job.m_nEnd = nFirst + nCount;
    job.m_nThreads = nThreads;
    ScanRecords(job, sink);
    return std::move(sink.m_Records);
}

// Rank 0's side: items out, results in, merged in order.
class CCoordinator {
public:
    CCoordinator(CRecordSearchSession& session, int nRanks)
        : m_Session(session)
        , m_Running(session.Running())
        , m_nHandOut(session.Next())
        , m_nMerged(session.Next())
        , m_nActive(nRanks - 1)
    {
        const int64_t nPerItem = (session.End() - session.Next()) / (ITEMS_PER_RANK * (nRanks - 1));
        m_nItem = std::clamp(nPerItem, RECORD_SCAN_BLOCK, MAX_ITEM);
    }

    int64_t Run(std::string& szWhy)
    {
        while (m_nActive > 0) {
            if (StopSignal() != 0 || m_Session.OutputFailed())
                return m_nMerged;
            int nFlag = 0;
            MPI_Status status;
            if (MPI_Iprobe(MPI_ANY_SOURCE, TAG_RESULT, MPI_COMM_WORLD, &nFlag, &status) != MPI_SUCCESS)
                return Failed(szWhy);
            if (nFlag == 0) {
                // Waiting in a blocking receive would spin a core the ranks
                // beside it need.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            if (!TakeResult(status) || !AnswerWorker(status.MPI_SOURCE))
                return Failed(szWhy);
        }
        return m_nMerged;
    }

private:
    int64_t Failed(std::string& szWhy)
    {
        szWhy = "a process of the run failed or ended";
        return m_nMerged;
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
        if (result.m_nCount > 0)
            m_Pending.emplace(result.m_nFirst, std::move(result));
        MergeReadyItems();
        return true;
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

    bool AnswerWorker(int nWorker)
    {
        int64_t item[2] = {0, 0};
        if (m_nHandOut < m_Session.End()) {
            item[0] = m_nHandOut;
            item[1] = std::min(m_nItem, m_Session.End() - m_nHandOut);
            m_nHandOut += item[1];
        } else {
            --m_nActive;
        }
        return MPI_Send(item, 2, MPI_INT64_T, nWorker, TAG_WORK, MPI_COMM_WORLD) == MPI_SUCCESS;
    }

    CRecordSearchSession& m_Session;
    SRunningRecords m_Running;
    int64_t m_nHandOut;
    int64_t m_nMerged;
    int64_t m_nItem = RECORD_SCAN_BLOCK;
    int m_nActive;
    std::map<int64_t, SItemResult> m_Pending;
};

}  // namespace

int64_t CoordinateRecordSearch(CRecordSearchSession& session, int nRanks, std::string& szWhy)
{
    MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_RETURN);
    CCoordinator coordinator(session, nRanks);
    return coordinator.Run(szWhy);
}

void WorkForCoordinator(int nThreads)
{
    std::vector<int64_t> message = EncodeResult(0, 0, {});
    for (;;) {
        if (MPI_Send(message.data(), static_cast<int>(message.size()), MPI_INT64_T, COORDINATOR, TAG_RESULT,
                     MPI_COMM_WORLD)
            != MPI_SUCCESS)
            return;
        int64_t item[2] = {0, 0};
        if (MPI_Recv(item, 2, MPI_INT64_T, COORDINATOR, TAG_WORK, MPI_COMM_WORLD, MPI_STATUS_IGNORE) != MPI_SUCCESS
            || item[1] == 0)
            return;
        message = EncodeResult(item[0], item[1], FindItemRecords(item[0], item[1], nThreads));
    }
}
