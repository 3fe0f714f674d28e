// The program's message box (an OK button, the application's name as the
// title) and the beep.
#pragma once

#include <QString>

class QWidget;

enum class EMessageIcon { None, Information, Exclamation, Error };

// Shows the text modally with an OK button; returns IDOK.
int AfxMessageBox(const QString& text, EMessageIcon eIcon = EMessageIcon::Exclamation, QWidget* pParent = nullptr);
void MessageBeep();
