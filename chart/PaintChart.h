// PaintChart: the whole picture of a chart in one pass - background,
// border, titles, the plot frame with its scales, grid, the series, legend -
// off-screen and copied in one piece when the settings ask for it.
#pragma once

#include "chart/ChartLayout.h"
#include "chart/ChartMapping.h"
#include "chart/ChartSettings.h"
#include "platform/drawing/DrawContext.h"

#include <QString>
#include <functional>

// What one paint writes around the plot, and the border's colour.
struct SChartFrame {
    QString m_strTitle;
    QString m_strXTitle;
    QString m_strYTitle = QStringLiteral("  ");
    QString m_strLegend = QStringLiteral("Tessaline");
    COLORREF m_crBorder = RGB(0, 0, 0);
};

// Draws the data into the pass's context through the mapping, with the
// settings' series pen selected.
using CChartSeries = std::function<void(CDrawContext& dc, const CChartMapping& mapping)>;

void PaintChart(CDrawContext& dcTarget, const SChartSettings& settings, const SChartLayout& layout,
                const SChartFrame& frame, const CChartSeries& series);

// Instead of a chart: the background, and strNote in one line centred on
// the plot, saying why no chart is drawn.
void PaintChartNote(CDrawContext& dcTarget, const SChartSettings& settings, const SChartLayout& layout,
                    const QString& strNote);
