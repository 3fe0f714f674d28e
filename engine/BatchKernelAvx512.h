#pragma once

// The AVX-512 block kernel: the odd-to-odd walk of the scalar kernel on eight
// 64-bit lanes at once. Only these functions are compiled for AVX-512 (by
// their target attribute), so the program still runs on any x86-64; callers
// check IsAvx512Available() first. Defined only where the compiler targets
// x86-64 (TESSALINE_AVX512_KERNEL).

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TESSALINE_AVX512_KERNEL 1

#include <immintrin.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/BatchKernelScalar.h"
#include "engine/SequenceKernel.h"

// The instruction sets of every AVX-512 processor since the first server
// ones; vplzcntq (AVX512CD) is the one beyond the foundation it needs.
#define TESSALINE_AVX512_TARGET __attribute__((target("avx512f,avx512cd,avx512dq,avx512bw,avx512vl")))

// Eight walks side by side, one per 64-bit lane, each as the scalar kernel
// holds it (odd value, steps, maximum, step of the maximum), with the index
// of its start in the block. A busy lane holds a start whose summary is not
// written yet; a running lane is a busy one still stepping (FLOOR <= n <= LIMIT_64).
// The others stand still under the masks.
struct SLaneGroup {
    __m512i m_vOdd;
    __m512i m_vLength;
    __m512i m_vMax;
    __m512i m_vMaxStep;
    __m512i m_vIndex;
    __mmask8 m_kBusy;
    __mmask8 m_kRunning;
};

// Lanes are refilled once this many of a group's eight stand still: fewer
// refills, at the price of idle lanes in between.
inline constexpr int REFILL_GROUP_SIZE = 2;

// Independent groups stepped in turn, so that one group's chain of
// dependent instructions overlaps the others'.
inline constexpr int LANE_GROUPS = 3;

TESSALINE_AVX512_TARGET inline __m512i Set64(uint64_t nValue)
{
    return _mm512_set1_epi64(static_cast<long long>(nValue));
}

// ctz(x) for x != 0: the lowest set bit alone, x & -x, has 63 - ctz(x)
// leading zeros.
TESSALINE_AVX512_TARGET inline __m512i TrailingZeros(__m512i vValue)
{
    const __m512i vLowest = _mm512_and_si512(vValue, _mm512_sub_epi64(_mm512_setzero_si512(), vValue));
    return _mm512_sub_epi64(Set64(63), _mm512_lzcnt_epi64(vLowest));
}

// Busy lanes whose odd value is in FLOOR <= n <= LIMIT_64, as one unsigned
// comparison: n - FLOOR wraps to the top below FLOOR.
template <typename TKernel>
TESSALINE_AVX512_TARGET inline __mmask8 RunningLanes(const SLaneGroup& lanes)
{
    const __m512i vOffset = _mm512_sub_epi64(lanes.m_vOdd, Set64(TKernel::FLOOR));
    return _mm512_mask_cmple_epu64_mask(lanes.m_kBusy, vOffset, Set64(TKernel::LIMIT_64 - TKernel::FLOOR));
}

// One odd-to-odd step of every running lane, exactly the scalar kernel's:
// 3n + 1 fits 64 bits because n <= LIMIT_64; the maximum is compared right
// after it, strictly greater; its trailing zeros are the halvings. 3n + 1 is
// (n + n) + (n + 1): two additions side by side, then one.
template <typename TKernel>
TESSALINE_AVX512_TARGET inline void StepLanes(SLaneGroup& lanes)
{
    const __mmask8 kRunning = lanes.m_kRunning;
    const __m512i vOne = Set64(1);
    const __m512i vOdd = lanes.m_vOdd;
    const __m512i vTripled = _mm512_add_epi64(_mm512_add_epi64(vOdd, vOdd), _mm512_add_epi64(vOdd, vOne));
    const __m512i vAfterTriple = _mm512_add_epi64(lanes.m_vLength, vOne);
    const __mmask8 kNewMax = _mm512_mask_cmpgt_epu64_mask(kRunning, vTripled, lanes.m_vMax);
    lanes.m_vMax = _mm512_mask_mov_epi64(lanes.m_vMax, kNewMax, vTripled);
    lanes.m_vMaxStep = _mm512_mask_mov_epi64(lanes.m_vMaxStep, kNewMax, vAfterTriple);
    const __m512i vZeros = TrailingZeros(vTripled);
    lanes.m_vOdd = _mm512_mask_srlv_epi64(lanes.m_vOdd, kRunning, vTripled, vZeros);
    lanes.m_vLength = _mm512_mask_add_epi64(lanes.m_vLength, kRunning, vAfterTriple, vZeros);
    lanes.m_kRunning = RunningLanes<TKernel>(lanes);
}

// The starts of the lanes kFill: index vSpread of the block. Evenly spaced
// starts are computed; a list is read with one expanding load, as kFill
// takes the next consecutive indices from nNext.
TESSALINE_AVX512_TARGET inline __m512i LoadStarts(const SStrideStarts& starts, __m512i vSpread, __mmask8, int64_t)
{
    const __m512i vOffset = _mm512_mullo_epi64(vSpread, _mm512_set1_epi64(starts.m_nStride));
    return _mm512_add_epi64(vOffset, _mm512_set1_epi64(starts.m_nFirst));
}

TESSALINE_AVX512_TARGET inline __m512i LoadStarts(const SListStarts& starts, __m512i, __mmask8 kFill, int64_t nNext)
{
    return _mm512_maskz_expandloadu_epi64(kFill, starts.m_pStarts + nNext);
}

// Gives the free lanes the next starts, indices nNext, nNext + 1, ... up to
// nEnd in the block, in one go: an expand spreads consecutive indices over
// the free lanes. An even start's halvings are taken at once, as in the
// scalar kernel. Returns the next index to hand out.
template <typename TKernel, typename TStarts>
TESSALINE_AVX512_TARGET inline int64_t FillFreeLanes(SLaneGroup& lanes, const TStarts& starts, int64_t nNext,
                                                     int64_t nEnd)
{
    const __mmask8 kFree = static_cast<__mmask8>(~lanes.m_kBusy);
    const __m512i vIndices = _mm512_add_epi64(_mm512_set1_epi64(nNext), _mm512_set_epi64(7, 6, 5, 4, 3, 2, 1, 0));
    const __m512i vSpread = _mm512_maskz_expand_epi64(kFree, vIndices);
    const __mmask8 kFill = _mm512_mask_cmplt_epi64_mask(kFree, vSpread, _mm512_set1_epi64(nEnd));
    const __m512i vStart = LoadStarts(starts, vSpread, kFill, nNext);
    const __m512i vZeros = TrailingZeros(vStart);
    lanes.m_vIndex = _mm512_mask_mov_epi64(lanes.m_vIndex, kFill, vSpread);
    lanes.m_vOdd = _mm512_mask_srlv_epi64(lanes.m_vOdd, kFill, vStart, vZeros);
    lanes.m_vLength = _mm512_mask_mov_epi64(lanes.m_vLength, kFill, vZeros);
    lanes.m_vMax = _mm512_mask_mov_epi64(lanes.m_vMax, kFill, vStart);
    lanes.m_vMaxStep = _mm512_mask_mov_epi64(lanes.m_vMaxStep, kFill, _mm512_setzero_si512());
    lanes.m_kBusy |= kFill;
    lanes.m_kRunning = RunningLanes<TKernel>(lanes);
    return nNext + std::popcount(static_cast<unsigned>(kFill));
}

// Writes the summaries of the busy lanes that stand still and frees them. A
// lane below FLOOR or above LIMIT_64 is finished by the kernel's Finish from
// where it stands (at 1 it is done).
template <typename TKernel>
TESSALINE_AVX512_TARGET inline void WriteStoppedLanes(SLaneGroup& lanes, std::span<CSequenceSummary> summaries)
{
    alignas(64) uint64_t odd[8], length[8], maximum[8], maxStep[8], index[8];
    _mm512_store_si512(odd, lanes.m_vOdd);
    _mm512_store_si512(length, lanes.m_vLength);
    _mm512_store_si512(maximum, lanes.m_vMax);
    _mm512_store_si512(maxStep, lanes.m_vMaxStep);
    _mm512_store_si512(index, lanes.m_vIndex);
    const unsigned nStopped = lanes.m_kBusy & ~lanes.m_kRunning & 0xFFu;
    for (unsigned nLanes = nStopped; nLanes != 0; nLanes &= nLanes - 1) {
        const int i = std::countr_zero(nLanes);
        const SOddWalk<uint64_t> walk{odd[i], maximum[i], static_cast<int64_t>(length[i]),
                                      static_cast<int64_t>(maxStep[i])};
        summaries[index[i]] = TKernel::Finish(TKernel::Widen(walk));
    }
    lanes.m_kBusy = lanes.m_kRunning;
}

// Whether every group still has more than 8 - REFILL_GROUP_SIZE lanes running.
template <int GROUPS, int REFILL>
TESSALINE_AVX512_TARGET inline bool AllGroupsRunning(const SLaneGroup (&groups)[GROUPS])
{
    for (const SLaneGroup& lanes : groups)
        if (std::popcount(static_cast<unsigned>(lanes.m_kRunning)) <= 8 - REFILL)
            return false;
    return true;
}

template <int GROUPS>
TESSALINE_AVX512_TARGET inline bool AnyGroupRunning(const SLaneGroup (&groups)[GROUPS])
{
    for (const SLaneGroup& lanes : groups)
        if (lanes.m_kRunning != 0)
            return true;
    return false;
}

// summaries[i] becomes the summary of starts[i]. Lanes step until enough of
// a group stand still, then the stopped ones are written and refilled
// together; at the block's end the last walks run out with their finished
// neighbours masked.
template <typename TKernel, int GROUPS = LANE_GROUPS, int REFILL = REFILL_GROUP_SIZE, typename TStarts>
TESSALINE_AVX512_TARGET void SummarizeStartsAvx512(const TStarts& starts, std::span<CSequenceSummary> summaries)
{
    const int64_t nCount = static_cast<int64_t>(summaries.size());
    SLaneGroup groups[GROUPS] = {};
    int64_t nNext = 0;
    while (nNext < nCount) {
        for (SLaneGroup& lanes : groups)
            nNext = FillFreeLanes<TKernel>(lanes, starts, nNext, nCount);
        while (AllGroupsRunning<GROUPS, REFILL>(groups))
            for (SLaneGroup& lanes : groups)
                StepLanes<TKernel>(lanes);
        for (SLaneGroup& lanes : groups)
            WriteStoppedLanes<TKernel>(lanes, summaries);
    }
    while (AnyGroupRunning(groups))
        for (SLaneGroup& lanes : groups)
            StepLanes<TKernel>(lanes);
    for (SLaneGroup& lanes : groups)
        WriteStoppedLanes<TKernel>(lanes, summaries);
}

// summaries[i] becomes the summary of nFirst + i * nStride (the
// SummarizeBlock contract).
template <typename TKernel, int GROUPS = LANE_GROUPS, int REFILL = REFILL_GROUP_SIZE>
TESSALINE_AVX512_TARGET void SummarizeBlockAvx512(int64_t nFirst, std::span<CSequenceSummary> summaries,
                                                  int64_t nStride = 1)
{
    SummarizeStartsAvx512<TKernel, GROUPS, REFILL>(SStrideStarts{nFirst, nStride}, summaries);
}

#endif
