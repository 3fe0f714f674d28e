// Owner-drawn buttons: the control paints nothing of its own; its owner (the
// dialog it lives in) draws it when asked, given an item structure, and then
// the control's own DrawItem runs, as a control of the program's own class
// receives the drawing request its owner passes on.
#pragma once

#include "platform/drawing/DrawContext.h"

#include <QAbstractButton>

// What to draw: the control's number, its client rectangle and the context
// that paints it.
struct SDrawItem {
    int nCtlId = 0;
    CRect rcItem;
    CDrawContext* pDC = nullptr;
};

// A window that draws its owner-drawn controls.
class IDrawItemOwner {
public:
    virtual ~IDrawItemOwner() = default;
    virtual void OnDrawItem(int nIdCtl, SDrawItem& item) = 0;
};

class COwnerDrawButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit COwnerDrawButton(QWidget* pParent = nullptr);

    // Draws the control the way a paint does, through its owner, into dc.
    void PaintItem(CDrawContext& dc);

protected:
    // The control's own drawing, after its owner's; nothing by default.
    virtual void DrawItem(SDrawItem& item);
    void paintEvent(QPaintEvent* pEvent) override;
};
