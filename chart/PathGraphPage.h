// "Paths Graph": the length or the maximum of every sequence of the computed
// range against its start number, as one line through a linear chart. The
// page computes nothing; each paint reads the view's statistics.
#pragma once

#include "chart/GraphPage.h"

class CPathStatistics;
class CTessalinePathView;

class CPathGraphPage : public CGraphPage {
    Q_OBJECT
public:
    CPathGraphPage();

    // Draws the page's chart into dc (nothing while nothing is computed).
    void OnPaint(CDrawContext& dc) override;

    CTessalinePathView* m_pView = nullptr;  // set before the window is created

protected:
    bool OnInitDialog() override;
    void OnLengthMode();
    void OnMaximumMode();

private:
    void DrawSeries(const CPathStatistics& statistics, bool bMaxima);
    void SetGraphMode(int nMode);
};
