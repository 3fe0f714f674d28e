#include "views/TessalinePathView.h"

#include "res/resource.h"

CTessalinePathView::CTessalinePathView(QWidget* pParent)
    : CTabbedView(IDD_PATH_VIEW, pParent)
{
}

void CTessalinePathView::OnInitialUpdate()
{
    SetFrameCaption(QStringLiteral("Sequences Attributes"));
}

void CTessalinePathView::OnSize(int cx, int cy)
{
    PlaceTabCtrl(cx, cy);
}
