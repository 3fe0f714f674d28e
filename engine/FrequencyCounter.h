#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/WideNumber.h"

// One row of a frequency table: a length or a maximum, and how many start
// numbers have it.
template <typename TValue>
struct CFrequencyRow {
    TValue m_Value;
    int32_t m_nCount = 0;
};
using CLengthFrequency = CFrequencyRow<int64_t>;
using CMaximumFrequency = CFrequencyRow<CWideNumber>;

// All 64 bits of a hash depend on all three limbs, so values that differ in
// one limb only (the high one included) spread over the table.
struct CWideNumberHash {
    static constexpr uint64_t MixBits(uint64_t x)
    {
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        x *= 0xc4ceb9fe1a85ec53ULL;
        x ^= x >> 33;
        return x;
    }
    constexpr std::size_t operator()(const CWideNumber& value) const
    {
        // Odd multipliers: a change of any one limb changes the sum.
        const uint64_t nSum = static_cast<uint64_t>(value.m_Low)
                              + static_cast<uint64_t>(value.m_Mid) * 0x9e3779b97f4a7c15ULL
                              + static_cast<uint64_t>(value.m_High) * 0xbf58476d1ce4e5b9ULL;
        return static_cast<std::size_t>(MixBits(nSum));
    }
};

// Counts values as they come and keeps the rows in order of first
// occurrence: what a frequency table of a range shows, whether the range is
// held in memory (the multiple-sequences window) or streamed (the command
// line).
//
// The rows are found through a flat open-addressing table with linear
// probing, at most half full. A slot holds the row's index plus one (0 is an
// empty slot) in its low 32 bits and the high 32 bits of the value's hash in
// its high 32 bits, so a probe reads a row only when that part of the hash
// matches. The slot index comes from the hash's low bits: THash must spread
// the values there (std::hash of dense small integers such as lengths does).
// 32 bits of row index are far more rows than memory can hold.
template <typename TValue, typename THash>
class CFrequencyCounter {
public:
    explicit CFrequencyCounter(std::size_t nExpectedRows = 0)
        : m_Slots(SlotCountFor(nExpectedRows))
    {
        m_Rows.reserve(nExpectedRows);
    }

    // Counts one value; true when it opened a new row.
    bool Add(const TValue& value)
    {
        const uint64_t nHash = THash{}(value);
        std::size_t nSlot = static_cast<std::size_t>(nHash) & SlotMask();
        for (;; nSlot = (nSlot + 1) & SlotMask()) {
            const uint64_t nEntry = m_Slots[nSlot];
            if (nEntry == EMPTY_SLOT) {
                OpenRow(nSlot, nHash, value);
                return true;
            }
            if (((nEntry ^ nHash) & TAG_BITS) == 0) {
                CFrequencyRow<TValue>& row = m_Rows[(nEntry & ROW_BITS) - 1];
                if (row.m_Value == value) {
                    ++row.m_nCount;
                    return false;
                }
            }
        }
    }

    const std::vector<CFrequencyRow<TValue>>& Rows() const { return m_Rows; }
    std::vector<CFrequencyRow<TValue>> TakeRows() { return std::move(m_Rows); }

private:
    static constexpr uint64_t EMPTY_SLOT = 0;
    static constexpr uint64_t ROW_BITS = 0xffff'ffffULL;
    static constexpr uint64_t TAG_BITS = ~ROW_BITS;
    static constexpr std::size_t MIN_SLOTS = 16;

    // A power of two at least twice the rows.
    static std::size_t SlotCountFor(std::size_t nRows) { return std::bit_ceil(std::max(nRows * 2, MIN_SLOTS)); }
    std::size_t SlotMask() const { return m_Slots.size() - 1; }

    void OpenRow(std::size_t nSlot, uint64_t nHash, const TValue& value)
    {
        m_Slots[nSlot] = SlotEntry(nHash, m_Rows.size());
        m_Rows.push_back(CFrequencyRow<TValue>{value, 1});
        if (m_Rows.size() * 2 > m_Slots.size())
            Grow();
    }

    static uint64_t SlotEntry(uint64_t nHash, std::size_t nRow) { return (nHash & TAG_BITS) | (nRow + 1); }

    // Doubles the slots and places every row again: the rows are distinct,
    // so each goes to the first empty slot of its probe.
    void Grow()
    {
        m_Slots.assign(m_Slots.size() * 2, EMPTY_SLOT);
        for (std::size_t nRow = 0; nRow < m_Rows.size(); ++nRow) {
            const uint64_t nHash = THash{}(m_Rows[nRow].m_Value);
            std::size_t nSlot = static_cast<std::size_t>(nHash) & SlotMask();
            while (m_Slots[nSlot] != EMPTY_SLOT)
                nSlot = (nSlot + 1) & SlotMask();
            m_Slots[nSlot] = SlotEntry(nHash, nRow);
        }
    }

    std::vector<CFrequencyRow<TValue>> m_Rows;
    std::vector<uint64_t> m_Slots;
};
using CLengthFrequencyCounter = CFrequencyCounter<int64_t, std::hash<int64_t>>;
using CMaximumFrequencyCounter = CFrequencyCounter<CWideNumber, CWideNumberHash>;
