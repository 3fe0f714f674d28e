#pragma once

#include <cstdint>
#include <string>

class CRecordSearchSession;

// The record search over the ranks of an MPI run. Rank 0 hands out items
// of consecutive start numbers to the other ranks as they ask for work;
// each rank finds the item's local records on all its cores; rank 0 merges
// the items in ascending order into the session, exactly as the threaded
// search merges its blocks, so output and checkpoints are the same.

// Rank 0, with at least one other rank: returns the first start number not
// merged. A stop signal, or an MPI error (a rank that died), ends it at
// once with what is merged, which is always exact; szWhy then says which.
int64_t CoordinateRecordSearch(CRecordSearchSession& session, int nRanks, std::string& szWhy);

// Every other rank: asks rank 0 for items until it says there are none.
void WorkForCoordinator(int nThreads);
