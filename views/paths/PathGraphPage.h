// "Paths Graph": the length or the maximum of every sequence of the computed
// range against its start number, as one line through a linear chart. The
// page computes nothing; each paint reads the window's statistics.
#pragma once

#include "engine/PathStatistics.h"
#include "views/common/GraphPage.h"
#include "views/common/PageData.h"

class CPathGraphPage : public CGraphPage {
    Q_OBJECT
public:
    // What the page plots.
    enum EGraphMode { LENGTH_MODE, MAXIMUM_MODE };

    explicit CPathGraphPage(const CPageData<CPathStatistics>& data);

    // The readout: start number i and its length or maximum.
    std::int64_t PointCount() const override;
    SChartValue PointAt(std::int64_t i) const override;
    QString PointText(std::int64_t i) const override;

    // Draws the page's chart into dc (nothing while nothing is computed).
    void OnPaint(CDrawContext& dc) override;

    // Plots nMode from the next paint on, with its radio button checked.
    void SetGraphMode(EGraphMode nMode);

protected:
    bool OnInitDialog() override;
    void OnLengthMode();
    void OnMaximumMode();

private:
    void DrawSeries(CDrawContext& dc, const CChartMapping& mapping) const;

    const CPageData<CPathStatistics>& m_Data;
    EGraphMode m_nGraphMode = LENGTH_MODE;
};
