#pragma once

#include <cstdint>
#include <string>

class CRecordSearchSession;

// The record search over the ranks of an MPI run. Rank 0 hands out items
// of consecutive start numbers to the other ranks as they ask for work;
// each rank finds the item's local records on all its cores; rank 0 merges
// the items in ascending order into the session, exactly as the threaded
// search merges its blocks, so output and checkpoints are the same.

// How the coordination ended.
struct SCoordination {
    int64_t m_nNext = 0;              // the first start number not merged
    std::string m_szWhy;              // an MPI error (a rank that died) ended it
    bool m_bRanksLeftBehind = false;  // done, but a rank never answered
};

// Rank 0, with at least one other rank. A stop signal, or an MPI error,
// ends it at once with what is merged, which is always exact. An item a
// rank is overdue with goes to another rank as well; a rank that hangs
// costs the run its own share only.
SCoordination CoordinateRecordSearch(CRecordSearchSession& session, int nRanks);

// Every other rank: asks rank 0 for items until it says there are none.
void WorkForCoordinator(int nThreads);
