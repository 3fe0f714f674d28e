// A page of a view's tab control: a child dialog parented to the tab control,
// placed inside the tab's page area.
#pragma once

#include "platform/dialogs/Dialog.h"

#include <QMargins>

class CTabPage : public CDialog {
    Q_OBJECT
public:
    explicit CTabPage(int nTemplateId, QWidget* pParent = nullptr);

    // Moves the page to the page area of its parent tab control:
    // x = 10, y = 30, the tab control's width - 20 and height - 40.
    void PlaceInTab();

    // The page's template size: the least room it needs to show every control.
    QSize TemplateSize() const { return m_TemplateSize; }
    // The gaps between a tab control's edges and its page area.
    static constexpr QMargins PAGE_MARGINS{10, 30, 10, 10};

protected:
    // The data pages' resize: PlaceInTab, then the list (1002) and the
    // results group box (1033) keep their left and top and grow right and
    // down with the page, keeping the template's gaps to its right and
    // bottom edges.
    void PlaceAndStretchResults();

private:
    QSize m_TemplateSize;
};
