/*
 * Draws the frame common to every chart.
 */
#include "chart/ChartFrame.h"

void DrawChartFrame(CChartBase& chart, const CRect& rcClient, COLORREF crBorder, const QString& strTitle,
                    const QString& strXTitle, bool bShowBorder, bool bShowTitles, bool bShowGrid)
{
    // Comes first: it lays the plot out with the range current now, which everything drawn below
    // depends on.
    chart.SetRect(rcClient);
    if (bShowBorder)
        chart.DrawBorder(crBorder, 2);
    if (bShowTitles) {
        chart.DrawXTitle(strXTitle, true);
        chart.DrawYTitle(QStringLiteral("  "), false);
        chart.DrawTitle(strTitle, false);
    }
    chart.DrawAxes();
    if (bShowGrid)
        chart.DrawGrid();
}
