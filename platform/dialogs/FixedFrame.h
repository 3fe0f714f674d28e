// The frame of a fixed-size dialog window, set in one place for every such
// dialog of the program: the template dialogs, the New chooser and the
// message boxes.
#pragma once

class QDialog;

// A title, and a system menu with a close box when bCloseBox is set, never a
// minimize or a maximize box: customized hints, so the window manager is
// offered exactly these (Qt's default hints of a dialog leave it free to
// offer more).
void SetFixedFrame(QDialog& dialog, bool bCloseBox = true);
