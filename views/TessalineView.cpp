/*
 * Creates the maxima form view and gives its frame a caption at initial update.
 */
#include "views/TessalineView.h"

#include "res/resource.h"

CTessalineView::CTessalineView(QWidget* pParent)
    : CFormView(IDD_MAXIMA_VIEW, pParent)
{
}

void CTessalineView::OnInitialUpdate()
{
    SetFrameCaption(QStringLiteral("Sequences Maxima"));
}
