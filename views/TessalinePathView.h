// The "Sequences Attributes" window's view: a tab control with the data page
// and the graph page, and the range statistics they both read.
#pragma once

#include "views/TabbedView.h"

class CTessalinePathView : public CTabbedView {
    Q_OBJECT
public:
    explicit CTessalinePathView(QWidget* pParent = nullptr);

protected:
    void OnInitialUpdate() override;
    void OnSize(int cx, int cy) override;
};
