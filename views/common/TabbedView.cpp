/*
 * Keeps a tab control that carries one page widget per tab. The constructor wires the control's
 * selection notifications so that the page of the tab being left is hidden and the page of the tab
 * entered is shown. AddPage inserts a page and raises the form's minimum size, and OnSize fits the
 * control inside TAB_MARGINS and then places each page in it.
 */
#include "views/common/TabbedView.h"

#include "platform/dialogs/TabCtrl.h"
#include "res/resource.h"
#include "views/common/TabPage.h"

#include <QTabBar>

CTabbedView::CTabbedView(int nTemplateId, QWidget* pParent)
    : CFormView(nTemplateId, pParent)
    , m_pTabCtrl(GetDlgItemAs<CTabCtrl>(IDC_TAB))
{
    connect(m_pTabCtrl, &CTabCtrl::SelChanging, this, &CTabbedView::OnTabSelChanging);
    connect(m_pTabCtrl, &CTabCtrl::SelChange, this, &CTabbedView::OnTabSelChange);
}

void CTabbedView::AddPage(int nIndex, const QString& title, CTabPage* pPage)
{
    m_pTabCtrl->InsertItem(nIndex, title, pPage);
    // The page's template size, plus its own margins, plus the tab control's margins, is the least
    // room the form must offer.
    EnsureFormMinimumSize(pPage->TemplateSize().grownBy(CTabPage::PAGE_MARGINS).grownBy(TAB_MARGINS));
}

void CTabbedView::InitPages(CTabPage& dataPage, const QString& strDataTitle, CTabPage& graphPage,
                            const QString& strGraphTitle, const QString& strCaption)
{
    graphPage.Create(m_pTabCtrl);
    dataPage.Create(m_pTabCtrl);
    AddPage(0, strDataTitle, &dataPage);
    AddPage(1, strGraphTitle, &graphPage);
    dataPage.show();
    SetFrameCaption(strCaption);
}

void CTabbedView::SelectTab(int nIndex)
{
    m_pTabCtrl->TabBar()->setCurrentIndex(nIndex);
}

void CTabbedView::OnSize(int cx, int cy)
{
    PlaceTabCtrl(cx, cy);
    for (int i = 0; i < m_pTabCtrl->GetItemCount(); ++i) {
        // Tabs whose item is not a CTabPage are skipped.
        if (auto* pPage = qobject_cast<CTabPage*>(m_pTabCtrl->GetItemParam(i)))
            pPage->PlaceInTab();
    }
}

void CTabbedView::PlaceTabCtrl(int cx, int cy)
{
    if (m_pTabCtrl != nullptr)
        m_pTabCtrl->setGeometry(QRect(0, 0, cx, cy) - TAB_MARGINS);
}

void CTabbedView::OnTabSelChanging()
{
    if (QWidget* pPage = m_pTabCtrl->GetItemParam(m_pTabCtrl->GetCurSel()))
        pPage->hide();
}

void CTabbedView::OnTabSelChange()
{
    if (QWidget* pPage = m_pTabCtrl->GetItemParam(m_pTabCtrl->GetCurSel()))
        pPage->show();
}
