/*
 * Maps resource numbers to fixed texts through one constant table searched in order. Numbers from
 * several ranges (IDS_, IDR_, ID_ and AFX_IDS_) share this table, so they must not collide. On a
 * collision the later entry is never returned.
 */
#include "res/Strings.h"

#include "res/resource.h"

#include <array>

namespace {

struct SStringEntry {
    int nId;
    const char* pszText;
};

// Each document type's text has seven newline-separated fields, of which the first, fourth and
// fifth are empty. Many command entries hold a long sentence, then a newline, then a short name; a
// caller splits them at the newline.
constexpr std::array STRINGS{
    SStringEntry{IDS_MAINFRAME_TITLE, "Tessaline"},
    SStringEntry{IDR_MAXIMA_TYPE, "\nTessalineMax\nTessalineMax\n\n\nTessaline.Document\nTessalineMax Document"},
    SStringEntry{IDR_SINGLE_TYPE,
                 "\nTessalineSingle\nTessalineSingle\n\n\nTessaline.Document\nTessalineSingle Document"},
    SStringEntry{IDR_PATH_TYPE, "\nTessalinePath\nTessalinePath\n\n\nTessaline.Document\nTessalinePath Document"},
    SStringEntry{ID_VIEW_SINGLE, "View Details for Single Tessaline Sequence"},
    SStringEntry{ID_VIEW_MULTIPLE, "View Maximum Values and Length for Sequences for up To Half Million Numbers"},
    SStringEntry{ID_VIEW_MAXIMA, "View Maximum Values and Length for Sequences up To 4 Billions"},
    SStringEntry{ID_SHOW_CURRENT_NUMBER, "Show Current Number Processed"},
    SStringEntry{ID_SHOW_MAXIMIZED, "Open New Window and Show Window as Maximized Window"},
    SStringEntry{ID_FILE_OPEN_SEARCH, "Open a record search saved by this program or by tessaline-cli\nOpen Search"},
    SStringEntry{ID_FILE_SAVE_SEARCH,
                 "Save this record search, to go on with it here or with tessaline-cli\nSave Search"},
    SStringEntry{AFX_IDS_APP_TITLE, "Tessaline"},
    SStringEntry{AFX_IDS_IDLEMESSAGE, "Ready"},
    SStringEntry{ID_WINDOW_NEW, "Open another window for the active document\nNew Window"},
    SStringEntry{ID_WINDOW_ARRANGE, "Arrange icons at the bottom of the window\nArrange Icons"},
    SStringEntry{ID_WINDOW_CASCADE, "Arrange windows so they overlap\nCascade Windows"},
    SStringEntry{ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles\nTile Windows"},
    SStringEntry{ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    SStringEntry{ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    SStringEntry{ID_INDICATOR_CAPS, "CAP"},
    SStringEntry{ID_INDICATOR_NUM, "NUM"},
    SStringEntry{ID_INDICATOR_SCRL, "SCRL"},
};

}  // namespace

// Walks STRINGS in order and returns the first matching text, which is a string literal that lives
// for the whole run. An unknown number gives nullptr rather than an empty string, so callers must
// check before using the result.
const char* FindStringResource(int nId)
{
    for (const SStringEntry& entry : STRINGS) {
        if (entry.nId == nId)
            return entry.pszText;
    }
    return nullptr;
}
