// Speed of the sequence engine. The stepper and the kernels are measured
// beside the plain three-limb loop in the same run, on the same start numbers;
// the range statistics beside the straightforward entry-by-entry computation,
// the frequency tables beside counters on std::unordered_map, and the record
// search on every core beside the same search on one thread.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/BatchKernel.h"
#include "engine/BlockRecords.h"
#include "engine/DescentRule.h"
#include "engine/PathStatistics.h"
#include "engine/RecordScan.h"
#include "engine/PredecessorRule.h"
#include "engine/ProgressReceiver.h"
#include "engine/ReferenceSequence.h"
#include "engine/ResidueSieve.h"
#include "engine/SequenceStepper.h"

namespace {
constexpr int64_t STARTS_PER_ITERATION = 1024;

// Consecutive start numbers from 10^nDigits on.
std::vector<int64_t> StartsNear(int64_t nDigits)
{
    int64_t nBase = 1;
    for (int64_t i = 0; i < nDigits; ++i)
        nBase *= 10;
    std::vector<int64_t> starts(STARTS_PER_ITERATION);
    for (int64_t i = 0; i < STARTS_PER_ITERATION; ++i)
        starts[i] = nBase + i;
    return starts;
}

template <typename FSummarize>
void MeasureSequences(benchmark::State& state, FSummarize fnSummarize)
{
    const std::vector<int64_t> starts = StartsNear(state.range(0));
    for (auto _ : state)
        for (const int64_t nStart : starts)
            benchmark::DoNotOptimize(fnSummarize(nStart));
    state.SetItemsProcessed(state.iterations() * STARTS_PER_ITERATION);
}

void BM_PlainLoop(benchmark::State& state)
{
    MeasureSequences(state, ReferenceSummarizeSequence);
}
BENCHMARK(BM_PlainLoop)->Arg(6)->Arg(9)->Arg(12)->Arg(17);

// The three-limb stepper's own walk, as single sequences still use it.
void BM_FlaggedStepper(benchmark::State& state)
{
    MeasureSequences(
        state, [](int64_t nStart) { return WalkSequence(nStart, NO_STEP_LIMIT, [](int64_t, const CWideNumber&) {}); });
}
BENCHMARK(BM_FlaggedStepper)->Arg(6)->Arg(9)->Arg(12)->Arg(17);

// The per-start kernel under SummarizeSequence.
void BM_ScalarKernel(benchmark::State& state)
{
    MeasureSequences(state, [](int64_t nStart) { return SummarizeSequence(nStart); });
}
BENCHMARK(BM_ScalarKernel)->Arg(6)->Arg(9)->Arg(12)->Arg(17);

// A block of the same starts through SummarizeBlockWith.
void MeasureBlock(benchmark::State& state, EBatchKernel kernel)
{
    if (kernel == EBatchKernel::AVX512 && !IsAvx512Available()) {
        state.SkipWithError("this processor has no AVX-512");
        return;
    }
    const int64_t nFirst = StartsNear(state.range(0)).front();
    std::vector<CSequenceSummary> summaries(STARTS_PER_ITERATION);
    for (auto _ : state) {
        SummarizeBlockWith(kernel, nFirst, summaries);
        benchmark::DoNotOptimize(summaries.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * STARTS_PER_ITERATION);
}

void BM_ScalarBlock(benchmark::State& state)
{
    MeasureBlock(state, EBatchKernel::SCALAR);
}
BENCHMARK(BM_ScalarBlock)->Arg(6)->Arg(9)->Arg(12)->Arg(17);

void BM_Avx512Block(benchmark::State& state)
{
    MeasureBlock(state, EBatchKernel::AVX512);
}
BENCHMARK(BM_Avx512Block)->Arg(6)->Arg(9)->Arg(12)->Arg(17);

// What the sieve leaves of a search from 1 near 10^nDigits: every length
// record below the window known (none falls in it, so no even start is
// left) and a running maximum record of about the square of the starts
// (10^18 near 10^9, saturated at 2^64 near 10^12).
SSieveBounds SearchBoundsNear(int64_t nDigits)
{
    const uint64_t nBase = static_cast<uint64_t>(StartsNear(nDigits).front());
    const uint64_t nMax = nBase > (uint64_t{1} << 32) ? UINT64_MAX : nBase * nBase;
    SSieveBounds bounds;
    bounds.m_nRangeFirst = 1;
    bounds.m_nMaxBelow = nMax;
    bounds.m_pResidues = &CResidueSieve::Search();
    return bounds;
}

SLengthRecordsKnown KnownBelow(int64_t nBelow)
{
    return SLengthRecordsKnown{1, nBelow, {}};
}

// The first STARTS_PER_ITERATION starts from 10^nDigits on that the sieve
// leaves.
std::vector<int64_t> SurvivorsNear(int64_t nDigits)
{
    const int64_t nBase = StartsNear(nDigits).front();
    const SSieveBounds bounds = SearchBoundsNear(nDigits);
    const SLengthRecordsKnown known = KnownBelow(nBase);
    std::vector<int64_t> starts;
    for (int64_t n = nBase; static_cast<int64_t>(starts.size()) < STARTS_PER_ITERATION; ++n)
        if (SieveLeaves(n, known, bounds))
            starts.push_back(n);
    return starts;
}

// The plain loop on the starts the sieve leaves: the baseline of the list
// kernels below, per computed start.
void BM_PlainLoopSurvivors(benchmark::State& state)
{
    const std::vector<int64_t> starts = SurvivorsNear(state.range(0));
    for (auto _ : state)
        for (const int64_t nStart : starts)
            benchmark::DoNotOptimize(ReferenceSummarizeSequence(nStart));
    state.SetItemsProcessed(state.iterations() * STARTS_PER_ITERATION);
}
BENCHMARK(BM_PlainLoopSurvivors)->Arg(9)->Arg(12);

// The same starts as a list through SummarizeStartsWith.
void MeasureList(benchmark::State& state, EBatchKernel kernel)
{
    if (kernel == EBatchKernel::AVX512 && !IsAvx512Available()) {
        state.SkipWithError("this processor has no AVX-512");
        return;
    }
    const std::vector<int64_t> starts = SurvivorsNear(state.range(0));
    std::vector<CSequenceSummary> summaries(starts.size());
    for (auto _ : state) {
        SummarizeStartsWith(kernel, starts, summaries);
        benchmark::DoNotOptimize(summaries.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * STARTS_PER_ITERATION);
}

void BM_ScalarList(benchmark::State& state)
{
    MeasureList(state, EBatchKernel::SCALAR);
}
BENCHMARK(BM_ScalarList)->Arg(9)->Arg(12);

void BM_Avx512List(benchmark::State& state)
{
    MeasureList(state, EBatchKernel::AVX512);
}
BENCHMARK(BM_Avx512List)->Arg(9)->Arg(12);

// The share of the starts from 10^nDigits on (2^20 of them) that each rule
// rules out, in the order the search applies them, and the share left.
void BM_SieveShares(benchmark::State& state)
{
    constexpr int64_t WINDOW = int64_t{1} << 20;
    const int64_t nBase = StartsNear(state.range(0)).front();
    const SSieveBounds bounds = SearchBoundsNear(state.range(0));
    const SLengthRecordsKnown known = KnownBelow(nBase);
    const CResidueSieve& sieve = CResidueSieve::Search();
    int64_t nPredecessor = 0, nEven = 0, nResidue = 0, nDescent = 0, nLeft = 0;
    for (auto _ : state) {
        nPredecessor = nEven = nResidue = nDescent = nLeft = 0;
        for (int64_t n = nBase; n < nBase + WINDOW; ++n) {
            if (PredecessorRulesOut(n, bounds.m_nRangeFirst))
                ++nPredecessor;
            else if ((n & 1) == 0)
                ++(known.MustCompute(n) ? nLeft : nEven);
            else if (!sieve.RulesOutLength(n, bounds.m_nRangeFirst))
                ++nLeft;
            else if (MayBeMaximumRecord(n, bounds.m_nRangeFirst, bounds.m_nMaxBelow))
                ++nResidue;
            else
                ++nDescent;
        }
    }
    const auto share = [](int64_t nCount) { return static_cast<double>(nCount) / static_cast<double>(WINDOW); };
    state.counters["predecessor"] = share(nPredecessor);
    state.counters["even"] = share(nEven);
    state.counters["residue_then_descent"] = share(nDescent);
    state.counters["residue_but_maximum"] = share(nResidue);
    state.counters["walked"] = share(nLeft + nResidue);
    state.counters["residue_sieve_share"] = sieve.SurvivingShare();
    const double dOddResidues = static_cast<double>(int64_t{1} << (sieve.Bits() - 1));
    state.counters["undecided_residues"] = static_cast<double>(sieve.Undecided().size()) / dOddResidues;
    state.counters["k"] = sieve.Bits();
    state.SetItemsProcessed(state.iterations() * WINDOW);
}
BENCHMARK(BM_SieveShares)->Arg(9)->Arg(12)->Unit(benchmark::kMillisecond);

constexpr int64_t FULL_LAST = PATHS_CAPACITY;  // 1..250001 fills every entry

// A receiver that only counts: what reporting costs the engine itself.
class CCountingReceiver final : public IProgressReceiver {
public:
    void SetProgressEnd(int64_t) override { ++m_nCalls; }
    void SetProgressPos(int64_t) override { ++m_nCalls; }
    int64_t m_nCalls = 0;
};

void BM_PathCompute(benchmark::State& state)
{
    const auto pStats = std::make_unique<CPathStatistics>();
    for (auto _ : state)
        benchmark::DoNotOptimize(pStats->Compute(1, FULL_LAST, nullptr));
    state.SetItemsProcessed(state.iterations() * PATHS_CAPACITY);
}
BENCHMARK(BM_PathCompute)->Unit(benchmark::kMillisecond);

// The straightforward computation: one start number after the other into
// five parallel arrays, the records kept as it goes.
struct CPerEntryStatistics {
    std::vector<int64_t> m_Start = std::vector<int64_t>(PATHS_CAPACITY);
    std::vector<int64_t> m_Length = std::vector<int64_t>(PATHS_CAPACITY);
    std::vector<int64_t> m_MaxLow = std::vector<int64_t>(PATHS_CAPACITY);
    std::vector<int64_t> m_MaxMid = std::vector<int64_t>(PATHS_CAPACITY);
    std::vector<int64_t> m_MaxHigh = std::vector<int64_t>(PATHS_CAPACITY);
    CWideNumber m_RecordMax;
    int64_t m_nRecordLength = 0;

    void Compute(int64_t nFirst, int64_t nLast)
    {
        m_RecordMax = CWideNumber{};
        m_nRecordLength = 0;
        for (int64_t i = 0; i <= nLast - nFirst; ++i) {
            const CSequenceSummary summary = SummarizeSequence(nFirst + i);
            m_Start[i] = nFirst + i;
            m_Length[i] = summary.m_nLength;
            m_MaxLow[i] = summary.m_Max.m_Low;
            m_MaxMid[i] = summary.m_Max.m_Mid;
            m_MaxHigh[i] = summary.m_Max.m_High;
            if (CWideNumber::Compare(summary.m_Max, m_RecordMax) > 0)
                m_RecordMax = summary.m_Max;
            m_nRecordLength = std::max(m_nRecordLength, summary.m_nLength);
        }
    }
};

void BM_PathComputePerEntry(benchmark::State& state)
{
    const auto pStats = std::make_unique<CPerEntryStatistics>();
    for (auto _ : state) {
        pStats->Compute(1, FULL_LAST);
        benchmark::DoNotOptimize(pStats->m_RecordMax);
    }
    state.SetItemsProcessed(state.iterations() * PATHS_CAPACITY);
}
BENCHMARK(BM_PathComputePerEntry)->Unit(benchmark::kMillisecond);

const CPathStatistics& FullRange()
{
    static const auto pStats = [] {
        auto p = std::make_unique<CPathStatistics>();
        p->Compute(1, FULL_LAST, nullptr);
        return p;
    }();
    return *pStats;
}

void BM_LengthFrequencies(benchmark::State& state)
{
    const CPathStatistics& stats = FullRange();
    for (auto _ : state)
        benchmark::DoNotOptimize(stats.LengthFrequencies(nullptr));
    state.SetItemsProcessed(state.iterations() * PATHS_CAPACITY);
}
BENCHMARK(BM_LengthFrequencies)->Unit(benchmark::kMillisecond);

void BM_MaximumFrequencies(benchmark::State& state)
{
    const CPathStatistics& stats = FullRange();
    for (auto _ : state)
        benchmark::DoNotOptimize(stats.MaximumFrequencies(nullptr));
    state.SetItemsProcessed(state.iterations() * PATHS_CAPACITY);
}
BENCHMARK(BM_MaximumFrequencies)->Unit(benchmark::kMillisecond);

// The straightforward counter: a node-based hash map from a value to its row.
template <typename TValue, typename THash>
std::vector<CFrequencyRow<TValue>> CountWithUnorderedMap(int64_t nEntries, std::size_t nExpectedRows,
                                                         const std::function<TValue(int64_t)>& fnValueAt)
{
    std::vector<CFrequencyRow<TValue>> rows;
    std::unordered_map<TValue, std::size_t, THash> rowOfValue;
    rowOfValue.reserve(nExpectedRows);
    for (int64_t i = 0; i < nEntries; ++i) {
        const TValue value = fnValueAt(i);
        const auto [it, bNew] = rowOfValue.try_emplace(value, rows.size());
        if (bNew)
            rows.push_back(CFrequencyRow<TValue>{value, 0});
        ++rows[it->second].m_nCount;
    }
    return rows;
}

void BM_LengthFrequenciesUnorderedMap(benchmark::State& state)
{
    const CPathStatistics& stats = FullRange();
    for (auto _ : state)
        benchmark::DoNotOptimize(CountWithUnorderedMap<int64_t, std::hash<int64_t>>(
            stats.EntryCount(), 1024, [&stats](int64_t i) { return stats.LengthAt(i); }));
    state.SetItemsProcessed(state.iterations() * PATHS_CAPACITY);
}
BENCHMARK(BM_LengthFrequenciesUnorderedMap)->Unit(benchmark::kMillisecond);

void BM_MaximumFrequenciesUnorderedMap(benchmark::State& state)
{
    const CPathStatistics& stats = FullRange();
    for (auto _ : state)
        benchmark::DoNotOptimize(CountWithUnorderedMap<CWideNumber, CWideNumberHash>(
            stats.EntryCount(), PATHS_CAPACITY, [&stats](int64_t i) { return stats.MaximumAt(i); }));
    state.SetItemsProcessed(state.iterations() * PATHS_CAPACITY);
}
BENCHMARK(BM_MaximumFrequenciesUnorderedMap)->Unit(benchmark::kMillisecond);

// What a user waits for: a full range and both of its tables, without a
// receiver and with one that takes every report the engine makes.
void BM_ComputeAndBothTables(benchmark::State& state)
{
    const auto pStats = std::make_unique<CPathStatistics>();
    CCountingReceiver receiver;
    IProgressReceiver* pProgress = state.range(0) ? &receiver : nullptr;
    for (auto _ : state) {
        pStats->Compute(1, FULL_LAST, pProgress);
        benchmark::DoNotOptimize(pStats->LengthFrequencies(pProgress));
        benchmark::DoNotOptimize(pStats->MaximumFrequencies(pProgress));
    }
    state.counters["reports"]
        = benchmark::Counter(static_cast<double>(receiver.m_nCalls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ComputeAndBothTables)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same, entry by entry and with node-based counters.
void BM_ComputeAndBothTablesPerEntry(benchmark::State& state)
{
    const auto pStats = std::make_unique<CPerEntryStatistics>();
    for (auto _ : state) {
        pStats->Compute(1, FULL_LAST);
        const CPerEntryStatistics& stats = *pStats;
        benchmark::DoNotOptimize(CountWithUnorderedMap<int64_t, std::hash<int64_t>>(
            PATHS_CAPACITY, 1024, [&stats](int64_t i) { return stats.m_Length[i]; }));
        benchmark::DoNotOptimize(
            CountWithUnorderedMap<CWideNumber, CWideNumberHash>(PATHS_CAPACITY, PATHS_CAPACITY, [&stats](int64_t i) {
                return CWideNumber{stats.m_MaxLow[i], stats.m_MaxMid[i], stats.m_MaxHigh[i]};
            }));
    }
}
BENCHMARK(BM_ComputeAndBothTablesPerEntry)->Unit(benchmark::kMillisecond);

// Counts what a search delivers, so that nothing is optimized away.
class CRecordCount : public IRecordScanSink {
public:
    void OnRecord(const SFoundRecord&) override { ++m_nRecords; }
    void OnBlockDone(int64_t) override {}
    int64_t m_nRecords = 0;
};

// The record search of 1..range(0); range(1) threads, 0 for every core;
// range(2) 1 for the sieved search, 0 for every start but the even ones
// known records rule out, as before. Wall-clock time: the work is done on
// other threads than this one. Ranges of 10^7 and 10^8 for quick runs, 10^9
// and 10^10 for the figures that count.
void BM_RecordSearch(benchmark::State& state)
{
    SRecordScanJob job;
    job.m_nFirst = 1;
    job.m_nEnd = state.range(0) + 1;
    job.m_nThreads = static_cast<int>(state.range(1));
    job.m_bSieve = state.range(2) != 0;
    CRecordCount count;
    const std::clock_t nStart = std::clock();
    for (auto _ : state)
        benchmark::DoNotOptimize(ScanRecords(job, count));
    const double dIterations = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["records"] = static_cast<double>(count.m_nRecords) / dIterations;
    // The processor time of every thread: on a busy machine, what the search
    // itself cost, where the wall clock also counts the others' work.
    state.counters["cpu_s_all_threads"] = static_cast<double>(std::clock() - nStart) / CLOCKS_PER_SEC / dIterations;
}
BENCHMARK(BM_RecordSearch)
    ->ArgNames({"last", "threads", "sieve"})
    ->ArgsProduct({{10000000, 100000000, 1000000000}, {0, 1}, {0, 1}})
    ->Args({10000000000, 0, 1})
    ->Args({10000000000, 0, 0})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
}  // namespace
