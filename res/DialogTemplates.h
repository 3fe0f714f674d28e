// Dialog templates as data: every dialog, form and page of the program is a
// table of controls in dialog units, built into widgets by CDialogBuilder.
#pragma once

#include <span>

enum class EControlKind {
    GroupBox,
    PushButton,
    DefPushButton,
    RadioButton,
    Label,
    Edit,
    ListView,
    TabControl,
    ProgressBar,
    OwnerDrawButton,  // drawn by the dialog that holds it
    Icon,             // a static icon; its text is the icon's resource number
};

// Control style bits (combine with |).
enum EControlStyle : unsigned {
    CTL_NONE = 0,
    CTL_READONLY = 1u << 0,
    CTL_DIGITS = 1u << 1,  // an edit that takes digits only
    CTL_AUTOHSCROLL = 1u << 2,
    CTL_HIDDEN = 1u << 3,
    CTL_DISABLED = 1u << 4,
    CTL_SMOOTH = 1u << 5,  // a progress bar without segments
    CTL_REPORT = 1u << 6,  // a list view in report mode
    CTL_SHOWSELALWAYS = 1u << 7,
    CTL_BORDER = 1u << 8,
    CTL_TABSTOP = 1u << 9,
    CTL_RIGHT = 1u << 10,    // right-aligned text
    CTL_CENTER = 1u << 11,   // centred text
    CTL_NOFOCUS = 1u << 12,  // never takes the keyboard focus
};

// Dialog style bits.
enum EDialogStyle : unsigned {
    DLG_CHILD = 1u << 0,  // lives inside another window
    DLG_POPUP = 1u << 1,  // a window of its own
    DLG_CAPTION = 1u << 2,
    DLG_SYSMENU = 1u << 3,
    DLG_MODALFRAME = 1u << 4,
    DLG_VISIBLE = 1u << 5,  // shown when created
    DLG_CENTER = 1u << 6,
};

struct SControlTemplate {
    int nId;
    EControlKind eKind;
    const char* pszText;
    int x, y, cx, cy;  // dialog units
    unsigned nStyle;
};

struct SDialogTemplate {
    int nId;
    const char* pszCaption;
    int x, y, cx, cy;  // dialog units
    unsigned nStyle;
    const char* pszFontFace;
    int nPointSize;
    std::span<const SControlTemplate> controls;
};

// The template with the given resource number, or nullptr.
const SDialogTemplate* FindDialogTemplate(int nId);
