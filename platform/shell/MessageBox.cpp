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
    return IDOK;
}

void MessageBeep()
{
    QApplication::beep();
}
