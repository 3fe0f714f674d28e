/*
 * Builds the odd-value summary table once from the exact kernel and shares one instance.
 */
#include "engine/SmallValueTable.h"

#include "engine/SieveBounds.h"

CSmallValueTable::CSmallValueTable()
    : m_Entries(TABLE_END / 2)
{
    for (uint64_t v = 1; v < TABLE_END; v += 2) {
        const CSequenceSummary summary = CExactKernel::Summarize(static_cast<int64_t>(v));
        // Odd v sits at v / 2, so 1 at 0 and 65535 at 32767.
        m_Entries[v / 2] = SEntry{UInt64Below(summary.m_Max), static_cast<uint32_t>(summary.m_nLength),
                                  static_cast<uint32_t>(summary.m_nMaxStep)};
    }
}

const CSmallValueTable& CSmallValueTable::Get()
{
    static const CSmallValueTable table;
    return table;
}
