/*
 * Builds a template's controls onto an inner form held by a scroll area. The form reports each
 * resize back to the view's OnSize through a callback. The view remembers the form's size right
 * after building, and GrownWithForm measures growth against it.
 */
#include "platform/dialogs/FormView.h"

#include "platform/dialogs/DialogBuilder.h"
#include "res/DialogTemplates.h"

#include <QMdiSubWindow>
#include <QResizeEvent>

#include <functional>
#include <utility>

namespace {

// The form of a view: reports its own resizes, which the scroll area makes
// as the window's size changes, to the view.
class CFormWidget : public QWidget {
public:
    explicit CFormWidget(std::function<void(QSize)> onResize)
        : m_OnResize(std::move(onResize))
    {}

protected:
    void resizeEvent(QResizeEvent* pEvent) override
    {
        QWidget::resizeEvent(pEvent);
        // Runs after the base handler, so the new size is in place when OnSize sees it.
        m_OnResize(pEvent->size());
    }

private:
    std::function<void(QSize)> m_OnResize;
};

}  // namespace

CFormView::CFormView(int nTemplateId, QWidget* pParent)
    : QScrollArea(pParent)
    , m_pForm(new CFormWidget([this](QSize size) { OnSize(size.width(), size.height()); }))
{
    // The view itself takes no focus, as a plain form did; its controls do,
    // and tabbing to one scrolls it into view.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    // Lets the scroll area stretch the form over a larger viewport; the minimum size keeps it from
    // shrinking below the template.
    setWidgetResizable(true);
    if (const SDialogTemplate* pTemplate = FindDialogTemplate(nTemplateId)) {
        CDialogBuilder::Build(*pTemplate, m_pForm);
        setFont(m_pForm->font());
    }
    // Taken after Build resized the form; without a template this is the form's default size.
    m_TemplateSize = m_pForm->size();
    m_pForm->setMinimumSize(m_TemplateSize);
    setWidget(m_pForm);
}

void CFormView::InitialUpdate()
{
    if (m_bInitialUpdateDone)
        return;
    m_bInitialUpdateDone = true;
    OnInitialUpdate();
    // Gives OnSize the form's current size once OnInitialUpdate has set things up, whether or not
    // a resize follows.
    OnSize(m_pForm->width(), m_pForm->height());
}

QWidget* CFormView::GetDlgItem(int nId) const
{
    return CDialogBuilder::FindControl(m_pForm, nId);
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

QSize CFormView::FormMinimumSize() const
{
    return m_pForm->minimumSize();
}

void CFormView::EnsureFormMinimumSize(const QSize& size)
{
    // expandedTo only grows each dimension, so a smaller request never shrinks the form.
    m_pForm->setMinimumSize(m_pForm->minimumSize().expandedTo(size));
}

QRect CFormView::GrownWithForm(const QWidget* pControl) const
{
    return CDialogBuilder::GrownWithHost(pControl, m_TemplateSize);
}
