// A logarithmic value scale: positions by the decimal logarithm, ticks at
// the powers of ten with their exact whole values as labels. The scale runs
// from its low end (at least 1) to its high end; values below 1 have no
// logarithm and lie on the low end.
#pragma once

#include "chart/ChartNumber.h"
#include "chart/ScaleTicks.h"

// log10 of nValue; exactly k for 10^k, so a power of ten lies on its tick.
// Values below 1 give 0.
double DecimalLog(CChartNumber nValue);
// Where nValue lies between nLow (0) and nHigh (1) on the logarithmic scale;
// a low end below 1 counts as 1, and a scale without width gives 0.
double LogFraction(CChartNumber nValue, CChartNumber nLow, CChartNumber nHigh);
// The whole value at dFraction of the way from nLow to nHigh, rounded to the
// nearest and kept between the two ends.
CChartNumber LogValueAt(double dFraction, CChartNumber nLow, CChartNumber nHigh);
// The smallest power of ten of at least nValue (1 for values below 1), at
// most 10^38 (CHART_NUMBER_LIMIT): the top of a logarithmic scale.
CChartNumber PowerOfTenAtLeast(CChartNumber nValue);
// The ticks of a side running from its high end m_nFrom at m_nStart to its
// low end m_nTo (the vertical side): a labelled major on every power of
// ten, minor ticks on its multiples 2 to 9. With fewer than two powers of
// ten inside, the ends are labelled majors too. The majors are whole steps,
// so the grid follows them. Ticks lie at the pixels the mapping gives.
SScaleTicks LogScaleTicks(const SScaleSpan& side);
// The pixel of nValue on such a side, as the mapping computes it.
int LogPosition(const SScaleSpan& side, CChartNumber nValue);
