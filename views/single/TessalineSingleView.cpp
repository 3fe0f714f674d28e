/*
 * Builds the single sequence window view: both pages are bound to the shared sequence record in
 * the constructor, and the tabs are created on the first update.
 */
#include "views/single/TessalineSingleView.h"

#include "platform/dialogs/TabCtrl.h"
#include "res/resource.h"

CTessalineSingleView::CTessalineSingleView(QWidget* pParent)
    : CTabbedView(IDD_SINGLE_VIEW, pParent)
    , m_DataPage(m_Data)
    , m_GraphPage(m_Data)
{}

void CTessalineSingleView::OnInitialUpdate()
{
    InitPages(m_DataPage, QStringLiteral("Sequence Data"), m_GraphPage, QStringLiteral("Sequence Graph"),
              QStringLiteral("Single Sequence Data"));
}
