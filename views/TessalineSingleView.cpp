#include "views/TessalineSingleView.h"

#include "res/resource.h"

CTessalineSingleView::CTessalineSingleView(QWidget* pParent)
    : CTabbedView(IDD_SINGLE_VIEW, pParent)
{
}

void CTessalineSingleView::OnInitialUpdate()
{
    SetFrameCaption(QStringLiteral("Single Sequence Data"));
}

void CTessalineSingleView::OnSize(int cx, int cy)
{
    PlaceTabCtrl(cx, cy);
}
