/*
 * Runs template dialogs modal or modeless. The constructor only looks up the template and sets the
 * frame; BuildOnce builds the controls on the first DoModal or Create, wires the IDOK and IDCANCEL
 * buttons and then calls OnInitDialog. Buttons, Enter and Escape all close through OnOK and
 * OnCancel, and show, hide and resize events are passed on to OnShowWindow and OnSize.
 */
#include "platform/dialogs/Dialog.h"

#include "platform/dialogs/DialogBuilder.h"
#include "platform/dialogs/FixedFrame.h"
#include "res/DialogTemplates.h"
#include "res/resource.h"

#include <QAbstractButton>
#include <QResizeEvent>

CDialog::CDialog(int nTemplateId, QWidget* pParent)
    : QDialog(pParent)
    , m_pTemplate(FindDialogTemplate(nTemplateId))
{
    // A window of its own with a modal frame has neither a minimize nor a
    // maximize box; without a system menu it has no close box either.
    const bool bPopup = m_pTemplate != nullptr && (m_pTemplate->nStyle & DLG_POPUP);
    const bool bSysMenu = bPopup && (m_pTemplate->nStyle & DLG_SYSMENU);
    if (bPopup && ((m_pTemplate->nStyle & DLG_MODALFRAME) || !bSysMenu))
        SetFixedFrame(*this, bSysMenu);
}

void CDialog::BuildOnce()
{
    if (m_bBuilt)
        return;
    // Set before the template check, so a second call does nothing even when there is no template.
    m_bBuilt = true;
    if (m_pTemplate == nullptr)
        return;
    CDialogBuilder::Build(*m_pTemplate, this);
    setWindowTitle(QString::fromUtf8(m_pTemplate->pszCaption));
    // A modal frame cannot be resized, so the size Build gave the dialog stays fixed.
    if (m_pTemplate->nStyle & DLG_MODALFRAME)
        setFixedSize(size());
    for (int id : {IDOK, IDCANCEL}) {
        if (auto* button = GetDlgItemAs<QAbstractButton>(id))
            connect(button, &QAbstractButton::clicked, this, id == IDOK ? &CDialog::OnOK : &CDialog::OnCancel);
    }
    OnInitDialog();
}

int CDialog::DoModal()
{
    BuildOnce();
    // Any other exec result, including a reject from OnCancel, reads as IDCANCEL.
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CDialog::PlaceAsTemplate(QWidget* pParent)
{
    // Uses the font Create set just before; base units 6x13 map a template at 10,20 sized 100x50
    // to 15,32 sized 150x81.
    const QSize units = CDialogBuilder::BaseUnits(font());
    const QRect rc
        = CDialogBuilder::MapDialogRect(units, m_pTemplate->x, m_pTemplate->y, m_pTemplate->cx, m_pTemplate->cy);
    // Qt::Widget makes it a plain child inside pParent, not a window.
    setParent(pParent, Qt::Widget);
    setGeometry(rc);
}

bool CDialog::Create(QWidget* pParent)
{
    if (m_pTemplate == nullptr)
        return false;
    const bool bChild = m_pTemplate->nStyle & DLG_CHILD;
    if (bChild) {
        setFont(CDialogBuilder::TemplateFont(*m_pTemplate));
        PlaceAsTemplate(pParent);
    } else {
        // Passing the current flags keeps the frame the constructor set; setParent with a parent
        // alone would reset the window type.
        setParent(pParent, windowFlags());
    }
    BuildOnce();
    setVisible(m_pTemplate->nStyle & DLG_VISIBLE);
    return true;
}

QWidget* CDialog::GetDlgItem(int nId) const
{
    return CDialogBuilder::FindControl(this, nId);
}

QString CDialog::GetDlgItemText(int nId) const
{
    return CDialogBuilder::ControlText(GetDlgItem(nId));
}

void CDialog::SetDlgItemText(int nId, const QString& text)
{
    CDialogBuilder::SetControlText(GetDlgItem(nId), text);
}

// A child dialog (a page) is never ended by Enter or Escape.
bool CDialog::IsChild() const
{
    return m_pTemplate != nullptr && (m_pTemplate->nStyle & DLG_CHILD);
}

void CDialog::accept()
{
    if (!IsChild())
        OnOK();
}

void CDialog::reject()
{
    if (!IsChild())
        OnCancel();
}

bool CDialog::OnInitDialog()
{
    return true;
}

void CDialog::OnOK()
{
    // Calls the base directly; calling accept here would come back through the override.
    QDialog::accept();
}

void CDialog::OnCancel()
{
    QDialog::reject();
}

void CDialog::OnShowWindow(bool) {}

void CDialog::OnSize(int, int) {}

void CDialog::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    OnShowWindow(true);
}

void CDialog::hideEvent(QHideEvent* pEvent)
{
    QDialog::hideEvent(pEvent);
    OnShowWindow(false);
}

void CDialog::resizeEvent(QResizeEvent* pEvent)
{
    QDialog::resizeEvent(pEvent);
    OnSize(pEvent->size().width(), pEvent->size().height());
}
