// The "Single Sequence Data" window's view: a tab control with the data page
// and the graph page, and the sequence record they both read.
#pragma once

#include "engine/SingleSequence.h"
#include "views/common/PageData.h"
#include "views/common/TabbedView.h"
#include "views/single/SingleDataPage.h"
#include "views/single/SingleGraphPage.h"

class CTessalineSingleView : public CTabbedView {
    Q_OBJECT
public:
    explicit CTessalineSingleView(QWidget* pParent = nullptr);

    // The sequence record and its serial, handed to both pages; it outlives
    // the pages that read it.
    CPageData<CSingleSequence> m_Data;
    CSingleDataPage m_DataPage;
    CSingleGraphPage m_GraphPage;

protected:
    void OnInitialUpdate() override;
};
