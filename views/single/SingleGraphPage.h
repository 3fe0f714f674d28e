// Page 1 of the single sequence view: the sequence charted as one line, step
// index along the bottom, value upwards, from the window's record at each paint.
#pragma once

#include "engine/SingleSequence.h"
#include "views/common/GraphPage.h"
#include "views/common/PageData.h"

class CSingleGraphPage : public CGraphPage {
    Q_OBJECT
public:
    explicit CSingleGraphPage(const CPageData<CSingleSequence>& data);

    // The readout: step i and its value.
    std::int64_t PointCount() const override;
    SChartValue PointAt(std::int64_t i) const override;
    QString PointText(std::int64_t i) const override;

protected:
    void OnPaint(CDrawContext& dc) override;

private:
    static void DrawSequenceLine(CDrawContext& dc, const CChartMapping& mapping, const CSingleSequence& sequence);

    const CPageData<CSingleSequence>& m_Data;
};
