/*
 * Replaces a dialog's window flags outright with a titled frame, adding a close box only on
 * request.
 */
#include "platform/dialogs/FixedFrame.h"

#include <QDialog>

void SetFixedFrame(QDialog& dialog, bool bCloseBox)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (bCloseBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    dialog.setWindowFlags(flags);
}
