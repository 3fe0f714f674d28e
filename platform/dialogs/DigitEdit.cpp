#include "platform/dialogs/DigitEdit.h"

#include "platform/dialogs/BalloonTip.h"
#include "platform/shell/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

bool IsDigits(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

// Text a key would type: printable characters, not control codes such as
// Backspace, Enter or Tab, nor a Ctrl shortcut (Ctrl with Alt is AltGr on
// Windows, which types).
bool TypesText(const QKeyEvent* pEvent)
{
    const Qt::KeyboardModifiers modifiers = pEvent->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers == Qt::ControlModifier || (modifiers & Qt::MetaModifier))
        return false;
    const QString text = pEvent->text();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.isPrint(); });
}

}  // namespace

CDigitEdit::CDigitEdit(QWidget* pParent)
    : QLineEdit(pParent)
{
    // The last guard: whatever reaches the text some other way is digits.
    static const QRegularExpression DIGITS(QStringLiteral("[0-9]*"));
    setValidator(new QRegularExpressionValidator(DIGITS, this));
    // A dropped text would bypass the checks and the balloon.
    setAcceptDrops(false);
}

QString CDigitEdit::UnacceptableCharacterText()
{
    return QStringLiteral("Unacceptable character. You can only type a number here.");
}

QString CDigitEdit::TooManyDigitsText() const
{
    return QStringLiteral("Only %1 digits fit here.").arg(maxLength());
}

// As QLineEdit measures its size hint: the text, its inner margins of 2
// pixels a side, the cursor, then the frame the style draws around it.
int CDigitEdit::WidthForDigits(int nDigits) const
{
    const QMargins margins = textMargins();
    const int nText
        = fontMetrics().horizontalAdvance(QString(nDigits, u'0')) + 2 * 2 + 1 + margins.left() + margins.right();
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(nText, height()), this).width();
}

bool CDigitEdit::AcceptInsert(const QString& text)
{
    if (!IsDigits(text)) {
        Refuse(UnacceptableCharacterText());
        return false;
    }
    if (this->text().size() - selectedText().size() + text.size() > maxLength()) {
        Refuse(TooManyDigitsText());
        return false;
    }
    CBalloonTip::Hide(this);
    return true;
}

void CDigitEdit::Refuse(const QString& reason)
{
    MessageBeep();
    CBalloonTip::Show(this, reason);
    emit InputRefused(reason);
}

bool CDigitEdit::PasteText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (isReadOnly() || trimmed.isEmpty() || !AcceptInsert(trimmed))
        return false;
    insert(trimmed);
    return true;
}

void CDigitEdit::OnPaste(QClipboard::Mode eMode)
{
    PasteText(QApplication::clipboard()->text(eMode));
}

void CDigitEdit::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->matches(QKeySequence::Paste)) {
        OnPaste(QClipboard::Clipboard);
        pEvent->accept();
        return;
    }
    if (!isReadOnly() && TypesText(pEvent) && !AcceptInsert(pEvent->text())) {
        pEvent->accept();
        return;
    }
    QLineEdit::keyPressEvent(pEvent);
}

void CDigitEdit::inputMethodEvent(QInputMethodEvent* pEvent)
{
    const QString commit = pEvent->commitString();
    if (!isReadOnly() && !commit.isEmpty() && !AcceptInsert(commit)) {
        pEvent->accept();
        return;
    }
    QLineEdit::inputMethodEvent(pEvent);
}

// The middle button pastes the selection where X11 has one.
void CDigitEdit::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        deselect();
        setCursorPosition(cursorPositionAt(pEvent->position().toPoint()));
        OnPaste(QClipboard::Selection);
        pEvent->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(pEvent);
}

// The standard menu, with its Paste going through the same checks as Ctrl+V.
void CDigitEdit::contextMenuEvent(QContextMenuEvent* pEvent)
{
    QMenu* pMenu = createStandardContextMenu();
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* pPaste = pMenu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        pPaste->disconnect();
        connect(pPaste, &QAction::triggered, this, [this]() { OnPaste(QClipboard::Clipboard); });
    }
    pMenu->popup(pEvent->globalPos());
}
