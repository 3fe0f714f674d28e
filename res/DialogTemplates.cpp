// The program's dialog templates. Positions and sizes are dialog units of the
// 8-point "MS Sans Serif" font, as the forms were designed.
#include "res/DialogTemplates.h"

#include "res/resource.h"

#include <array>

namespace {

using K = EControlKind;
// Style for the result fields the pages fill in themselves: read-only, bordered and scrolling
// sideways so a long number is not cut off. Its value is 1 | 4 | 256 = 261; unlike DIGIT_EDIT it
// has no CTL_TABSTOP bit, so these edits are left out of the tab order that the bit marks.
constexpr unsigned RO_EDIT = CTL_READONLY | CTL_AUTOHSCROLL | CTL_BORDER;
// Style for the input edits of the two number dialogs: digits only, bordered, scrolling sideways
// and a tab stop, 2 | 4 | 256 | 512 = 774. It has no CTL_READONLY bit, which is what separates it
// from RO_EDIT.
constexpr unsigned DIGIT_EDIT = CTL_DIGITS | CTL_AUTOHSCROLL | CTL_BORDER | CTL_TABSTOP;
// Frame for the two input dialogs, IDD_START_NUMBER and IDD_RANGE: a popup window with caption,
// system menu and modal frame, 2 | 4 | 8 | 16 = 30. It has no DLG_CENTER and no DLG_VISIBLE bit,
// so where and when the box appears is left to the code that builds it.
constexpr unsigned MODAL = DLG_POPUP | DLG_CAPTION | DLG_SYSMENU | DLG_MODALFRAME;
// Differs from MODAL only by swapping DLG_SYSMENU for DLG_CENTER: 2 | 4 | 16 | 64 = 86. Adding
// DLG_SYSMENU here would bring back the close box that the About box leaves out.
constexpr unsigned ABOUT = DLG_POPUP | DLG_CAPTION | DLG_MODALFRAME | DLG_CENTER;  // no system menu, no close box
// The one face every entry of TEMPLATES names, each at point size 8, which matches the units
// stated at the top of this file. All positions and sizes below are measured in that font's dialog
// units, so changing the face or the size here rescales every dialog, form and page at once.
constexpr const char* FONT = "MS Sans Serif";

// 100: the About box, and the welcome box at start-up. The texts of 1038, 1039
// and 1042 are the maker's settings, filled in when the box opens.
// clang-format off
constexpr std::array ABOUT_CONTROLS{
    SControlTemplate{IDC_STATIC, K::Icon, "128", 248, 36, 20, 20, CTL_NONE},
    SControlTemplate{IDOK, K::DefPushButton, "OK", 2, 146, 89, 16, CTL_TABSTOP},
    SControlTemplate{IDC_WEB_LINK, K::Label, "", 145, 82, 108, 8, CTL_NONE},
    SControlTemplate{IDC_TITLE, K::OwnerDrawButton, "Tessaline 1.0 for Windows", 10, 8, 255, 25, CTL_TABSTOP},
    SControlTemplate{IDC_COPYRIGHT, K::OwnerDrawButton, "", 100, 62, 172, 14, CTL_TABSTOP},
    SControlTemplate{IDC_WEB_CAPTION, K::OwnerDrawButton, "Web Site: ", 100, 82, 40, 14, CTL_TABSTOP},
    SControlTemplate{IDC_MAIL_CAPTION, K::OwnerDrawButton, "EMail: ", 100, 99, 40, 14, CTL_TABSTOP},
    SControlTemplate{IDC_MAIL_LINK, K::Label, "", 145, 99, 108, 8, CTL_NONE},
    SControlTemplate{IDC_VERSION, K::OwnerDrawButton, "Version 1.0 for Win 95/98/NT/2000", 100, 37, 124, 14, CTL_TABSTOP},
    SControlTemplate{IDC_CREDITS, K::OwnerDrawButton, "", 102, 118, 168, 42, CTL_NONE},
    SControlTemplate{IDC_CREDITS_FRAME, K::PushButton, "", 100, 116, 173, 46, CTL_TABSTOP},
};
// clang-format on

// 130: "Get Sequence Start Number"
constexpr std::array START_NUMBER_CONTROLS{
    SControlTemplate{IDC_STATIC, K::Label, "Sequence Start Number: ", 5, 10, 76, 8, CTL_NONE},
    SControlTemplate{IDC_START_EDIT, K::Edit, "", 89, 8, 90, 14, DIGIT_EDIT},
    SControlTemplate{IDOK, K::DefPushButton, "OK", 112, 26, 30, 14, CTL_TABSTOP},
    SControlTemplate{IDCANCEL, K::PushButton, "Cancel", 150, 26, 30, 14, CTL_TABSTOP},
};

// 131: single sequence data page
constexpr std::array SINGLE_DATA_CONTROLS{
    SControlTemplate{IDC_STATIC, K::GroupBox, " Start Computing ", 3, 3, 135, 30, CTL_NONE},
    SControlTemplate{IDC_COMPUTE, K::PushButton, "&Compute", 81, 13, 50, 14, CTL_TABSTOP},
    SControlTemplate{IDC_STATIC, K::GroupBox, " Sequence Attributes ", 3, 35, 135, 114, CTL_NONE},
    SControlTemplate{IDC_STATIC, K::Label, "Starting Number: ", 8, 52, 55, 8, CTL_NONE},
    SControlTemplate{IDC_START_EDIT, K::Edit, "", 22, 64, 85, 14, RO_EDIT},
    SControlTemplate{IDC_STATIC, K::Label, "Sequence Length: ", 9, 88, 57, 8, CTL_NONE},
    SControlTemplate{IDC_LENGTH_EDIT, K::Edit, "", 72, 87, 35, 14, RO_EDIT},
    SControlTemplate{IDC_STATIC, K::Label, "Maximum Value: ", 10, 105, 52, 8, CTL_NONE},
    SControlTemplate{IDC_MAXIMUM_EDIT, K::Edit, "", 22, 117, 94, 14, RO_EDIT},
    SControlTemplate{IDC_RESULTS_GROUP, K::GroupBox, " Computing Results ", 145, 3, 185, 146, CTL_NONE},
    SControlTemplate{IDC_LIST, K::ListView, "", 152, 18, 170, 125,
                     CTL_REPORT | CTL_SHOWSELALWAYS | CTL_BORDER | CTL_TABSTOP},
};

// 133 and 140: the form views of the single and multiple sequences windows
constexpr std::array SINGLE_VIEW_CONTROLS{
    SControlTemplate{IDC_TAB, K::TabControl, "", 3, 4, 60, 30, CTL_TABSTOP},
};
// Holds the same single tab control as SINGLE_VIEW_CONTROLS, but one unit higher (y 3 rather than
// 4). That one-unit difference is why the two views keep separate arrays. Both tabs are 60 by 30
// inside a 66 by 40 form, so they leave a 3-unit margin on the left and 6 to 7 units at the
// bottom.
constexpr std::array PATH_VIEW_CONTROLS{
    SControlTemplate{IDC_TAB, K::TabControl, "", 3, 3, 60, 30, CTL_TABSTOP},
};

// 139: "Get First and Last Number"
constexpr std::array RANGE_CONTROLS{
    SControlTemplate{IDC_STATIC, K::Label, "First Number: ", 3, 8, 42, 8, CTL_NONE},
    SControlTemplate{IDC_FIRST_EDIT, K::Edit, "", 51, 6, 40, 14, DIGIT_EDIT},
    SControlTemplate{IDC_STATIC, K::Label, "Last Number: ", 3, 26, 42, 8, CTL_NONE},
    SControlTemplate{IDC_LAST_EDIT, K::Edit, "", 51, 24, 40, 14, DIGIT_EDIT},
    SControlTemplate{IDOK, K::DefPushButton, "OK", 109, 6, 30, 14, CTL_TABSTOP},
    SControlTemplate{IDCANCEL, K::PushButton, "Cancel", 109, 24, 30, 14, CTL_TABSTOP},
};

// 141: multiple sequences data page
constexpr std::array PATH_DATA_CONTROLS{
    SControlTemplate{IDC_STATIC, K::GroupBox, " Start Computing ", 3, 3, 135, 30, CTL_NONE},
    SControlTemplate{IDC_COMPUTE, K::PushButton, "&Compute", 81, 14, 50, 14, CTL_TABSTOP},
    SControlTemplate{IDC_STATIC, K::GroupBox, " Sequences Attributes ", 3, 35, 135, 114, CTL_NONE},
    SControlTemplate{IDC_STATIC, K::Label, "First Number: ", 8, 52, 45, 8, CTL_NONE},
    SControlTemplate{IDC_FIRST_EDIT, K::Edit, "", 60, 49, 35, 14, RO_EDIT},
    SControlTemplate{IDC_STATIC, K::Label, "Last Number: ", 9, 68, 45, 8, CTL_NONE},
    SControlTemplate{IDC_LAST_EDIT, K::Edit, "", 60, 67, 35, 14, RO_EDIT},
    SControlTemplate{IDC_STATIC, K::Label, "Maximum Value: ", 10, 85, 52, 8, CTL_NONE},
    SControlTemplate{IDC_MAXIMUM_EDIT, K::Edit, "", 18, 97, 60, 14, RO_EDIT},
    SControlTemplate{IDC_STATIC, K::Label, "at", 82, 100, 8, 8, CTL_NONE},
    SControlTemplate{IDC_MAXIMUM_AT_EDIT, K::Edit, "", 94, 97, 40, 14, RO_EDIT},
    SControlTemplate{IDC_STATIC, K::Label, "Maximum Length:", 10, 118, 53, 8, CTL_NONE},
    SControlTemplate{IDC_LENGTH_EDIT, K::Edit, "", 38, 129, 40, 14, RO_EDIT},
    SControlTemplate{IDC_STATIC, K::Label, "at", 82, 132, 8, 8, CTL_NONE},
    SControlTemplate{IDC_LENGTH_AT_EDIT, K::Edit, "", 94, 129, 40, 14, RO_EDIT},
    SControlTemplate{IDC_RESULTS_GROUP, K::GroupBox, " Computing Results ", 145, 3, 185, 147, CTL_NONE},
    SControlTemplate{IDC_LIST, K::ListView, "", 152, 38, 170, 107,
                     CTL_REPORT | CTL_SHOWSELALWAYS | CTL_BORDER | CTL_TABSTOP},
    SControlTemplate{IDC_RAW_DATA, K::PushButton, "Raw Data", 152, 15, 44, 12, CTL_TABSTOP},
    SControlTemplate{IDC_LENGTH_FREQUENCY, K::PushButton, "Length Frequency", 199, 15, 60, 12, CTL_TABSTOP},
    SControlTemplate{IDC_MAX_FREQUENCY, K::PushButton, "Max. Frequency", 262, 15, 60, 12, CTL_TABSTOP},
    SControlTemplate{IDC_PROGRESS, K::ProgressBar, "", 248, 29, 73, 6, CTL_SMOOTH | CTL_HIDDEN},
};

// 142: multiple sequences graph page
constexpr std::array PATH_GRAPH_CONTROLS{
    SControlTemplate{IDC_LENGTH_MODE, K::RadioButton, "&Sequences Length", 4, 2, 72, 10, CTL_TABSTOP},
    SControlTemplate{IDC_MAXIMUM_MODE, K::RadioButton, "&Sequences Maximum", 93, 2, 81, 10, CTL_TABSTOP},
};

// 144: the record search form
constexpr std::array MAXIMA_VIEW_CONTROLS{
    SControlTemplate{IDC_START, K::PushButton, "&Start", 14, 15, 50, 14, CTL_TABSTOP},
    SControlTemplate{IDC_STOP, K::PushButton, "&Stop", 80, 15, 50, 14, CTL_TABSTOP | CTL_DISABLED},
    SControlTemplate{IDC_SEARCH_TAB, K::TabControl, "Tab1", 150, 15, 210, 146, CTL_NOFOCUS},
    SControlTemplate{IDC_MAXIMUM_LIST, K::ListView, "List1", 184, 124, 40, 40, CTL_REPORT | CTL_BORDER | CTL_TABSTOP},
    SControlTemplate{IDC_LENGTH_LIST, K::ListView, "List2", 229, 124, 40, 40, CTL_REPORT | CTL_BORDER | CTL_TABSTOP},
    SControlTemplate{IDC_RESULTS_GROUP, K::GroupBox, " Computing Results ", 145, 3, 220, 166, CTL_NONE},
    SControlTemplate{IDC_STATIC, K::GroupBox, " Sequences Computing ", 3, 35, 137, 134, CTL_NONE},
    SControlTemplate{IDC_PROGRESS, K::ProgressBar, "Progress1", 11, 89, 125, 14, CTL_BORDER},
    SControlTemplate{IDC_ELAPSED_TEXT, K::Label, "", 21, 121, 114, 8, CTL_RIGHT},
    SControlTemplate{IDC_RECORD_TEXT, K::Label, "", 11, 110, 124, 8, CTL_NONE},
    // Two lines: the rate, and the time left.
    SControlTemplate{IDC_PACE_TEXT, K::Label, "", 11, 131, 124, 17, CTL_NONE},
    SControlTemplate{IDC_STATIC, K::Label, "From: ", 10, 50, 20, 8, CTL_NONE},
    SControlTemplate{IDC_FIRST_EDIT, K::Edit, "", 35, 48, 80, 14, RO_EDIT},
    SControlTemplate{IDC_STATIC, K::Label, "to", 24, 67, 8, 8, CTL_NONE},
    SControlTemplate{IDC_LAST_EDIT, K::Edit, "", 43, 66, 80, 14, RO_EDIT},
    // The search tests the numbers below LAST; the command line's includes it.
    SControlTemplate{IDC_STATIC, K::Label, "(not included)", 43, 80, 80, 8, CTL_NONE},
    SControlTemplate{IDC_CURRENT_NUMBER, K::Label, "", 13, 152, 115, 8, CTL_CENTER},
    SControlTemplate{IDC_STATIC, K::GroupBox, " Start && Stop Computing ", 3, 3, 135, 30, CTL_NONE},
};

// The table FindDialogTemplate walks. The search stops at the first match, so each resource number
// must appear once, or the later entry is never found. Child pages sit at (5, 15) in their parent,
// so a 335 by 155 data page reaches x 340 and y 170; popups and forms start at (0, 0).
// IDD_SINGLE_GRAPH_PAGE passes an empty span and so is a page with no controls. A new dialog needs
// both its control array and an entry here.
constexpr std::array TEMPLATES{
    SDialogTemplate{IDD_ABOUTBOX, "About Tessaline", 0, 0, 275, 208, ABOUT, FONT, 8, ABOUT_CONTROLS},
    SDialogTemplate{IDD_START_NUMBER, "Get Sequence Start Number", 0, 0, 185, 45, MODAL, FONT, 8,
                    START_NUMBER_CONTROLS},
    SDialogTemplate{IDD_SINGLE_DATA_PAGE, "", 5, 15, 335, 155, DLG_CHILD, FONT, 8, SINGLE_DATA_CONTROLS},
    SDialogTemplate{IDD_SINGLE_GRAPH_PAGE, "", 5, 15, 180, 80, DLG_CHILD, FONT, 8, {}},
    SDialogTemplate{IDD_SINGLE_VIEW, "", 0, 0, 66, 40, DLG_CHILD, FONT, 8, SINGLE_VIEW_CONTROLS},
    SDialogTemplate{IDD_RANGE, "Get First and Last Number", 0, 0, 150, 45, MODAL, FONT, 8, RANGE_CONTROLS},
    SDialogTemplate{IDD_PATH_VIEW, "", 0, 0, 66, 40, DLG_CHILD, FONT, 8, PATH_VIEW_CONTROLS},
    SDialogTemplate{IDD_PATH_DATA_PAGE, "", 5, 15, 335, 155, DLG_CHILD, FONT, 8, PATH_DATA_CONTROLS},
    SDialogTemplate{IDD_PATH_GRAPH_PAGE, "", 5, 15, 180, 80, DLG_CHILD, FONT, 8, PATH_GRAPH_CONTROLS},
    SDialogTemplate{IDD_MAXIMA_VIEW, "", 0, 0, 370, 175, DLG_CHILD, FONT, 8, MAXIMA_VIEW_CONTROLS},
};

}  // namespace

// A linear search over the ten entries; with so few entries this costs little, and the order of
// TEMPLATES matters only when a number appears twice. The pointer it returns points into a
// constant table at namespace scope, so it stays valid for the whole run and must not be freed.
const SDialogTemplate* FindDialogTemplate(int nId)
{
    // Compares only nId; caption, style and controls play no part in the lookup.
    for (const SDialogTemplate& dlg : TEMPLATES)
        if (dlg.nId == nId)
            return &dlg;
    // An unknown number gives nullptr, so every caller has to check the result before reading its
    // fields or controls.
    return nullptr;
}
