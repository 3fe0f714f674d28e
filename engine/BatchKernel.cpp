/*
 * Chooses between the scalar and AVX-512 summarizing kernels at run time and sends both public
 * entry points to them. The processor check runs once and is cached; each call checks it again, so
 * asking for AVX512 where it is missing gives the scalar result. Evenly spaced blocks use
 * CExactKernel, lists of starts CTableFinishKernel.
 */
#include "engine/BatchKernel.h"

#include "engine/BatchKernelAvx512.h"
#include "engine/BatchKernelScalar.h"
#include "engine/SequenceKernel.h"
#include "engine/SmallValueTable.h"

namespace {
bool ProcessorRunsAvx512()
{
#ifdef TESSALINE_AVX512_KERNEL
    // The run-time library's check also asks the operating system whether it
    // saves the vector registers.
    __builtin_cpu_init();
    // Every one of the five sets that TESSALINE_AVX512_TARGET compiles for must be present.
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512cd") && __builtin_cpu_supports("avx512dq")
           && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
#else
    return false;
#endif
}
}  // namespace

bool IsAvx512Available()
{
    // A function-local static is initialized once, even with several threads calling.
    static const bool bAvailable = ProcessorRunsAvx512();
    return bAvailable;
}

EBatchKernel BestBatchKernel()
{
    return IsAvx512Available() ? EBatchKernel::AVX512 : EBatchKernel::SCALAR;
}

namespace {
template <typename TKernel, typename TStarts>
void SummarizeStartsOn(EBatchKernel kernel, const TStarts& starts, std::span<CSequenceSummary> summaries)
{
#ifdef TESSALINE_AVX512_KERNEL
    if (kernel == EBatchKernel::AVX512 && IsAvx512Available()) {
        SummarizeStartsAvx512<TKernel>(starts, summaries);
        return;
    }
#else
    (void)kernel;
#endif
    SummarizeStartsScalar<TKernel>(starts, summaries);
}
}  // namespace

void SummarizeBlockWith(EBatchKernel kernel, int64_t nFirst, std::span<CSequenceSummary> summaries, int64_t nStride)
{
    SummarizeStartsOn<CExactKernel>(kernel, SStrideStarts{nFirst, nStride}, summaries);
}

void SummarizeStartsWith(EBatchKernel kernel, std::span<const int64_t> starts, std::span<CSequenceSummary> summaries)
{
    // summaries must hold at least starts.size() entries, as span::first requires; only that many
    // are written.
    SummarizeStartsOn<CTableFinishKernel>(kernel, SListStarts{starts.data()}, summaries.first(starts.size()));
}
