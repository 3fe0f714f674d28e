#include "platform/dialogs/FormView.h"

#include "platform/dialogs/DialogBuilder.h"
#include "res/DialogTemplates.h"

#include <QMdiSubWindow>
#include <QResizeEvent>

CFormView::CFormView(int nTemplateId, QWidget* pParent)
    : QWidget(pParent)
{
    if (const SDialogTemplate* pTemplate = FindDialogTemplate(nTemplateId))
        CDialogBuilder::Build(*pTemplate, this);
    setMinimumSize(0, 0);
}

void CFormView::InitialUpdate()
{
    if (m_bInitialUpdateDone)
        return;
    m_bInitialUpdateDone = true;
    OnInitialUpdate();
    OnSize(width(), height());
}

QWidget* CFormView::GetDlgItem(int nId) const
{
    return CDialogBuilder::FindControl(this, nId);
}

QString CFormView::GetDlgItemText(int nId) const
{
    return CDialogBuilder::ControlText(GetDlgItem(nId));
}

void CFormView::SetDlgItemText(int nId, const QString& text)
{
    CDialogBuilder::SetControlText(GetDlgItem(nId), text);
}

QWidget* CFormView::GetParentFrame() const
{
    for (QWidget* p = parentWidget(); p != nullptr; p = p->parentWidget()) {
        if (qobject_cast<QMdiSubWindow*>(p) != nullptr)
            return p;
    }
    return window();
}

void CFormView::SetFrameCaption(const QString& caption)
{
    GetParentFrame()->setWindowTitle(caption);
}

void CFormView::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    OnSize(pEvent->size().width(), pEvent->size().height());
}
