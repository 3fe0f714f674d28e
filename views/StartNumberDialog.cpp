/*
 * Runs the start number dialog. The edit opens on m_strStart with its text selected, and OK closes
 * the dialog only once ReadNumberEdit gives a number.
 */
#include "views/StartNumberDialog.h"

#include "res/resource.h"

#include <QLineEdit>

CStartNumberDialog::CStartNumberDialog(QWidget* pParent)
    : CNumberDialog(IDD_START_NUMBER, pParent)
{}

bool CStartNumberDialog::OnInitDialog()
{
    InitNumberEdit(IDC_START_EDIT, m_strStart);
    GetDlgItemAs<QLineEdit>(IDC_START_EDIT)->selectAll();
    return true;
}

void CStartNumberDialog::OnOK()
{
    const std::optional<int64_t> nStart = ReadNumberEdit(IDC_START_EDIT);
    // Without a number, OK returns here and the dialog stays open.
    if (!nStart)
        return;
    m_strStart = GetDlgItemText(IDC_START_EDIT);
    m_nStart = *nStart;
    CDialog::OnOK();
}
