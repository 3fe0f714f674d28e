/*
 * Single starts are summarized by the exact kernel at its true limits.
 */
#include "engine/SequenceKernel.h"

CSequenceSummary SummarizeSequence(int64_t nStart)
{
    return CExactKernel::Summarize(nStart);
}
