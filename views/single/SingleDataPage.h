// Page 0 of the single sequence view: "&Compute" asks for a start number and
// computes its sequence; the fields show the start, the length and the
// maximum, and the list every value by step, opening on the maximum.
#pragma once

#include "views/single/SequenceListModel.h"
#include "engine/SingleSequence.h"
#include "views/common/PageData.h"
#include "views/common/TabPage.h"

class QTreeView;

class CSingleDataPage : public CTabPage {
    Q_OBJECT
public:
    explicit CSingleDataPage(CPageData<CSingleSequence>& data);

    // Refills the three fields and the list from the window's record.
    void FillPage();

    QTreeView* m_List = nullptr;

protected:
    bool OnInitDialog() override;
    void OnShowWindow(bool bShow) override;
    void OnSize(int cx, int cy) override;
    void OnCompute();

private:
    void FillFields();
    void ShowMaximumRow();

    CPageData<CSingleSequence>& m_Data;
    CSequenceListModel* m_pModel = nullptr;
};
