#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/SequenceKernel.h"

// The block kernel of processors without AVX-512. One walk is a chain of
// dependent instructions (triple, count zeros, shift) that leaves most of
// the processor idle, so SCALAR_SLOTS walks take turns, one odd-to-odd step
// each per round, and their chains overlap. A walk that reaches 1 or would
// leave 64 bits is finished by the kernel and written, and its slot takes
// the next start of the block.

inline constexpr int SCALAR_SLOTS = 3;

// A slot's walk and the index of its start in the block; an idle slot stands
// at 1 with no start.
struct SBlockSlot {
    static constexpr std::size_t IDLE = SIZE_MAX;
    SOddWalk<uint64_t> m_Walk;
    std::size_t m_nIndex = IDLE;
};

// Where a block's starts come from: evenly spaced, or a list.
struct SStrideStarts {
    int64_t m_nFirst = 1;
    int64_t m_nStride = 1;
    int64_t operator[](std::size_t nIndex) const { return m_nFirst + static_cast<int64_t>(nIndex) * m_nStride; }
};

struct SListStarts {
    const int64_t* m_pStarts = nullptr;
    int64_t operator[](std::size_t nIndex) const { return m_pStarts[nIndex]; }
};

// Gives the slot the start at index nNext, or leaves it idle at the block's
// end. Returns the next index to hand out.
template <typename TStarts>
std::size_t FillSlot(SBlockSlot& slot, const TStarts& starts, std::size_t nNext, std::size_t nCount)
{
    if (nNext == nCount) {
        slot = SBlockSlot{};
        return nNext;
    }
    slot.m_Walk = SOddWalk<uint64_t>::FromStart(static_cast<uint64_t>(starts[nNext]));
    slot.m_nIndex = nNext;
    return nNext + 1;
}

// summaries[i] becomes the summary of starts[i].
template <typename TKernel, int SLOTS = SCALAR_SLOTS, typename TStarts>
void SummarizeStartsScalar(const TStarts& starts, std::span<CSequenceSummary> summaries)
{
    SBlockSlot slots[SLOTS];
    std::size_t nNext = 0;
    for (SBlockSlot& slot : slots)
        nNext = FillSlot(slot, starts, nNext, summaries.size());
    int nBusy = 0;
    for (const SBlockSlot& slot : slots)
        nBusy += slot.m_nIndex != SBlockSlot::IDLE;
    while (nBusy > 0) {
        for (SBlockSlot& slot : slots) {
            if (TKernel::IsWithin64(slot.m_Walk)) {
                slot.m_Walk.Advance();
            } else if (slot.m_nIndex != SBlockSlot::IDLE) {
                summaries[slot.m_nIndex] = TKernel::Finish(TKernel::Widen(slot.m_Walk));
                nNext = FillSlot(slot, starts, nNext, summaries.size());
                nBusy -= slot.m_nIndex == SBlockSlot::IDLE;
            }
        }
    }
}

// summaries[i] becomes the summary of nFirst + i * nStride (the
// SummarizeBlock contract).
template <typename TKernel, int SLOTS = SCALAR_SLOTS>
void SummarizeBlockScalar(int64_t nFirst, std::span<CSequenceSummary> summaries, int64_t nStride = 1)
{
    SummarizeStartsScalar<TKernel, SLOTS>(SStrideStarts{nFirst, nStride}, summaries);
}
