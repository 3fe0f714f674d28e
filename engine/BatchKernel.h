#pragma once

#include <cstdint>
#include <span>

#include "engine/SequenceStepper.h"

// The kernels that can summarize a block of start numbers. AVX512 runs eight
// starts side by side in the lanes of a vector; SCALAR one after the other.
enum class EBatchKernel { SCALAR, AVX512 };

// Whether this processor (and its operating system) runs the AVX512 kernel.
// Always false where the program is built for another architecture.
bool IsAvx512Available();

// The fastest kernel this processor runs, decided once.
EBatchKernel BestBatchKernel();

// summaries[i] becomes the summary of nFirst + i * nStride with the given
// kernel; a kernel the processor cannot run falls back to SCALAR. The same
// contract as SummarizeBlock, whose work this is.
void SummarizeBlockWith(EBatchKernel kernel, int64_t nFirst, std::span<CSequenceSummary> summaries,
                        int64_t nStride = 1);

// summaries[i] becomes the summary of starts[i] (each 1 .. INT64_MAX) with
// the given kernel, as SummarizeBlockWith: the starts a sieve leaves. Walks
// that fall below 2^16 end from a table (SmallValueTable.h).
void SummarizeStartsWith(EBatchKernel kernel, std::span<const int64_t> starts, std::span<CSequenceSummary> summaries);
