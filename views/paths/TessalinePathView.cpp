/*
 * Builds the paths window view: both pages are bound to the shared statistics in the constructor,
 * and the tabs are created on the first update.
 */
#include "views/paths/TessalinePathView.h"

#include "platform/dialogs/TabCtrl.h"
#include "res/resource.h"

CTessalinePathView::CTessalinePathView(QWidget* pParent)
    : CTabbedView(IDD_PATH_VIEW, pParent)
    , m_DataPage(m_Data)
    , m_GraphPage(m_Data)
{}

void CTessalinePathView::OnInitialUpdate()
{
    InitPages(m_DataPage, QStringLiteral("Paths Data"), m_GraphPage, QStringLiteral("Paths Graph"),
              QStringLiteral("Sequences Attributes"));
}
