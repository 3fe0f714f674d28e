// The zoom window of a chart: the part of its range that a rectangle
// dragged over the plot covers, in whole numbers, so the scales laid out
// for it keep exact labels.
#pragma once

#include "chart/ChartLayout.h"

#include <optional>

// A side dragged over fewer pixels than this is not zoomed.
inline constexpr int MIN_ZOOM_PIXELS = 4;

// The range covered by the rectangle with the corners ptFrom and ptTo (both
// pixels included, any order), cut to the plot: the first to the last whole
// start number or step drawn in its columns, and the values of its rows. A side dragged over
// fewer than MIN_ZOOM_PIXELS keeps the layout's range; a side is at least
// one whole unit wide and stays inside the layout's range. Nothing when
// neither side changes.
std::optional<SChartRange> ZoomRange(const SChartLayout& layout, const CPoint& ptFrom, const CPoint& ptTo);
