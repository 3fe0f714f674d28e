#include "views/RangeDialog.h"

#include "platform/MessageBox.h"
#include "platform/NumberText.h"
#include "res/resource.h"

#include <QLineEdit>

CRangeDialog::CRangeDialog(QWidget* pParent)
    : CDialog(IDD_RANGE, pParent)
{
}

bool CRangeDialog::ExceedsRange(int64_t nFirst, int64_t nLast, int nMaxRange)
{
    if (nMaxRange == 0)
        return false;
    // The difference of two 64-bit values can overflow 64 signed bits; when
    // last is above first it always fits 64 unsigned bits.
    return nLast > nFirst
        && static_cast<uint64_t>(nLast) - static_cast<uint64_t>(nFirst) > static_cast<uint64_t>(nMaxRange);
}

QString CRangeDialog::RangeMessage(int nMaxRange)
{
    return QStringLiteral("Maximum Range Allowed is %1 ").arg(nMaxRange);
}

bool CRangeDialog::OnInitDialog()
{
    for (int id : {IDC_FIRST_EDIT, IDC_LAST_EDIT})
        GetDlgItemAs<QLineEdit>(id)->setMaxLength(MAX_DIGITS);
    SetDlgItemText(IDC_FIRST_EDIT, m_strFirst);
    SetDlgItemText(IDC_LAST_EDIT, m_strLast);
    return true;
}

void CRangeDialog::OnOK()
{
    const QString first = GetDlgItemText(IDC_FIRST_EDIT);
    const QString last = GetDlgItemText(IDC_LAST_EDIT);
    if (ExceedsRange(ParseDecimal64(first), ParseDecimal64(last), m_nMaxRange)) {
        AfxMessageBox(RangeMessage(m_nMaxRange), EMessageIcon::Exclamation, this);
        return;
    }
    m_strFirst = first;
    m_strLast = last;
    CDialog::OnOK();
}
