/*
 * Holds the number edits the dialogs share: InitNumberEdit fills an edit and limits its length,
 * and ReadNumberEdit parses it back, refusing a bad text with a message and leaving the edit
 * focused and selected.
 */
#include "views/NumberDialog.h"

#include "platform/MessageBox.h"

#include <QLineEdit>

#include <algorithm>

QString CNumberDialog::NotANumberMessage()
{
    return QStringLiteral("Please enter an integer.");
}

void CNumberDialog::InitNumberEdit(int nId, const QString& text)
{
    auto* pEdit = GetDlgItemAs<QLineEdit>(nId);
    // A 20-character text gets a limit of 20, so setText keeps all of it; a 5-character text gets
    // 18.
    pEdit->setMaxLength(std::max(MAX_DIGITS, static_cast<int>(text.size())));
    pEdit->setText(text);
}

std::optional<int64_t> CNumberDialog::ReadNumberEdit(int nId)
{
    auto* pEdit = GetDlgItemAs<QLineEdit>(nId);
    const QString text = pEdit->text();
    if (text.isEmpty())
        return 0;
    bool bOk = false;
    const qlonglong nValue = text.toLongLong(&bOk, 10);
    if (bOk)
        return nValue;
    AfxMessageBox(NotANumberMessage(), EMessageIcon::Exclamation, this);
    pEdit->setFocus();
    pEdit->selectAll();
    return std::nullopt;
}
