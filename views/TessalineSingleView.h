// The "Single Sequence Data" window's view: a tab control with the data page
// and the graph page, and the sequence record they both read.
#pragma once

#include "views/TabbedView.h"

class CTessalineSingleView : public CTabbedView {
    Q_OBJECT
public:
    explicit CTessalineSingleView(QWidget* pParent = nullptr);

protected:
    void OnInitialUpdate() override;
    void OnSize(int cx, int cy) override;
};
