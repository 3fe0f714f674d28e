/*
 * Fits a tab page into its parent tab control's page area and stretches its results controls with
 * it. The stretching uses the dialog template's size, recorded when the page is built.
 */
#include "views/common/TabPage.h"

#include "platform/dialogs/DialogBuilder.h"
#include "res/DialogTemplates.h"
#include "res/resource.h"

CTabPage::CTabPage(int nTemplateId, QWidget* pParent)
    : CDialog(nTemplateId, pParent)
{
    // An id with no template leaves the size empty.
    if (const SDialogTemplate* pTemplate = FindDialogTemplate(nTemplateId))
        m_TemplateSize = CDialogBuilder::TemplateSize(*pTemplate);
}

void CTabPage::PlaceInTab()
{
    QWidget* pTab = parentWidget();
    if (pTab == nullptr)
        return;
    setGeometry(pTab->rect() - PAGE_MARGINS);
    update();
}

void CTabPage::PlaceAndStretchResults()
{
    PlaceInTab();
    for (int nId : {IDC_LIST, IDC_RESULTS_GROUP}) {
        if (QWidget* pControl = GetDlgItem(nId))
            pControl->setGeometry(CDialogBuilder::GrownWithHost(pControl, m_TemplateSize));
    }
}
