// The menu resources as data: each menu is a list of popups, each popup a list
// of items carrying their command numbers.
#pragma once

#include <span>

struct SMenuItem {
    int nCommand;         // 0 for a separator
    const char* pszText;  // nullptr for a separator
};

struct SMenuPopup {
    const char* pszText;
    std::span<const SMenuItem> items;
};

struct SMenuTemplate {
    int nId;
    std::span<const SMenuPopup> popups;
};

// The menu with the given resource number, or nullptr.
const SMenuTemplate* FindMenuTemplate(int nId);
