// What both graph pages share: a linear chart with the pages' switches, the
// paint that frames the chart and draws one blue series through it, and the
// high-values message.
#pragma once

#include "views/HighValuesWarning.h"
#include "chart/LinearChart.h"
#include "engine/WideNumber.h"
#include "views/TabPage.h"

#include <cstdint>

class CGraphPage : public CTabPage {
    Q_OBJECT
public:
    explicit CGraphPage(int nTemplateId);

    // Every later paint records what it draws in pLog (null: no record).
    void SetDrawLog(CDrawLog* pLog) { m_pDrawLog = pLog; }
    // The part of the page the chart takes: all of it below m_nTopOffset.
    CRect ChartRect() const;
    // A value of 10^18 or more (a middle or high limb) cannot be charted:
    // only low limbs are plotted.
    static bool IsBeyondChart(const CWideNumber& value) { return value.m_Mid != 0 || value.m_High != 0; }

    CLinearChart m_Chart;
    int m_nTopOffset = 0;
    bool m_bMemDraw = true;
    bool m_bShowTitles = true;
    bool m_bLegend = false;
    bool m_bShowBorder = false;
    bool m_bShowGrid = true;
    COLORREF m_crBackground;

protected:
    // Draws the page into dc: nothing, a chart, or the high-values message.
    virtual void OnPaint(CDrawContext& dc) = 0;

    // The chart frame of one paint: layout, range 0..yTop upwards and
    // xMin..xMax along the bottom, titles, axes and grid, then the line pen.
    void BeginChart(CDrawContext& dc, double dXMin, double dXMax, int64_t nYTop, COLORREF crBorder,
                    const QString& title, const QString& xTitle);
    // The legend if shown, then the pen and the picture back to dc.
    void EndChart(CDrawContext& dc);
    // Shows the high-values message once for the computation nSerial.
    void WarnHighValues(unsigned nSerial) { m_HighValues.WarnOnce(this, nSerial); }

    void OnShowWindow(bool bShow) override;
    void OnSize(int cx, int cy) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    CHighValuesWarning m_HighValues;
    CDrawLog* m_pDrawLog = nullptr;
    CPen m_PenOld;
};
