// Finding the controls of a built template again: by number, their texts,
// and the dialog units they were placed in.
#include "platform/dialogs/DialogControls.h"

#include "res/resource.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace {

// Dynamic property holding a control's number, written by SetControlId and read by ControlId.
const char* const CONTROL_ID_PROPERTY = "controlId";
// Dynamic property holding the rectangle a control was first laid out at, kept apart from later
// geometry changes.
const char* const TEMPLATE_RECT_PROPERTY = "templateRect";

}  // namespace

QString CDialogControls::ControlName(int nId)
{
    // FindControl looks controls up by this name, so every control placed in a host must carry it;
    // 1001 becomes control_1001.
    return QStringLiteral("control_%1").arg(nId);
}

QSize CDialogControls::BaseUnits(const QFont& font)
{
    // The classic measure: the width of the 52 letters, rounded, over 52.
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetrics metrics(font);
    // Adding 26 before dividing by 52 rounds to nearest: an advance of 339 gives 365/52 = 7, one
    // of 337 gives 6.
    const int width = (metrics.horizontalAdvance(letters) + 26) / 52;
    return QSize(width, metrics.height());
}

QRect CDialogControls::MapDialogRect(const QSize& baseUnits, int x, int y, int cx, int cy)
{
    const int bx = baseUnits.width();
    const int by = baseUnits.height();
    // Integer division truncates each value: with units 7x15, a y of 5 maps to 75/8 = 9 pixels.
    return QRect(x * bx / 4, y * by / 8, cx * bx / 4, cy * by / 8);
}

QWidget* CDialogControls::FindControl(const QWidget* pHost, int nId)
{
    // Static controls all share IDC_STATIC, so none of them can be found by number.
    if (pHost == nullptr || nId == IDC_STATIC)
        return nullptr;
    // Direct children only, so a control with the same number inside a nested page is not
    // returned.
    return pHost->findChild<QWidget*>(ControlName(nId), Qt::FindDirectChildrenOnly);
}

int CDialogControls::ControlId(const QWidget* pControl)
{
    const QVariant id = pControl->property(CONTROL_ID_PROPERTY);
    return id.isValid() ? id.toInt() : IDC_STATIC;
}

void CDialogControls::SetControlId(QWidget* pControl, int nId)
{
    pControl->setProperty(CONTROL_ID_PROPERTY, nId);
}

QString CDialogControls::ControlText(const QWidget* pControl)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(pControl))
        return edit->text();
    if (const auto* label = qobject_cast<const QLabel*>(pControl))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(pControl))
        return button->text();
    return {};
}

void CDialogControls::SetControlText(QWidget* pControl, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(pControl))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(pControl))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(pControl))
        button->setText(text);
}

QRect CDialogControls::TemplateRect(const QWidget* pControl)
{
    const QVariant rc = pControl->property(TEMPLATE_RECT_PROPERTY);
    // Without a stored rectangle the current geometry stands in, so GrownWithHost then grows from
    // wherever the control is now.
    return rc.isValid() ? rc.toRect() : pControl->geometry();
}

void CDialogControls::SetTemplateRect(QWidget* pControl, const QRect& rc)
{
    pControl->setProperty(TEMPLATE_RECT_PROPERTY, rc);
}

QRect CDialogControls::GrownWithHost(const QWidget* pControl, const QSize& hostAtTemplate)
{
    const QWidget* pHost = pControl->parentWidget();
    // A host now 600x400 laid out at 500x300 adds 100 each way; a host smaller than hostAtTemplate
    // shrinks the rectangle.
    const QSize extra = pHost == nullptr ? QSize(0, 0) : pHost->size() - hostAtTemplate;
    return TemplateRect(pControl).adjusted(0, 0, extra.width(), extra.height());
}
