/*
 * Builds each menu bar from shared item and popup constants and finds one by resource number.
 * Items, the Window popup and the Help popup are reused across menus, so editing one constant
 * changes every menu that lists it.
 */
#include "res/Menus.h"

#include "res/resource.h"

#include <array>

namespace {

// Command 0 with no text is the separator pair the header defines.
constexpr SMenuItem SEPARATOR{0, nullptr};
constexpr SMenuItem VIEW_SINGLE{ID_VIEW_SINGLE, "View Single Sequence"};
constexpr SMenuItem VIEW_MULTIPLE{ID_VIEW_MULTIPLE, "View Multiple Sequences"};
constexpr SMenuItem VIEW_MAXIMA{ID_VIEW_MAXIMA, "View Sequences Maxima"};
constexpr SMenuItem SHOW_MAXIMIZED{ID_SHOW_MAXIMIZED, "Show Maximized"};
constexpr SMenuItem OPEN_SEARCH{ID_FILE_OPEN_SEARCH, "&Open Search..."};
constexpr SMenuItem SAVE_SEARCH{ID_FILE_SAVE_SEARCH, "Save &Search..."};
constexpr SMenuItem EXIT{ID_APP_EXIT, "E&xit"};

// The three File lists differ in one place each: only the main frame's has Show Maximized, and
// only the record search's has Save Search.
constexpr std::array MAIN_FILE_ITEMS{
    VIEW_SINGLE, VIEW_MULTIPLE, VIEW_MAXIMA, SEPARATOR, OPEN_SEARCH, SEPARATOR, SHOW_MAXIMIZED, SEPARATOR, EXIT,
};
constexpr std::array CHILD_FILE_ITEMS{
    VIEW_SINGLE, VIEW_MULTIPLE, VIEW_MAXIMA, SEPARATOR, OPEN_SEARCH, SEPARATOR, EXIT,
};
constexpr std::array MAXIMA_FILE_ITEMS{
    VIEW_SINGLE, VIEW_MULTIPLE, VIEW_MAXIMA, SEPARATOR, OPEN_SEARCH, SAVE_SEARCH, SEPARATOR, EXIT,
};
constexpr std::array WINDOW_ITEMS{
    SMenuItem{ID_WINDOW_NEW, "&New Window"},
    SMenuItem{ID_WINDOW_CASCADE, "&Cascade"},
    SMenuItem{ID_WINDOW_TILE_HORZ, "&Tile"},
    SMenuItem{ID_WINDOW_ARRANGE, "&Arrange Icons"},
    SEPARATOR,
    SHOW_MAXIMIZED,
};
constexpr std::array MAXIMA_VIEW_ITEMS{
    SMenuItem{ID_SHOW_CURRENT_NUMBER, "&Show Current Number"},
};
constexpr std::array HELP_ITEMS{
    SMenuItem{ID_APP_ABOUT, "&About Tessaline..."},
};

// Shared by both child document types; the main frame's and the record search's File popups are
// built inline from their own lists.
constexpr SMenuPopup CHILD_FILE{"&File", CHILD_FILE_ITEMS};
constexpr SMenuPopup WINDOW{"&Window", WINDOW_ITEMS};
constexpr SMenuPopup HELP{"&Help", HELP_ITEMS};

// The main frame gets no Window popup and no View popup; only the record search menu has a View
// popup.
constexpr std::array MAIN_POPUPS{SMenuPopup{"&File", MAIN_FILE_ITEMS}, HELP};
constexpr std::array CHILD_POPUPS{CHILD_FILE, WINDOW, HELP};
constexpr std::array MAXIMA_POPUPS{SMenuPopup{"&File", MAXIMA_FILE_ITEMS}, SMenuPopup{"&View", MAXIMA_VIEW_ITEMS},
                                   WINDOW, HELP};

// The single and multiple sequences types point at the same CHILD_POPUPS, so their menus are
// identical. The first match wins, so each number must appear only once.
constexpr std::array MENUS{
    SMenuTemplate{IDR_MAINFRAME, MAIN_POPUPS},
    SMenuTemplate{IDR_MAXIMA_TYPE, MAXIMA_POPUPS},
    SMenuTemplate{IDR_SINGLE_TYPE, CHILD_POPUPS},
    SMenuTemplate{IDR_PATH_TYPE, CHILD_POPUPS},
};

}  // namespace

// A linear search over four entries that returns a pointer into static constant data, or nullptr
// for an unknown number.
const SMenuTemplate* FindMenuTemplate(int nId)
{
    for (const SMenuTemplate& menu : MENUS) {
        if (menu.nId == nId)
            return &menu;
    }
    return nullptr;
}
