// The ticks of one scale of a chart: their pixels along the plot's side,
// which of them are major, and the exact text of each labelled value.
#pragma once

#include "chart/ChartNumber.h"

#include <QString>

#include <vector>

struct SChartTick {
    int m_nPos = 0;
    bool m_bMajor = false;
    QString m_strLabel;  // empty where no value is shown
};

// A side of the plot: its first pixel and length, and the values at its two
// ends (the first at m_nStart).
struct SScaleSpan {
    int m_nStart = 0;
    int m_nLength = 0;
    CChartNumber m_nFrom = 0;
    CChartNumber m_nTo = 0;
};

struct SScaleTicks {
    std::vector<SChartTick> m_Ticks;  // from the side's start to its end
    // The majors were placed on whole numbers instead of evenly: the grid
    // follows them.
    bool m_bWholeSteps = false;
};

// nTicks + 1 evenly spaced steps, every nTicks / 10-th major and labelled
// with its exact value written with nPrecision decimals. With no decimals a
// label is a whole number: when an evenly spaced major has no whole value,
// the majors are placed on the multiples of a round whole step (1, 2 or 5
// times a power of ten, at most ten steps) between the two ends, and the
// ends themselves; a side whose ends are equal has one label.
SScaleTicks ScaleTicks(const SScaleSpan& side, int nTicks, int nPrecision);

// Thins the labels of one side so that none overlaps the next: keeps every
// second, fifth or tenth labelled major (the fewest that do not overlap),
// always the first and the last. nExtents[k] is the extent of the k-th
// label along the side, nGap the space kept between two labels.
void ThinLabels(std::vector<SChartTick>& ticks, const std::vector<int>& nExtents, int nGap);
