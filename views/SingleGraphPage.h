// Page 1 of the single sequence view: the sequence charted as one line, step
// index along the bottom, value upwards, from the view's record at each paint.
#pragma once

#include "views/GraphPage.h"

class CSingleSequence;
class CTessalineSingleView;

class CSingleGraphPage : public CGraphPage {
    Q_OBJECT
public:
    explicit CSingleGraphPage(const CTessalineSingleView& view);

protected:
    void OnPaint(CDrawContext& dc) override;

private:
    static void DrawSequenceLine(CDrawContext& dc, const CChartMapping& mapping, const CSingleSequence& sequence);

    const CTessalineSingleView& m_View;
};
