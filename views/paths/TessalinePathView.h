// The "Sequences Attributes" window's view: a tab control with the data page
// and the graph page, and the range statistics they both read.
#pragma once

#include "engine/PathStatistics.h"
#include "views/common/PageData.h"
#include "views/common/TabbedView.h"
#include "views/paths/PathDataPage.h"
#include "views/paths/PathGraphPage.h"

class CTessalinePathView : public CTabbedView {
    Q_OBJECT
public:
    explicit CTessalinePathView(QWidget* pParent = nullptr);

    // The range statistics and their serial, handed to both pages. The tab
    // control 1005 is the tabbed view's m_pTabCtrl.
    CPageData<CPathStatistics> m_Data;
    // Declared after the data they show, so they are destroyed before it.
    CPathDataPage m_DataPage;
    CPathGraphPage m_GraphPage;

protected:
    void OnInitialUpdate() override;
};
