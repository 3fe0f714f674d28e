// Builds the widgets of a dialog template into a host widget; finding them
// again by control number is CDialogControls' part.
#pragma once

#include "platform/dialogs/DialogControls.h"
#include "res/DialogTemplates.h"

#include <QFont>

class QWidget;

class CDialogBuilder : public CDialogControls {
public:
    // Lays the template's controls into pHost (font, size and every control).
    static void Build(const SDialogTemplate& tmpl, QWidget* pHost);

    // The font of a template, as designed; the system substitutes a close face.
    static QFont TemplateFont(const SDialogTemplate& tmpl);
    // The size of a template's dialog in pixels of its font: the size Build
    // gives the host.
    static QSize TemplateSize(const SDialogTemplate& tmpl);
};
