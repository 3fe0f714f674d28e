// The whole numbers a chart carries on both sides: 128 bits, so sequence
// values of 10^18 and more (18-digit starts climb to 36 digits) keep every
// digit, in the scales' labels as in the pixels' mapping.
#pragma once

#include "engine/WideNumber.h"

#include <optional>

using CChartNumber = __int128;

// The largest value a chart shows: the top of its largest scale, linear
// (the nice maxima end there) or logarithmic (a power of ten).
inline constexpr CChartNumber CHART_NUMBER_LIMIT = static_cast<CChartNumber>(WIDE_BASE) * WIDE_BASE * 100;  // 10^38

// value exactly, when it lies in 0 .. CHART_NUMBER_LIMIT; nothing otherwise.
std::optional<CChartNumber> ChartNumberOf(const CWideNumber& value);
