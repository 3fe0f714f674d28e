// What the offscreen and the desktop tests of forms in small and large
// windows share: a form's controls found by number, and what a window that
// scrolls its form shows.
#pragma once

#include "platform/dialogs/DialogControls.h"
#include "platform/dialogs/FormView.h"

#include <QScrollBar>

// The control of number nId anywhere on the view's form, its tab pages included.
inline QWidget* FormControl(const CFormView* pView, int nId)
{
    return pView->Form()->findChild<QWidget*>(CDialogControls::ControlName(nId));
}

// The control's rectangle in the coordinates of the view's visible part.
inline QRect RectInViewport(const CFormView* pView, const QWidget* pControl)
{
    return {pControl->mapTo(pView->viewport(), QPoint(0, 0)), pControl->size()};
}

// Scrolls the view as far right and down as it goes.
inline void ScrollToEnd(CFormView* pView)
{
    for (QScrollBar* pBar : {pView->horizontalScrollBar(), pView->verticalScrollBar()})
        pBar->setValue(pBar->maximum());
}

// The form's bottom right corner shows in the view: scrolled to its end, a
// view that scrolls reaches every control of its form.
inline bool ShowsFormCorner(const CFormView* pView)
{
    const QWidget* pForm = pView->Form();
    return pView->viewport()->rect().contains(pForm->mapTo(pView->viewport(), pForm->rect().bottomRight()));
}
