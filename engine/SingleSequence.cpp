#include "engine/SingleSequence.h"

#include "engine/SequenceStepper.h"

namespace {
// A sequence fits when it reaches 1 within this many steps.
constexpr int64_t MAX_STEPS = SEQUENCE_CAPACITY - 1;
}  // namespace

// A dry walk, so that a sequence too long for the tables is refused before
// the record is touched. It costs one more pass over a few thousand steps.
ESequenceResult CSingleSequence::Check(int64_t nStart)
{
    if (nStart < 1)
        return ESequenceResult::StartBelowOne;
    const auto noValues = [](int64_t, const CWideNumber&) {};
    if (!WalkSequence(nStart, MAX_STEPS, noValues).m_bComplete)
        return ESequenceResult::TooLong;
    return ESequenceResult::Ok;
}

ESequenceResult CSingleSequence::Compute(int64_t nStart)
{
    if (const ESequenceResult eCheck = Check(nStart); eCheck != ESequenceResult::Ok)
        return eCheck;

    m_nStart = nStart;
    StoreEntry(0, CWideNumber::FromInt64(nStart));
    const CSequenceSummary summary = WalkSequence(
        nStart, MAX_STEPS, [this](int64_t nStep, const CWideNumber& value) { StoreEntry(nStep, value); });
    m_nCount = static_cast<int32_t>(summary.m_nLength + 1);
    m_nMaxStep = static_cast<int32_t>(summary.m_nMaxStep);
    m_Max = summary.m_Max;
    return ESequenceResult::Ok;
}

std::span<const int64_t> CSingleSequence::ValidPart(const CTable& table) const
{
    return std::span<const int64_t>(table.data(), IsComputed() ? static_cast<std::size_t>(m_nCount) : 0);
}

void CSingleSequence::StoreEntry(int64_t nStep, const CWideNumber& value)
{
    m_StepIndex[nStep] = nStep;
    m_LowLimb[nStep] = value.m_Low;
    m_MidLimb[nStep] = value.m_Mid;
    m_HighLimb[nStep] = value.m_High;
}
