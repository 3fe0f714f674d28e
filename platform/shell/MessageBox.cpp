/*
 * Shows the program's modal boxes with QMessageBox, titled with the application's name and
 * parented to the active window when no parent is given, and maps the pressed button back to the
 * program's answers.
 */
#include "platform/shell/MessageBox.h"

#include "platform/dialogs/FixedFrame.h"
#include "res/resource.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon ToQtIcon(EMessageIcon eIcon)
{
    switch (eIcon) {
    case EMessageIcon::Information:
        return QMessageBox::Information;
    case EMessageIcon::Exclamation:
        return QMessageBox::Warning;
    case EMessageIcon::Error:
        return QMessageBox::Critical;
    case EMessageIcon::None:
        break;
    }
    // None, and any value outside the enum, gives a box with no icon.
    return QMessageBox::NoIcon;
}

}  // namespace

int AfxMessageBox(const QString& text, EMessageIcon eIcon, QWidget* pParent)
{
    if (pParent == nullptr)
        pParent = QApplication::activeWindow();
    QMessageBox box(ToQtIcon(eIcon), QApplication::applicationName(), text, QMessageBox::Ok, pParent);
    // The box fixes its own size as it opens.
    SetFixedFrame(box);
    box.exec();
    // The only button is OK, so the result is IDOK whatever exec returns.
    return IDOK;
}

void MessageBeep()
{
    QApplication::beep();
}

EAnswer AskMessageBox(const QString& text, EQuestion eQuestion, QWidget* pParent)
{
    if (pParent == nullptr)
        pParent = QApplication::activeWindow();
    const bool bSave = eQuestion == EQuestion::SaveDiscardCancel;
    const QMessageBox::StandardButton yes = bSave ? QMessageBox::Save : QMessageBox::Yes;
    const QMessageBox::StandardButton no = bSave ? QMessageBox::Discard : QMessageBox::No;
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text, yes | no | QMessageBox::Cancel,
                    pParent);
    // Enter chooses Yes or Save; Escape and closing the box choose Cancel.
    box.setDefaultButton(yes);
    box.setEscapeButton(QMessageBox::Cancel);
    SetFixedFrame(box);
    const int nButton = box.exec();
    // exec returns the pressed standard button, so it compares directly with yes and no.
    if (nButton == yes)
        return bSave ? EAnswer::Save : EAnswer::Yes;
    if (nButton == no)
        return bSave ? EAnswer::Discard : EAnswer::No;
    return EAnswer::Cancel;
}
