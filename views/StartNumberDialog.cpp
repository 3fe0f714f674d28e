#include "views/StartNumberDialog.h"

#include "res/resource.h"

#include <QLineEdit>

CStartNumberDialog::CStartNumberDialog(QWidget* pParent)
    : CDialog(IDD_START_NUMBER, pParent)
{
}

bool CStartNumberDialog::OnInitDialog()
{
    auto* edit = GetDlgItemAs<QLineEdit>(IDC_START_EDIT);
    edit->setMaxLength(MAX_DIGITS);
    edit->setText(m_strStart);
    edit->selectAll();
    return true;
}

void CStartNumberDialog::OnOK()
{
    m_strStart = GetDlgItemText(IDC_START_EDIT);
    CDialog::OnOK();
}
