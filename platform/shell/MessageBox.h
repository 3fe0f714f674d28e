// The program's message box (an OK button, the application's name as the
// title) and the beep.
#pragma once

#include <QString>

class QWidget;

enum class EMessageIcon { None, Information, Exclamation, Error };

// Shows the text modally with an OK button; returns IDOK.
int AfxMessageBox(const QString& text, EMessageIcon eIcon = EMessageIcon::Exclamation, QWidget* pParent = nullptr);
void MessageBeep();

// The answers of the program's questions.
enum class EAnswer { Yes, No, Save, Discard, Cancel };
enum class EQuestion {
    YesNoCancel,       // Yes, No and Cancel buttons; Yes is the default
    SaveDiscardCancel  // Save, Discard and Cancel buttons; Save is the default
};

// Asks modally with a question icon and the application's name as the
// title; a box closed without a button answers Cancel.
EAnswer AskMessageBox(const QString& text, EQuestion eQuestion, QWidget* pParent = nullptr);
