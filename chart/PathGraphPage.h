// "Paths Graph": the length or the maximum of every sequence of the computed
// range against its start number, as one line through a linear chart. The
// page computes nothing; each paint reads the view's statistics.
#pragma once

#include "chart/HighValuesWarning.h"
#include "chart/LinearChart.h"
#include "views/TabPage.h"

class CPathStatistics;
class CTessalinePathView;

class CPathGraphPage : public CTabPage {
    Q_OBJECT
public:
    CPathGraphPage();

    // Draws the page's chart into dc (nothing while nothing is computed).
    void OnPaint(CDrawContext& dc);
    // The part of the page the chart takes: all of it below the radio buttons.
    CRect ChartRect() const;
    // Records what the following paints draw (null: stop recording).
    void SetDrawLog(CDrawLog* pLog) { m_pDrawLog = pLog; }

    CTessalinePathView* m_pView = nullptr;  // set before the window is created
    CLinearChart m_Chart;
    int m_nTopOffset = 0;  // pixels above the chart for the radio buttons
    bool m_bMemDraw = true;
    bool m_bShowTitles = true;
    bool m_bLegend = false;
    bool m_bShowBorder = false;
    bool m_bShowGrid = true;
    COLORREF m_crBackground;

protected:
    bool OnInitDialog() override;
    void OnShowWindow(bool bShow) override;
    void OnSize(int cx, int cy) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void OnLengthMode();
    void OnMaximumMode();

private:
    void DrawSeries(const CPathStatistics& statistics, bool bMaxima);
    void SetGraphMode(int nMode);

    CDrawLog* m_pDrawLog = nullptr;
    CHighValuesWarning m_HighValues;
};
