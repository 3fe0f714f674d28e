/*
 * Paints a button by building an item with its number and rectangle, letting an owning parent draw
 * it, then calling DrawItem.
 */
#include "platform/dialogs/OwnerDrawButton.h"

#include "platform/dialogs/DialogControls.h"

#include <QPaintEvent>
#include <QPainter>

COwnerDrawButton::COwnerDrawButton(QWidget* pParent)
    : QAbstractButton(pParent)
{}

void COwnerDrawButton::PaintItem(CDrawContext& dc)
{
    SDrawItem item;
    item.nCtlId = CDialogControls::ControlId(this);
    item.rcItem = CRect::FromQRect(rect());
    item.pDC = &dc;
    // A parent that does not implement IDrawItemOwner is skipped; DrawItem still runs.
    if (auto* pOwner = dynamic_cast<IDrawItemOwner*>(parentWidget()))
        pOwner->OnDrawItem(item.nCtlId, item);
    DrawItem(item);
}

void COwnerDrawButton::DrawItem(SDrawItem&) {}

void COwnerDrawButton::paintEvent(QPaintEvent* pEvent)
{
    QPainter painter(this);
    CDrawContext dc(painter, CRect::FromQRect(pEvent->rect()));
    // The context carries the control's font, which is its dialog's.
    CFont font;
    font.CreateFromQFont(this->font());
    // Selected before PaintItem so both the owner and DrawItem draw in the control's font.
    dc.SelectObject(font);
    PaintItem(dc);
}
