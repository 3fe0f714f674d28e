/*
 * Sets up and reads the dialogs' number edits. Each edit gets its text and a length limit, and all
 * are widened together to fit MAX_DIGITS digits. Each read parses the text; a bad text is refused
 * with a message that refocuses and selects the edit.
 */
#include "views/common/NumberDialog.h"

#include "platform/dialogs/DialogBuilder.h"
#include "platform/dialogs/DigitEdit.h"
#include "platform/shell/MessageBox.h"

#include <QLineEdit>

#include <algorithm>
#include <climits>

QString CNumberDialog::NotANumberMessage()
{
    return QStringLiteral("Please enter an integer.");
}

void CNumberDialog::InitNumberEdits(std::initializer_list<std::pair<int, QString>> edits)
{
    QList<int> ids;
    for (const auto& [nId, text] : edits) {
        auto* pEdit = GetDlgItemAs<QLineEdit>(nId);
        pEdit->setMaxLength(std::max(MAX_DIGITS, static_cast<int>(text.size())));
        pEdit->setText(text);
        // As the dialog manager does for the edit that gets the focus, the
        // first; Tab selects the text of the others.
        if (ids.isEmpty())
            pEdit->selectAll();
        ids.append(nId);
    }
    WidenNumberEdits(ids);
}

// The edits grow by the same amount, so edits above each other stay
// aligned; whatever lies right of them moves over and the dialog widens.
void CNumberDialog::WidenNumberEdits(const QList<int>& ids)
{
    int nGrow = 0;
    int nRight = INT_MAX;
    for (int nId : ids) {
        const auto* pEdit = GetDlgItemAs<CDigitEdit>(nId);
        // nGrow is the largest shortfall of any edit, so all grow alike: edits 100 and 120 wide
        // that need 150 both grow by 50. nRight is the leftmost right edge among them, beyond
        // which controls shift.
        nGrow = std::max(nGrow, pEdit->WidthForDigits(MAX_DIGITS) - pEdit->width());
        nRight = std::min(nRight, pEdit->geometry().right());
    }
    if (nGrow <= 0)
        return;
    for (QWidget* pControl : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Children that are windows of their own are skipped; only controls inside the dialog are
        // resized or moved.
        if (pControl->isWindow())
            continue;
        if (ids.contains(CDialogBuilder::ControlId(pControl)))
            pControl->resize(pControl->width() + nGrow, pControl->height());
        else if (pControl->x() > nRight)
            pControl->move(pControl->x() + nGrow, pControl->y());
    }
    // The dialog's fixed size widens by the same nGrow, so the moved controls stay inside it.
    setFixedSize(width() + nGrow, height());
}

std::optional<int64_t> CNumberDialog::ParseNumberText(const QString& text)
{
    if (text.isEmpty())
        return 0;
    bool bOk = false;
    // A text with non-digit characters, or one beyond the qlonglong range, sets bOk false and
    // yields nullopt rather than a cut-off value.
    const qlonglong nValue = text.toLongLong(&bOk, 10);
    return bOk ? std::optional<int64_t>(nValue) : std::nullopt;
}

std::optional<int64_t> CNumberDialog::ReadNumberEdit(int nId)
{
    const std::optional<int64_t> nValue = ParseNumberText(GetDlgItemText(nId));
    if (!nValue)
        RefuseEdit(nId, NotANumberMessage());
    return nValue;
}

void CNumberDialog::RefuseEdit(int nId, const QString& message)
{
    AfxMessageBox(message, EMessageIcon::Exclamation, this);
    QWidget* pEdit = GetDlgItem(nId);
    pEdit->setFocus();
    if (auto* pLineEdit = qobject_cast<QLineEdit*>(pEdit))
        pLineEdit->selectAll();
}

bool CNumberDialog::PassesCheck(int nId, const QString& refusal)
{
    if (refusal.isEmpty())
        return true;
    RefuseEdit(nId, refusal);
    return false;
}
