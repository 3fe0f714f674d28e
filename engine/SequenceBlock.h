#pragma once

#include <cstdint>
#include <span>

#include "engine/SequenceStepper.h"

// The summaries of a block of start numbers nStride apart (1: consecutive;
// the record search takes odd starts alone with 2): summaries[i] is that of
// nFirst + i * nStride. nFirst is 1 or more and the block ends at INT64_MAX
// at the latest. The one bulk entry point of the engine: the range
// statistics and the record search both take their summaries from here.
void SummarizeBlock(int64_t nFirst, std::span<CSequenceSummary> summaries, int64_t nStride = 1);

// summaries[i] becomes the summary of starts[i] (1 .. INT64_MAX, in any
// order), for the starts a sieve leaves; summaries holds at least as many.
void SummarizeStarts(std::span<const int64_t> starts, std::span<CSequenceSummary> summaries);
