#pragma once

#include <cstdint>
#include <span>

#include "engine/SequenceStepper.h"

// The summaries of a block of consecutive start numbers: summaries[i] is that
// of nFirst + i. nFirst is 1 or more and the block ends at INT64_MAX at the
// latest. The one bulk entry point of the engine: the range statistics and
// the record search both take their summaries from here.
void SummarizeBlock(int64_t nFirst, std::span<CSequenceSummary> summaries);
