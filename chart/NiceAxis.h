// Round axis maxima for the graph pages.
#pragma once

#include "chart/ChartNumber.h"

#include <cstdint>

// The first value of the nice-maximum table (10, 20, 40, 50, 100, ...,
// 5000000000000000) that is at least nValue; 0 when nValue is above them all.
std::int64_t NiceAxisMaximum(std::int64_t nValue);

// The same up to 5000000000000000; above it the table goes on in steps of
// 1, 2.5 and 5 times a power of ten up to 10^38 (CHART_NUMBER_LIMIT), so
// that every value a graph page can chart gets a scale. 0 above the limit.
CChartNumber NiceScaleMaximum(CChartNumber nValue);
