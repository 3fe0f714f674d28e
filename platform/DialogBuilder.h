// Builds the widgets of a dialog template into a host widget and finds them
// again by control number.
#pragma once

#include "res/DialogTemplates.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

class CDialogBuilder {
public:
    // Lays the template's controls into pHost (font, size and every control).
    static void Build(const SDialogTemplate& tmpl, QWidget* pHost);

    // The font of a template, as designed; the system substitutes a close face.
    static QFont TemplateFont(const SDialogTemplate& tmpl);

    // Average character width and height of a font: the dialog base units.
    static QSize BaseUnits(const QFont& font);

    // A rectangle in dialog units converted to pixels with the given base units.
    static QRect MapDialogRect(const QSize& baseUnits, int x, int y, int cx, int cy);

    // The control with the number nId directly inside pHost, or nullptr.
    static QWidget* FindControl(const QWidget* pHost, int nId);

    // The text of an edit, a static or a button; empty for any other control.
    static QString ControlText(const QWidget* pControl);
    static void SetControlText(QWidget* pControl, const QString& text);

    // The number a control was built with, or IDC_STATIC.
    static int ControlId(const QWidget* pControl);
    static void SetControlId(QWidget* pControl, int nId);
};
