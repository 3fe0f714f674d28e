// The "Sequences Maxima" window's view: the record search form. Its Start
// button (1008) is disabled exactly while its search runs, which is what the
// main frame counts to keep the program open.
#pragma once

#include "platform/FormView.h"

class CTessalineView : public CFormView {
    Q_OBJECT
public:
    explicit CTessalineView(QWidget* pParent = nullptr);

protected:
    void OnInitialUpdate() override;
};
