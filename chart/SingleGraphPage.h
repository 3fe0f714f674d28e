// Page 1 of the single sequence view: the sequence charted as one line, step
// index along the bottom, value upwards, from the view's record at each paint.
#pragma once

#include "chart/HighValuesWarning.h"
#include "chart/LinearChart.h"
#include "views/TabPage.h"

class CSingleSequence;
class CTessalineSingleView;

class CSingleGraphPage : public CTabPage {
    Q_OBJECT
public:
    CSingleGraphPage();

    // Every later paint records what it draws in pLog (null: no record).
    void SetDrawLog(CDrawLog* pLog) { m_pDrawLog = pLog; }

    CTessalineSingleView* m_pView = nullptr;
    CLinearChart m_Chart;
    bool m_bMemDraw = true;
    bool m_bShowTitles = true;
    bool m_bLegend = false;
    bool m_bShowBorder = false;
    bool m_bShowGrid = true;
    COLORREF m_crBackground;

protected:
    void OnShowWindow(bool bShow) override;
    void OnSize(int cx, int cy) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void OnPaint(CDrawContext& dc);

private:
    void DrawSequence(const CSingleSequence& sequence, CDrawContext& dc);
    void DrawSequenceLine(const CSingleSequence& sequence);

    CHighValuesWarning m_HighValues;
    CDrawLog* m_pDrawLog = nullptr;
};
