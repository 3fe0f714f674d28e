#pragma once

#include <cstdint>
#include <limits>

#include "engine/WideNumber.h"

// The one stepping routine of the program. It walks a sequence on a
// CWideNumber and keeps two flags beside the value so that zero upper limbs
// cost nothing: while both are clear every step works on m_Low alone.
// Invariant: each flag tells whether its limb is non-zero.
// The values are exactly those of the plain TripleAddOne and Halve.
class CSequenceStepper {
public:
    explicit constexpr CSequenceStepper(int64_t nStart)
        : CSequenceStepper(CWideNumber::FromInt64(nStart))
    {}

    // Any value of a sequence, for example one far above the 64-bit starts.
    explicit constexpr CSequenceStepper(const CWideNumber& value)
        : m_Value(value)
        , m_bMidLimb(value.m_Mid > 0)
        , m_bHighLimb(value.m_High > 0)
    {}

    constexpr const CWideNumber& Value() const { return m_Value; }
    constexpr bool IsOne() const { return m_Value.IsOne(); }

    // One step; true when it was a tripling (the only step that can raise
    // the maximum).
    constexpr bool Step()
    {
        if (m_Value.IsOdd()) {
            TripleAddOne();
            return true;
        }
        Halve();
        return false;
    }

private:
    // While both flags are clear the value is below 10^18 and the step
    // works on m_Low alone; otherwise it is the full step on all limbs.
    constexpr void TripleAddOne()
    {
        if (m_bMidLimb || m_bHighLimb) {
            m_Value.TripleAddOne();
            UpdateFlags();
            return;
        }
        m_Value.m_Low = 3 * m_Value.m_Low + 1;
        if (m_Value.m_Low >= WIDE_BASE) {
            m_Value.m_Mid = m_Value.m_Low / WIDE_BASE;
            m_Value.m_Low %= WIDE_BASE;
            m_bMidLimb = true;
        }
    }

    constexpr void Halve()
    {
        if (m_bMidLimb || m_bHighLimb) {
            m_Value.Halve();
            UpdateFlags();
            return;
        }
        m_Value.m_Low /= 2;
    }

    // A carry into a limb sets its flag; a limb halved to 0 clears it.
    constexpr void UpdateFlags()
    {
        m_bMidLimb = m_Value.m_Mid != 0;
        m_bHighLimb = m_Value.m_High != 0;
    }

    CWideNumber m_Value;
    bool m_bMidLimb;
    bool m_bHighLimb;
};

// What a walk over one sequence found: its length in steps, its maximum
// (the start included) and the first step reaching it. m_bComplete is false
// when the walk stopped at its step limit before reaching 1.
struct CSequenceSummary {
    int64_t m_nLength = 0;
    int64_t m_nMaxStep = 0;
    CWideNumber m_Max;
    bool m_bComplete = true;
};

inline constexpr int64_t NO_STEP_LIMIT = std::numeric_limits<int64_t>::max();

// Continues a walk from the stepper's value, with what the walk has found so
// far in summary, until 1 or until summary.m_nLength reaches nStepLimit,
// handing each value after a step to fnOnValue(step, value). The maximum
// replaces only on strictly greater, so its first occurrence is the one kept.
template <typename FOnValue>
constexpr void ContinueWalk(CSequenceStepper& stepper, CSequenceSummary& summary, int64_t nStepLimit,
                            FOnValue&& fnOnValue)
{
    while (!stepper.IsOne()) {
        if (summary.m_nLength == nStepLimit) {
            summary.m_bComplete = false;
            break;
        }
        const bool bTripled = stepper.Step();
        ++summary.m_nLength;
        if (bTripled && CWideNumber::Compare(stepper.Value(), summary.m_Max) > 0) {
            summary.m_Max = stepper.Value();
            summary.m_nMaxStep = summary.m_nLength;
        }
        fnOnValue(summary.m_nLength, stepper.Value());
    }
}

// Walks the sequence of nStart (1 or more: smaller starts never reach 1) for
// at most nStepLimit steps, handing each value after a step to
// fnOnValue(step, value).
template <typename FOnValue>
constexpr CSequenceSummary WalkSequence(int64_t nStart, int64_t nStepLimit, FOnValue&& fnOnValue)
{
    CSequenceStepper stepper(nStart);
    CSequenceSummary summary;
    summary.m_Max = stepper.Value();
    ContinueWalk(stepper, summary, nStepLimit, fnOnValue);
    return summary;
}

// Length and maximum of a whole sequence: what the range statistics and the
// record search need of every start number (1 .. INT64_MAX). Computed by the
// fast kernel of SequenceKernel.h; the results are those of WalkSequence.
CSequenceSummary SummarizeSequence(int64_t nStart);
