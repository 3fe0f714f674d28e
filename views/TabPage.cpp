/*
 * Fits a tab page into the page area of its tab control.
 */
#include "views/TabPage.h"

void CTabPage::PlaceInTab()
{
    QWidget* pTab = parentWidget();
    if (pTab == nullptr)
        return;
    setGeometry(10, 30, pTab->width() - 20, pTab->height() - 40);
    update();
}
