/*
 * Checks the range dialog's input on OK, in this order: the first edit must be filled and numeric,
 * then the last, then Last must not lie below First, the span must fit the limit, and finally the
 * caller's optional check decides. Only when every step passes are the texts and numbers stored
 * and the dialog closed.
 */
#include "views/common/RangeDialog.h"

#include "res/resource.h"

CRangeDialog::CRangeDialog(QWidget* pParent)
    : CNumberDialog(IDD_RANGE, pParent)
{}

bool CRangeDialog::ExceedsRange(int64_t nFirst, int64_t nLast, int nMaxRange)
{
    // Example: first -5, last 10 and limit 10 give an unsigned difference of 15, above 10, so the
    // range is refused.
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

QString CRangeDialog::MissingFirstMessage()
{
    return QStringLiteral("Please enter the first number.");
}

QString CRangeDialog::MissingLastMessage()
{
    return QStringLiteral("Please enter the last number.");
}

QString CRangeDialog::LastBelowFirstMessage()
{
    return QStringLiteral("The last number must not be smaller than the first number.");
}

bool CRangeDialog::OnInitDialog()
{
    InitNumberEdits({{IDC_FIRST_EDIT, m_strFirst}, {IDC_LAST_EDIT, m_strLast}});
    return true;
}

std::optional<int64_t> CRangeDialog::ReadFilledEdit(int nId, const QString& message)
{
    // An empty edit would parse as 0, so it is refused here before ReadNumberEdit could accept it.
    if (GetDlgItemText(nId).isEmpty()) {
        RefuseEdit(nId, message);
        return std::nullopt;
    }
    return ReadNumberEdit(nId);
}

bool CRangeDialog::CheckRange(int64_t nFirst, int64_t nLast)
{
    if (nLast < nFirst) {
        RefuseEdit(IDC_LAST_EDIT, LastBelowFirstMessage());
        return false;
    }
    if (ExceedsRange(nFirst, nLast, m_nMaxRange)) {
        RefuseEdit(IDC_LAST_EDIT, RangeMessage(m_nMaxRange));
        return false;
    }
    // The caller's check runs last, only on a range already in order and within the limit; its
    // refusal focuses the first edit.
    return !m_fnCheckFirst || PassesCheck(IDC_FIRST_EDIT, m_fnCheckFirst(nFirst, nLast));
}

void CRangeDialog::OnOK()
{
    const std::optional<int64_t> nFirst = ReadFilledEdit(IDC_FIRST_EDIT, MissingFirstMessage());
    if (!nFirst)
        return;
    const std::optional<int64_t> nLast = ReadFilledEdit(IDC_LAST_EDIT, MissingLastMessage());
    if (!nLast || !CheckRange(*nFirst, *nLast))
        return;
    m_strFirst = GetDlgItemText(IDC_FIRST_EDIT);
    m_strLast = GetDlgItemText(IDC_LAST_EDIT);
    m_nFirst = *nFirst;
    m_nLast = *nLast;
    CDialog::OnOK();
}
