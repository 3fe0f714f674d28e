/*
 * Both bulk entry points pass their arguments unchanged to the With variants, together with the
 * kernel that BestBatchKernel returns.
 */
#include "engine/SequenceBlock.h"

#include "engine/BatchKernel.h"

void SummarizeBlock(int64_t nFirst, std::span<CSequenceSummary> summaries, int64_t nStride)
{
    SummarizeBlockWith(BestBatchKernel(), nFirst, summaries, nStride);
}

void SummarizeStarts(std::span<const int64_t> starts, std::span<CSequenceSummary> summaries)
{
    SummarizeStartsWith(BestBatchKernel(), starts, summaries);
}
