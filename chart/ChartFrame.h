// The part of a graph page's paint that is the same for every chart.
#pragma once

#include "chart/ChartBase.h"

// Lays the chart out in rcClient (bringing a newly set range into its
// scales), then draws the optional border, the titles (the vertical one is
// blank), the axes and the optional grid.
void DrawChartFrame(CChartBase& chart, const CRect& rcClient, COLORREF crBorder, const QString& strTitle,
                    const QString& strXTitle, bool bShowBorder, bool bShowTitles, bool bShowGrid);
