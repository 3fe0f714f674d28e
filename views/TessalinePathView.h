// The "Sequences Attributes" window's view: a tab control with the data page
// and the graph page, and the range statistics they both read.
#pragma once

#include "engine/PathStatistics.h"
#include "views/PathDataPage.h"
#include "views/PathGraphPage.h"
#include "views/TabbedView.h"

class CTessalinePathView : public CTabbedView {
    Q_OBJECT
public:
    explicit CTessalinePathView(QWidget* pParent = nullptr);

    // Computes the range into m_Statistics; a computation that is taken
    // counts as a new one (see ComputationSerial).
    ERangeResult ComputeStatistics(int64_t nFirst, int64_t nLast, IProgressReceiver* pProgress);
    // Goes up by one with every computation the statistics take.
    unsigned ComputationSerial() const { return m_nComputationSerial; }

    // The tab control 1005 is the tabbed view's m_pTabCtrl.
    CPathStatistics m_Statistics;
    // Declared after the data they show, so they are destroyed before it.
    CPathDataPage m_DataPage;
    CPathGraphPage m_GraphPage;

protected:
    void OnInitialUpdate() override;

private:
    unsigned m_nComputationSerial = 0;
};
