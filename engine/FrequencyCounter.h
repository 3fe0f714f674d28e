#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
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

struct CWideNumberHash {
    std::size_t operator()(const CWideNumber& value) const;
};

// Counts values as they come and keeps the rows in order of first
// occurrence: what a frequency table of a range shows, whether the range is
// held in memory (the multiple-sequences window) or streamed (the command
// line).
template <typename TValue, typename THash>
class CFrequencyCounter {
public:
    explicit CFrequencyCounter(std::size_t nExpectedRows = 0) { m_RowOfValue.reserve(nExpectedRows); }

    // Counts one value; true when it opened a new row.
    bool Add(const TValue& value)
    {
        const auto [it, bNew] = m_RowOfValue.try_emplace(value, m_Rows.size());
        if (bNew)
            m_Rows.push_back(CFrequencyRow<TValue>{value, 0});
        ++m_Rows[it->second].m_nCount;
        return bNew;
    }

    const std::vector<CFrequencyRow<TValue>>& Rows() const { return m_Rows; }
    std::vector<CFrequencyRow<TValue>> TakeRows() { return std::move(m_Rows); }

private:
    std::vector<CFrequencyRow<TValue>> m_Rows;
    std::unordered_map<TValue, std::size_t, THash> m_RowOfValue;
};
using CLengthFrequencyCounter = CFrequencyCounter<int64_t, std::hash<int64_t>>;
using CMaximumFrequencyCounter = CFrequencyCounter<CWideNumber, CWideNumberHash>;
