#pragma once

#include <cstdint>
#include <vector>

#include "engine/SequenceKernel.h"

// The summaries of every odd value below 2^TABLE_BITS, so that a walk that
// falls below it ends at once: from an odd value v the rest of a sequence is
// v's own sequence, so its length adds v's length, and its maximum is v's
// maximum where that is strictly greater than the walk's (reached v's
// maximum step later), else the walk's. Exact, and the summaries are those
// of the plain loop. Built on first use from the kernel (512 KB, a few
// hundredths of a second at most).
class CSmallValueTable {
public:
    // Chosen by measurement (bench/README.md).
    static constexpr int TABLE_BITS = 16;
    static constexpr uint64_t TABLE_END = uint64_t{1} << TABLE_BITS;

    CSmallValueTable();

    // The summary of a walk that stands at an odd value below TABLE_END.
    CSequenceSummary Finish(const SKernelWalk& walk) const
    {
        const SEntry& entry = m_Entries[static_cast<std::size_t>(walk.m_nOdd / 2)];
        CSequenceSummary summary{walk.m_nLength + entry.m_nLength, walk.m_nMaxStep, WideFromUInt128(walk.m_nMax), true};
        if (entry.m_nMax > walk.m_nMax) {
            summary.m_Max = WideFromUInt64(entry.m_nMax);
            summary.m_nMaxStep = walk.m_nLength + entry.m_nMaxStep;
        }
        return summary;
    }

    static const CSmallValueTable& Get();

private:
    struct SEntry {
        uint64_t m_nMax = 1;
        uint32_t m_nLength = 0;
        uint32_t m_nMaxStep = 0;
    };
    std::vector<SEntry> m_Entries;  // odd value v at v / 2
};

// The exact kernel, with walks that fall below the table's end finished from
// the table: what the record search walks its surviving starts with.
struct CTableFinishKernel {
    using TBase = CExactKernel;
    static constexpr uint64_t LIMIT_64 = TBase::LIMIT_64;
    static constexpr UInt128 LIMIT_128 = TBase::LIMIT_128;
    static constexpr uint64_t FLOOR = CSmallValueTable::TABLE_END;

    static SKernelWalk Widen(const SOddWalk<uint64_t>& walk) { return TBase::Widen(walk); }

    // FLOOR <= n <= LIMIT_64, as one unsigned comparison.
    static bool IsWithin64(const SOddWalk<uint64_t>& walk) { return walk.m_nOdd - FLOOR <= LIMIT_64 - FLOOR; }

    static CSequenceSummary Finish(const SKernelWalk& walk)
    {
        return walk.m_nOdd < FLOOR ? CSmallValueTable::Get().Finish(walk) : TBase::Finish(walk);
    }
};
