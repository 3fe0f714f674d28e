#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/WideNumber.h"

// Number of values a single sequence record holds. Every start of at most
// 18 digits needs well under this.
inline constexpr int32_t SEQUENCE_CAPACITY = 4000;

// Why Compute did or did not replace the record.
enum class ESequenceResult {
    Ok,
    StartBelowOne,  // 0 halves to itself, negatives cycle: never reaches 1
    TooLong,        // more than SEQUENCE_CAPACITY values
};

// One whole sequence: every value with its step index, the length, and the
// maximum with the step that first reaches it. The tables are embedded in
// the record, so computing allocates nothing.
class CSingleSequence {
public:
    // Replaces the record with the sequence of nStart. A refused start leaves
    // every field as it was.
    ESequenceResult Compute(int64_t nStart);
    // What Compute would answer for nStart, without touching a record.
    static ESequenceResult Check(int64_t nStart);

    bool IsComputed() const { return m_nCount != -1; }
    int64_t Start() const { return m_nStart; }
    int32_t Count() const { return m_nCount; }
    int32_t Length() const { return m_nCount - 1; }
    int32_t MaxStep() const { return m_nMaxStep; }
    const CWideNumber& Max() const { return m_Max; }

    // The value after i steps, 0 <= i < Count().
    CWideNumber ValueAt(int32_t i) const { return CWideNumber{m_LowLimb[i], m_MidLimb[i], m_HighLimb[i]}; }

    // The valid part (Count() entries) of each table, empty before Compute.
    std::span<const int64_t> StepIndices() const { return ValidPart(m_StepIndex); }
    std::span<const int64_t> LowLimbs() const { return ValidPart(m_LowLimb); }
    std::span<const int64_t> MidLimbs() const { return ValidPart(m_MidLimb); }
    std::span<const int64_t> HighLimbs() const { return ValidPart(m_HighLimb); }

private:
    using CTable = std::array<int64_t, SEQUENCE_CAPACITY>;

    std::span<const int64_t> ValidPart(const CTable& table) const;
    void StoreEntry(int64_t nStep, const CWideNumber& value);

    int64_t m_nStart = 1;
    int32_t m_nCount = -1;
    int32_t m_nMaxStep = 0;
    CWideNumber m_Max;
    CTable m_StepIndex{};
    CTable m_LowLimb{};
    CTable m_MidLimb{};
    CTable m_HighLimb{};
};
