#include "engine/BlockRecords.h"

#include <algorithm>
#include <bit>

#include "engine/DescentRule.h"
#include "engine/LengthDescentRule.h"
#include "engine/PredecessorRule.h"
#include "engine/ResidueSieve.h"
#include "engine/SequenceBlock.h"

namespace {
// Summaries are made this many at a time, so a block of any size needs only
// this much room for them.
constexpr int64_t SUMMARY_CHUNK = 1024;
// A sieved chunk keeps a small share of its starts; the kernel gets a few
// hundred of them at a time.
constexpr int64_t SIEVE_CHUNK = 8 * SUMMARY_CHUNK;

// Block-local records as the starts of a block come, in ascending order.
class CBlockRecords {
public:
    explicit CBlockRecords(int64_t nFirst)
        : m_nFirst(nFirst)
    {}

    void Add(int64_t nNumber, const CSequenceSummary& summary)
    {
        const bool bFirst = m_Records.empty() && nNumber == m_nFirst;
        if (bFirst || CWideNumber::Compare(summary.m_Max, m_Best.m_Max) > 0) {
            m_Best.m_Max = summary.m_Max;
            m_Records.push_back({ERecordKind::Maximum, nNumber, summary.m_Max, 0});
        }
        if (bFirst || summary.m_nLength > m_Best.m_nLength) {
            m_Best.m_nLength = summary.m_nLength;
            m_Records.push_back({ERecordKind::Length, nNumber, CWideNumber{}, summary.m_nLength});
        }
    }

    std::vector<SFoundRecord> Take() { return std::move(m_Records); }

private:
    const int64_t m_nFirst;
    SRunningRecords m_Best;
    std::vector<SFoundRecord> m_Records;
};

// Every start of the chunk nFirst .. nFirst + summaries.size() - 1.
void AddWholeChunk(CBlockRecords& records, int64_t nFirst, std::span<CSequenceSummary> summaries)
{
    SummarizeBlock(nFirst, summaries);
    for (std::size_t i = 0; i < summaries.size(); ++i)
        records.Add(nFirst + static_cast<int64_t>(i), summaries[i]);
}

// The odd starts of the chunk nFirst .. nEnd - 1 on the block kernel, and
// the few even starts that known records cannot rule out one by one.
void AddOddsAndCandidates(CBlockRecords& records, int64_t nFirst, int64_t nEnd, std::span<CSequenceSummary> summaries,
                          const SLengthRecordsKnown& known)
{
    const int64_t nFirstOdd = nFirst | 1;
    const auto odds = summaries.first(static_cast<std::size_t>((nEnd - nFirstOdd + 1) / 2));
    SummarizeBlock(nFirstOdd, odds, 2);
    for (int64_t n = nFirst, nOdd = 0; n < nEnd; ++n) {
        if (n & 1)
            records.Add(n, odds[static_cast<std::size_t>(nOdd++)]);
        else if (known.MustCompute(n))
            records.Add(n, SummarizeSequence(n));
    }
}

// Whether known records rule out every even start of nFirst .. nEnd - 1
// but a few, so that the chunk is best computed odd starts first.
bool EvensMostlyKnown(int64_t nFirst, int64_t nEnd, const SLengthRecordsKnown& known)
{
    return nFirst > 4 && nFirst - 1 >= known.m_nRangeFirst && nFirst / 2 >= known.m_nRangeFirst
           && (nEnd - 1) / 2 < known.m_nKnownBelow;
}

// Whether an odd start that no witness of the residue sieve rules out for
// length may still set a length record, by the walk of the known records'
// bounds where the scan has them.
bool MayBeLength(int64_t nOddStart, const SSieveBounds& sieve)
{
    return !sieve.m_pLengths || MayBeLengthRecord(nOddStart, *sieve.m_pLengths);
}

// The same for a start of the undecided class nClass of the residue sieve
// (2^k or more), its walk begun with the class's first k shortcut steps at
// once where they fit 64 bits.
bool MayBeLengthJumped(int64_t nOddStart, std::size_t nClass, const SSieveBounds& sieve)
{
    const CResidueSieve& residues = *sieve.m_pResidues;
    const uint64_t nHigh = static_cast<uint64_t>(nOddStart) >> residues.Bits();
    if (!sieve.m_pLengths || nHigh > residues.JumpHighLimit())
        return MayBeLength(nOddStart, sieve);
    const SClassJump jump = residues.UndecidedJump(nClass);
    const uint64_t nValue = nHigh * jump.m_nFactor + jump.m_nAddend;
    const int nZeros = std::countr_zero(nValue);
    return MayBeLengthRecordFrom(nValue >> nZeros, jump.m_nSteps + nZeros, *sieve.m_pLengths);
}

bool MayBeMaximum(int64_t nOddStart, const SSieveBounds& sieve)
{
    return MayBeMaximumRecord(nOddStart, sieve.m_nRangeFirst, sieve.m_nMaxBelow);
}

// Every start of nFirst .. nEnd - 1 the sieve leaves, one by one.
void CollectEachSurvivor(int64_t nFirst, int64_t nEnd, const SLengthRecordsKnown& known, const SSieveBounds& sieve,
                         std::vector<int64_t>& starts)
{
    for (int64_t n = nFirst; n < nEnd; ++n)
        if (SieveLeaves(n, known, sieve))
            starts.push_back(n);
}

// The same where the residue sieve decides the descending classes and known
// records all but a few even starts: only the undecided residues of each
// period of 2^k are looked at, then the evens whose half is a known length
// record are merged in. Of those, a class that descends is undecided only
// for want of a witness: its starts set no maximum record, by the same
// reasoning, and only their lengths are looked into.
void CollectUndecidedSurvivors(int64_t nFirst, int64_t nEnd, const SLengthRecordsKnown& known,
                               const SSieveBounds& sieve, std::vector<int64_t>& starts)
{
    const CResidueSieve& residues = *sieve.m_pResidues;
    const std::vector<uint32_t>& undecided = residues.Undecided();
    const int64_t nModulus = int64_t{1} << residues.Bits();
    for (int64_t nBase = nFirst & ~(nModulus - 1); nBase < nEnd; nBase += nModulus) {
        const auto nLow = static_cast<uint32_t>(std::max(nFirst, nBase) - nBase);
        const int64_t nHigh = std::min(nEnd, nBase + nModulus) - nBase;
        const auto nFrom
            = static_cast<std::size_t>(std::lower_bound(undecided.begin(), undecided.end(), nLow) - undecided.begin());
        // Every witness lies in the range here (it is at least n / 2).
        const uint32_t nPredecessors = PredecessorClasses(static_cast<int>(nBase % 9));
        for (std::size_t i = nFrom; i < undecided.size() && undecided[i] < nHigh; ++i) {
            if ((nPredecessors >> residues.UndecidedMod9(i)) & 1)
                continue;
            const int64_t n = nBase + undecided[i];
            if ((residues.WitnessDistance(n) == 0 && MayBeLengthJumped(n, i, sieve))
                || (!residues.UndecidedDescends(i) && MayBeMaximum(n, sieve)))
                starts.push_back(n);
        }
    }
    const std::size_t nOdds = starts.size();
    const auto halves = std::lower_bound(known.m_Numbers.begin(), known.m_Numbers.end(), (nFirst + 1) / 2);
    for (auto it = halves; it != known.m_Numbers.end() && 2 * *it < nEnd; ++it)
        if (!PredecessorRulesOut(2 * *it, sieve.m_nRangeFirst))
            starts.push_back(2 * *it);
    std::inplace_merge(starts.begin(), starts.begin() + static_cast<std::ptrdiff_t>(nOdds), starts.end());
}

// The starts of nFirst .. nEnd - 1 the sieve leaves, walked in full on the
// block kernel.
void AddSurvivors(CBlockRecords& records, int64_t nFirst, int64_t nEnd, const SLengthRecordsKnown& known,
                  const SSieveBounds& sieve, std::vector<int64_t>& starts, std::span<CSequenceSummary> summaries)
{
    starts.clear();
    if (EvensMostlyKnown(nFirst, nEnd, known) && sieve.m_pResidues
        && sieve.m_pResidues->DecidesDescents(nFirst, nEnd, sieve.m_nRangeFirst, sieve.m_nMaxBelow))
        CollectUndecidedSurvivors(nFirst, nEnd, known, sieve, starts);
    else
        CollectEachSurvivor(nFirst, nEnd, known, sieve, starts);
    SummarizeStarts(starts, summaries);
    for (std::size_t i = 0; i < starts.size(); ++i)
        records.Add(starts[i], summaries[i]);
}
}  // namespace

bool SieveLeaves(int64_t nStart, const SLengthRecordsKnown& known, const SSieveBounds& sieve)
{
    if (PredecessorRulesOut(nStart, sieve.m_nRangeFirst))
        return false;
    if ((nStart & 1) == 0)
        return known.MustCompute(nStart);
    const bool bLengthOpen = !sieve.m_pResidues || !sieve.m_pResidues->RulesOutLength(nStart, sieve.m_nRangeFirst);
    return (bLengthOpen && MayBeLength(nStart, sieve)) || MayBeMaximum(nStart, sieve);
}

std::vector<SFoundRecord> FindBlockRecords(int64_t nFirst, int64_t nCount)
{
    return FindBlockRecords(nFirst, nCount, SLengthRecordsKnown{});
}

std::vector<SFoundRecord> FindBlockRecords(int64_t nFirst, int64_t nCount, const SLengthRecordsKnown& known,
                                           const SSieveBounds& sieve)
{
    if (!sieve.Sieves())
        return FindBlockRecords(nFirst, nCount, known);
    CBlockRecords records(nFirst);
    const std::size_t nRoom = static_cast<std::size_t>(std::clamp<int64_t>(nCount, 0, SIEVE_CHUNK));
    std::vector<int64_t> starts;
    starts.reserve(nRoom);
    std::vector<CSequenceSummary> summaries(nRoom);
    for (int64_t nDone = 0; nDone < nCount; nDone += SIEVE_CHUNK) {
        const int64_t nStart = nFirst + nDone;
        AddSurvivors(records, nStart, nStart + std::min(SIEVE_CHUNK, nCount - nDone), known, sieve, starts, summaries);
    }
    return records.Take();
}

std::vector<SFoundRecord> FindBlockRecords(int64_t nFirst, int64_t nCount, const SLengthRecordsKnown& known)
{
    CBlockRecords records(nFirst);
    if (nCount <= 0)
        return records.Take();
    std::vector<CSequenceSummary> summaries(static_cast<std::size_t>(std::min(nCount, SUMMARY_CHUNK)));
    for (int64_t nDone = 0; nDone < nCount; nDone += SUMMARY_CHUNK) {
        const int64_t nChunk = std::min(SUMMARY_CHUNK, nCount - nDone);
        const int64_t nStart = nFirst + nDone;
        if (EvensMostlyKnown(nStart, nStart + nChunk, known))
            AddOddsAndCandidates(records, nStart, nStart + nChunk, summaries, known);
        else
            AddWholeChunk(records, nStart, std::span(summaries).first(static_cast<std::size_t>(nChunk)));
    }
    return records.Take();
}
