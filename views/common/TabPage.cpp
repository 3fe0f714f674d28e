#include "views/common/TabPage.h"

#include "res/resource.h"

#include <utility>

void CTabPage::PlaceInTab()
{
    QWidget* pTab = parentWidget();
    if (pTab == nullptr)
        return;
    setGeometry(10, 30, pTab->width() - 20, pTab->height() - 40);
    update();
}

void CTabPage::PlaceAndStretchResults()
{
    PlaceInTab();
    // Placing may have resized the page again; the size now is the one to fit.
    const int cy = height();
    for (auto [nId, nGap] : {std::pair{IDC_LIST, 20}, std::pair{IDC_RESULTS_GROUP, 10}}) {
        if (QWidget* pControl = GetDlgItem(nId))
            pControl->resize(pControl->width(), qMax(0, cy - pControl->y() - nGap));
    }
}
