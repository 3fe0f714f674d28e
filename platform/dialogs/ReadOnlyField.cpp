#include "platform/dialogs/ReadOnlyField.h"

#include "platform/dialogs/DialogControls.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// The spacing kept to the control or frame on the right, in dialog units:
// the templates leave 4 between a field and its group's frame.
constexpr int SPACING_DLU = 4;

// The width pEdit needs to show strText whole, frame and margins included.
int WidthFor(const QLineEdit* pEdit, const QString& strText)
{
    // The line edit's own inner margin on each side, and one pixel for the
    // cursor after the last character.
    constexpr int INNER_MARGIN = 2;
    const QMargins margins = pEdit->textMargins();
    const int nText
        = pEdit->fontMetrics().horizontalAdvance(strText) + 2 * INNER_MARGIN + margins.left() + margins.right() + 1;
    QStyleOptionFrame option;
    option.initFrom(pEdit);
    option.lineWidth
        = pEdit->hasFrame() ? pEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, pEdit) : 0;
    return pEdit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(nText, pEdit->height()), pEdit).width();
}

// Whether a group box frames rc (holds it inside).
bool Frames(const QWidget* pControl, const QRect& rc)
{
    return qobject_cast<const QGroupBox*>(pControl) != nullptr && pControl->geometry().contains(rc);
}

// The rightmost x the field may reach: the host's edge, the frame of a group
// around it, or the nearest control to its right on the same rows, less the
// spacing.
int RightLimit(const QWidget* pHost, const QWidget* pField, int nSpacing)
{
    const QRect rc = pField->geometry();
    int nLimit = pHost->width() - nSpacing;
    for (const QWidget* pOther : pHost->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (pOther == pField)
            continue;
        const QRect rcOther = pOther->geometry();
        if (Frames(pOther, rc))
            nLimit = std::min(nLimit, rcOther.right() + 1 - nSpacing);
        else if (rcOther.left() >= rc.right() && rcOther.top() <= rc.bottom() && rcOther.bottom() >= rc.top())
            nLimit = std::min(nLimit, rcOther.left() - nSpacing);
    }
    return nLimit;
}

void ShowStart(QLineEdit* pEdit, const QString& strText)
{
    pEdit->setCursorPosition(0);
    pEdit->setToolTip(strText);
}

}  // namespace

void MakeReadOnlyField(QLineEdit* pEdit)
{
    pEdit->setReadOnly(true);
    QObject::connect(pEdit, &QLineEdit::textChanged, pEdit,
                     [pEdit](const QString& strText) { ShowStart(pEdit, strText); });
}

void GrowFieldToFit(QWidget* pHost, int nId, const QString& strLongest)
{
    auto* pEdit = qobject_cast<QLineEdit*>(CDialogControls::FindControl(pHost, nId));
    if (pEdit == nullptr)
        return;
    const int nNeeded = WidthFor(pEdit, strLongest);
    if (nNeeded <= pEdit->width())
        return;
    const int nSpacing = CDialogControls::BaseUnits(pHost->font()).width() * SPACING_DLU / 4;
    const int nRoom = RightLimit(pHost, pEdit, nSpacing) - pEdit->x();
    pEdit->resize(std::max(pEdit->width(), std::min(nNeeded, nRoom)), pEdit->height());
}
