// Which point of a series a pixel of the plot points at: the readout of a
// chart, computed from its layout alone.
#pragma once

#include "chart/ChartLayout.h"
#include "chart/ChartMapping.h"

#include <cstdint>
#include <functional>

// Point i of a series, 0 <= i < the series' count; x ascends with i.
using CSeriesPoint = std::function<SChartValue(std::int64_t)>;

// The index of the point drawn nearest pt, by the distance between pixels,
// among the points shown: x inside the layout's range and the pixel inside
// the plot. Of points as near, the first. -1 when no point is shown.
std::int64_t NearestPoint(const SChartLayout& layout, std::int64_t nCount, const CSeriesPoint& pointAt,
                          const CPoint& pt);

// The first and the last index whose x lies inside the layout's range, or
// {0, -1} when none does.
std::pair<std::int64_t, std::int64_t> ShownPoints(const SChartLayout& layout, std::int64_t nCount,
                                                  const CSeriesPoint& pointAt);
