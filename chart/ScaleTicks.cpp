#include "chart/ScaleTicks.h"

#include "chart/TruncPixel.h"
#include "chart/ValueText.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// How many labelled majors to go on from one kept label to the next.
constexpr std::array<size_t, 4> THINNING_STEPS = {1, 2, 5, 10};

// The value of step i of n from the side's start, exactly: the span is cut
// into n whole parts and a remainder first, so no product comes near the
// ends of 128 bits.
SScaleValue StepValue(const SScaleSpan& side, int i, int n)
{
    const CChartNumber nSpan = side.m_nTo - side.m_nFrom;
    const CChartNumber nPart = nSpan / n;
    // The remainder's share: -n < nRest < n, times i at most n.
    const std::int64_t nRest = static_cast<std::int64_t>(nSpan % n) * i;
    CChartNumber nWhole = side.m_nFrom + nPart * i + nRest / n;
    std::int64_t nNumerator = nRest % n;
    if (nNumerator < 0) {
        --nWhole;  // division truncates toward zero; this floors
        nNumerator += n;
    }
    return {nWhole, nNumerator, n};
}

// The pixel of the whole number nValue on the side.
int WholePosition(const SScaleSpan& side, CChartNumber nValue)
{
    const auto dSpan = static_cast<double>(side.m_nTo - side.m_nFrom);
    const auto dOffset = static_cast<double>(nValue - side.m_nFrom);
    return TruncPixel(side.m_nLength * (dOffset / dSpan) + side.m_nStart);
}

// The smallest of 1, 2, 5, 10, 20, 50, ... that divides nSpan into at most
// ten steps. A step times ten is compared as the span divided by ten,
// rounded up, so no step near 10^38 is multiplied past 128 bits.
CChartNumber RoundStep(CChartNumber nSpan)
{
    const CChartNumber nTenth = (nSpan + 9) / 10;
    CChartNumber nPower = 1;
    for (;;) {
        for (int nFactor : {1, 2, 5}) {
            if (nPower * nFactor >= nTenth)
                return nPower * nFactor;
        }
        nPower *= 10;
    }
}

// The first multiple of nStep after nValue in the direction nDirection.
CChartNumber NextMultiple(CChartNumber nValue, CChartNumber nStep, int nDirection)
{
    CChartNumber nFloor = nValue / nStep * nStep;
    if (nFloor > nValue)
        nFloor -= nStep;  // division truncates toward zero; this floors
    if (nDirection > 0)
        return nFloor + nStep;
    return nFloor == nValue ? nValue - nStep : nFloor;
}

// Majors on the multiples of a round whole step, minor ticks on the fifths
// of it (on every whole number when the step is 2, none when it is 1), and
// the two ends labelled. A major too close to an end (less than half a
// step) keeps its tick but not its label, which would crowd the end's.
std::vector<SChartTick> WholeStepTicks(const SScaleSpan& side)
{
    const int nEnd = side.m_nStart + side.m_nLength;
    const CChartNumber nSpan = side.m_nTo - side.m_nFrom;
    if (nSpan == 0)
        return {{side.m_nStart, true, WholeValueText(side.m_nFrom)}, {nEnd, true, QString()}};
    const int nDirection = nSpan > 0 ? 1 : -1;
    const CChartNumber nDistance = nSpan * nDirection;
    const CChartNumber nStep = RoundStep(nDistance);
    const CChartNumber nMinor = nStep >= 5 ? nStep / 5 : 1;
    std::vector<SChartTick> ticks{{side.m_nStart, true, WholeValueText(side.m_nFrom)}};
    for (CChartNumber v = NextMultiple(side.m_nFrom, nMinor, nDirection); (side.m_nTo - v) * nDirection > 0;
         v += nMinor * nDirection) {
        const bool bMajor = v % nStep == 0;
        const CChartNumber nNearest = std::min((v - side.m_nFrom) * nDirection, (side.m_nTo - v) * nDirection);
        const bool bLabel = bMajor && 2 * nNearest >= nStep;
        ticks.push_back({WholePosition(side, v), bMajor, bLabel ? WholeValueText(v) : QString()});
    }
    ticks.push_back({nEnd, true, WholeValueText(side.m_nTo)});
    return ticks;
}

// Whether the labels of ticks a and b, centred on their pixels, come closer
// than nGap.
bool Overlap(const SChartTick& a, int nExtentA, const SChartTick& b, int nExtentB, int nGap)
{
    return 2 * std::abs(b.m_nPos - a.m_nPos) < nExtentA + nExtentB + 2 * nGap;
}

// The labels kept when every nStep-th is: always the first and the last;
// the one before the last goes when it would overlap the last.
std::vector<size_t> KeptLabels(size_t nLabels, size_t nStep, const std::vector<const SChartTick*>& labelled,
                               const std::vector<int>& nExtents, int nGap)
{
    std::vector<size_t> kept;
    for (size_t k = 0; k + 1 < nLabels; k += nStep)
        kept.push_back(k);
    const size_t nLast = nLabels - 1;
    if (kept.size() > 1
        && Overlap(*labelled[kept.back()], nExtents[kept.back()], *labelled[nLast], nExtents[nLast], nGap))
        kept.pop_back();
    if (kept.empty() || kept.back() != nLast)
        kept.push_back(nLast);
    return kept;
}

bool AnyOverlap(const std::vector<size_t>& kept, const std::vector<const SChartTick*>& labelled,
                const std::vector<int>& nExtents, int nGap)
{
    for (size_t k = 1; k < kept.size(); ++k) {
        if (Overlap(*labelled[kept[k - 1]], nExtents[kept[k - 1]], *labelled[kept[k]], nExtents[kept[k]], nGap))
            return true;
    }
    return false;
}

}  // namespace

SScaleTicks ScaleTicks(const SScaleSpan& side, int nTicks, int nPrecision)
{
    SScaleTicks scale;
    if (nTicks <= 0)
        return scale;
    const int nMajor = std::max(nTicks / 10, 1);
    scale.m_Ticks.reserve(nTicks + 1);
    bool bAllWhole = true;
    for (int i = 0; i <= nTicks; ++i) {
        SChartTick tick{TruncPixel(static_cast<double>(side.m_nLength) * i / nTicks + side.m_nStart), i % nMajor == 0,
                        QString()};
        if (tick.m_bMajor) {
            const SScaleValue value = StepValue(side, i, nTicks);
            bAllWhole = bAllWhole && value.IsWhole();
            tick.m_strLabel = FormatValue(nPrecision, value);
        }
        scale.m_Ticks.push_back(tick);
    }
    const bool bEqualEnds = side.m_nFrom == side.m_nTo;
    if (nPrecision == 0 && (!bAllWhole || bEqualEnds)) {
        scale.m_Ticks = WholeStepTicks(side);
        scale.m_bWholeSteps = true;
    }
    return scale;
}

void ThinLabels(std::vector<SChartTick>& ticks, const std::vector<int>& nExtents, int nGap)
{
    std::vector<const SChartTick*> labelled;
    for (const SChartTick& tick : ticks) {
        if (!tick.m_strLabel.isEmpty())
            labelled.push_back(&tick);
    }
    if (labelled.size() < 2 || nExtents.size() != labelled.size())
        return;
    std::vector<size_t> kept = {0};
    const size_t nLast = labelled.size() - 1;
    if (!Overlap(*labelled[0], nExtents[0], *labelled[nLast], nExtents[nLast], nGap))
        kept.push_back(nLast);
    for (size_t nStep : THINNING_STEPS) {
        std::vector<size_t> candidate = KeptLabels(labelled.size(), nStep, labelled, nExtents, nGap);
        if (!AnyOverlap(candidate, labelled, nExtents, nGap)) {
            kept = std::move(candidate);
            break;
        }
    }
    std::vector<bool> bKeep(labelled.size(), false);
    for (size_t k : kept)
        bKeep[k] = true;
    size_t k = 0;
    for (SChartTick& tick : ticks) {
        if (tick.m_strLabel.isEmpty())
            continue;
        if (!bKeep[k++])
            tick.m_strLabel.clear();
    }
}
