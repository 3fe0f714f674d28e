/*
 * Follows the halve or triple-and-add-one steps in wide arithmetic down to 1, counting the steps
 * and keeping the highest value and its step.
 */
#include "engine/ReferenceSequence.h"

CSequenceSummary ReferenceSummarizeSequence(int64_t nStart)
{
    return ReferenceSummarizeValue(CWideNumber::FromInt64(nStart));
}

CSequenceSummary ReferenceSummarizeValue(const CWideNumber& start)
{
    CWideNumber value = start;
    CSequenceSummary summary;
    summary.m_Max = value;
    while (!value.IsOne()) {
        ++summary.m_nLength;
        if (value.IsOdd()) {
            value.TripleAddOne();
            // Only a 3n + 1 step can raise the value, so halving needs no check.
            if (CWideNumber::Compare(value, summary.m_Max) > 0) {
                summary.m_Max = value;
                summary.m_nMaxStep = summary.m_nLength;
            }
        } else {
            value.Halve();
        }
    }
    return summary;
}
