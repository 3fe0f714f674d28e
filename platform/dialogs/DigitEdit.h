// An edit that takes decimal digits only, up to its maximum length. Nothing
// the user types or pastes is changed silently: a refused character, a
// digit beyond the limit and a paste that is not a plain number are refused
// whole, with a beep and a balloon tip next to the edit. A paste loses only
// the blanks around it. Getting the focus by Tab selects the whole text.
#pragma once

#include <QClipboard>
#include <QLineEdit>

class CDigitEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CDigitEdit(QWidget* pParent = nullptr);

    // The balloon texts of the two refusals.
    static QString UnacceptableCharacterText();
    QString TooManyDigitsText() const;

    // The width the edit needs to show nDigits digits whole.
    int WidthForDigits(int nDigits) const;

    // Inserts text as a paste does: blanks around it dropped, anything else
    // refused. True when it was inserted.
    bool PasteText(const QString& text);

signals:
    // A typed or pasted text was refused; reason is the balloon's text.
    void InputRefused(const QString& reason);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void inputMethodEvent(QInputMethodEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

private:
    // True when text may replace the selection; else refuses it.
    bool AcceptInsert(const QString& text);
    void Refuse(const QString& reason);
    void OnPaste(QClipboard::Mode eMode);
};
