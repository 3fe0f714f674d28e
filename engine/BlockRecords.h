#pragma once

#include <cstdint>
#include <vector>

#include "engine/LengthRecordLedger.h"
#include "engine/RecordMerge.h"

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
