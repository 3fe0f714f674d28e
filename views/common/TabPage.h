// A page of a view's tab control: a child dialog parented to the tab control,
// placed inside the tab's page area.
#pragma once

#include "platform/dialogs/Dialog.h"

class CTabPage : public CDialog {
    Q_OBJECT
public:
    using CDialog::CDialog;

    // Moves the page to the page area of its parent tab control:
    // x = 10, y = 30, the tab control's width - 20 and height - 40.
    void PlaceInTab();

protected:
    // The data pages' resize: PlaceInTab, then the list (1002) and the
    // results group box (1033) keep their left, top and width and reach down
    // to 20 and 10 pixels above the page's bottom.
    void PlaceAndStretchResults();
};
