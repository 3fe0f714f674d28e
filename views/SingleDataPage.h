// Page 0 of the single sequence view: "&Compute" asks for a start number and
// computes its sequence; the fields show the start, the length and the
// maximum, and the list every value by step, opening on the maximum.
#pragma once

#include "views/SequenceListModel.h"
#include "views/TabPage.h"

class CTessalineSingleView;
class QTreeView;

class CSingleDataPage : public CTabPage {
    Q_OBJECT
public:
    explicit CSingleDataPage(CTessalineSingleView& view);

    // Refills the three fields and the list from the view's record.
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

    CTessalineSingleView& m_View;
    CSequenceListModel* m_pModel = nullptr;
};
