// The range dialog ("Get First and Last Number") answered as a user answers
// it: the one gesture every window test and the dialog's own tests use.
#pragma once

#include "common/DialogInput.h"
#include "common/ModalHelper.h"
#include "platform/dialogs/Dialog.h"
#include "res/resource.h"

#include <QDialog>
#include <QStringList>
#include <QTimer>

// The texts of the dialog's first and last edits.
inline QStringList RangeDialogTexts(QWidget* pDialog)
{
    const auto* pRange = static_cast<CDialog*>(pDialog);
    return {pRange->GetDlgItemText(IDC_FIRST_EDIT), pRange->GetDlgItemText(IDC_LAST_EDIT)};
}

// What came of a refusal: the message (the dialog's own, or its caller's
// after the dialog closed), whether the dialog was still open after it, and
// the texts it still showed then.
struct SRangeRefusal {
    QString message;
    bool bStillOpen = false;
    QStringList kept;
};

// Answers the next range dialog: types first and last and presses OK. With
// pOpened, the texts the dialog opened with are kept there. A dialog still
// open after OK (refused, its message answered by someone else) is
// cancelled. With pRefusal, a message is expected after OK: it is answered
// here and kept, and a dialog still open is looked at and cancelled.
inline void AnswerRangeDialog(const QString& first, const QString& last, QStringList* pOpened = nullptr,
                              SRangeRefusal* pRefusal = nullptr)
{
    AnswerNextModal([=](QWidget* pDialog) {
        if (pOpened != nullptr)
            *pOpened = RangeDialogTexts(pDialog);
        TypeInto(pDialog, IDC_FIRST_EDIT, first);
        TypeInto(pDialog, IDC_LAST_EDIT, last);
        if (pRefusal != nullptr) {
            AnswerNextModal([=](QWidget* pBox) {
                pRefusal->message = MessageBoxText(pBox);
                static_cast<QDialog*>(pBox)->accept();
                QTimer::singleShot(0, [=]() {
                    pRefusal->bStillOpen = pDialog->isVisible();
                    if (!pRefusal->bStillOpen)
                        return;
                    pRefusal->kept = RangeDialogTexts(pDialog);
                    ClickDialogButton(pDialog, IDCANCEL);
                });
            });
        }
        ClickDialogButton(pDialog, IDOK);
        if (pRefusal == nullptr && pDialog->isVisible())
            ClickDialogButton(pDialog, IDCANCEL);
    });
}
