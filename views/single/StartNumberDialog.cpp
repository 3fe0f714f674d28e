/*
 * Reads one start number: OnInitDialog shows m_strStart, and OnOK accepts only text that parses
 * and passes the optional check, storing both text and value before closing.
 */
#include "views/single/StartNumberDialog.h"

#include "res/resource.h"

CStartNumberDialog::CStartNumberDialog(QWidget* pParent)
    : CNumberDialog(IDD_START_NUMBER, pParent)
{}

bool CStartNumberDialog::OnInitDialog()
{
    InitNumberEdits({{IDC_START_EDIT, m_strStart}});
    return true;
}

void CStartNumberDialog::OnOK()
{
    const std::optional<int64_t> nStart = ReadNumberEdit(IDC_START_EDIT);
    // Unreadable text leaves the dialog open.
    if (!nStart)
        return;
    if (m_fnCheckStart && !PassesCheck(IDC_START_EDIT, m_fnCheckStart(*nStart)))
        return;
    m_strStart = GetDlgItemText(IDC_START_EDIT);
    m_nStart = *nStart;
    CDialog::OnOK();
}
