// The controls of a built dialog template: found by number, their texts,
// and the dialog units that place them. The controls themselves use this
// without the builder that makes them.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QFont;
class QWidget;

class CDialogControls {
public:
    // Average character width and height of a font: the dialog base units.
    static QSize BaseUnits(const QFont& font);

    // A rectangle in dialog units converted to pixels with the given base units.
    static QRect MapDialogRect(const QSize& baseUnits, int x, int y, int cx, int cy);

    // The control with the number nId directly inside pHost, or nullptr.
    static QWidget* FindControl(const QWidget* pHost, int nId);
    // The object name a control of number nId is built with.
    static QString ControlName(int nId);

    // The text of an edit, a static or a button; empty for any other control.
    static QString ControlText(const QWidget* pControl);
    static void SetControlText(QWidget* pControl, const QString& text);

    // The number a control was built with, or IDC_STATIC.
    static int ControlId(const QWidget* pControl);
    static void SetControlId(QWidget* pControl, int nId);

    // The rectangle a control was built at, from its template (its geometry
    // when it was built in a host of the template's size).
    static QRect TemplateRect(const QWidget* pControl);
    static void SetTemplateRect(QWidget* pControl, const QRect& rc);
    // A control's template rectangle grown right and down by as much as its
    // host is now larger than hostAtTemplate, the host's size the rectangle
    // was laid out for: a list takes the room a larger window gives, and its
    // distances to the host's right and bottom edges stay the template's.
    static QRect GrownWithHost(const QWidget* pControl, const QSize& hostAtTemplate);
};
