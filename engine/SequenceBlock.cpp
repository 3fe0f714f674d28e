#include "engine/SequenceBlock.h"

void SummarizeBlock(int64_t nFirst, std::span<CSequenceSummary> summaries)
{
    for (std::size_t i = 0; i < summaries.size(); ++i)
        summaries[i] = SummarizeSequence(nFirst + static_cast<int64_t>(i));
}
