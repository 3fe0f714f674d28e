#pragma once

#include <cstdint>
#include <vector>

#include "engine/LengthRecordLedger.h"
#include "engine/RecordMerge.h"
#include "engine/SieveBounds.h"

// The block-local records of nFirst .. nFirst + nCount - 1: each start whose
// maximum or length is strictly greater than that of every earlier start of
// the block, so the block's first start is both. Every record of a whole
// range is a block-local record of the block that holds it.
std::vector<SFoundRecord> FindBlockRecords(int64_t nFirst, int64_t nCount);

// The same, passing over the even starts that the range's known length
// records rule out (see LengthRecordLedger.h): the list still holds every
// start that can be a record of the range, with its true value, so a merge
// in order gives exactly the records of a scan of every start.
std::vector<SFoundRecord> FindBlockRecords(int64_t nFirst, int64_t nCount, const SLengthRecordsKnown& known);

// The same, computing only the starts that can still set a record of the
// range, given what the sieve may rely on: starts that a smaller start from
// sieve.m_nRangeFirst on passes through (PredecessorRule.h), odd starts of
// the residue classes the 2^k sieve rules out for length (ResidueSieve.h)
// unless they may set a maximum record (DescentRule.h), and the even starts
// known records rule out. The list holds every record of the range, with its
// true values, so a merge in order gives exactly the records of a scan of
// every start.
std::vector<SFoundRecord> FindBlockRecords(int64_t nFirst, int64_t nCount, const SLengthRecordsKnown& known,
                                           const SSieveBounds& sieve);

// Whether the sieve leaves the start to be walked in full: the test
// FindBlockRecords applies to each start when sieve.Sieves().
bool SieveLeaves(int64_t nStart, const SLengthRecordsKnown& known, const SSieveBounds& sieve);
