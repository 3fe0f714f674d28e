// A page of a view's tab control: a child dialog parented to the tab control,
// placed inside the tab's page area.
#pragma once

#include "platform/Dialog.h"

class CTabPage : public CDialog {
    Q_OBJECT
public:
    using CDialog::CDialog;

    // Moves the page to the page area of its parent tab control:
    // x = 10, y = 30, the tab control's width - 20 and height - 40.
    void PlaceInTab();
};
