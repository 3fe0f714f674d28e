/*
 * OnInitDialog fills both edits; OnOK reads first then last, stops at the first unreadable edit,
 * refuses a range wider than m_nMaxRange, and only then stores texts and numbers and closes.
 */
#include "views/RangeDialog.h"

#include "platform/MessageBox.h"
#include "res/resource.h"

CRangeDialog::CRangeDialog(QWidget* pParent)
    : CNumberDialog(IDD_RANGE, pParent)
{}

bool CRangeDialog::ExceedsRange(int64_t nFirst, int64_t nLast, int nMaxRange)
{
    // A maximum of 0 means no limit.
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
    InitNumberEdit(IDC_FIRST_EDIT, m_strFirst);
    InitNumberEdit(IDC_LAST_EDIT, m_strLast);
    return true;
}

void CRangeDialog::OnOK()
{
    const std::optional<int64_t> nFirst = ReadNumberEdit(IDC_FIRST_EDIT);
    if (!nFirst)
        return;
    const std::optional<int64_t> nLast = ReadNumberEdit(IDC_LAST_EDIT);
    if (!nLast)
        return;
    if (ExceedsRange(*nFirst, *nLast, m_nMaxRange)) {
        AfxMessageBox(RangeMessage(m_nMaxRange), EMessageIcon::Exclamation, this);
        return;
    }
    // Reached only after every check passes, so a refused OK leaves all four members unchanged.
    m_strFirst = GetDlgItemText(IDC_FIRST_EDIT);
    m_strLast = GetDlgItemText(IDC_LAST_EDIT);
    m_nFirst = *nFirst;
    m_nLast = *nLast;
    CDialog::OnOK();
}
