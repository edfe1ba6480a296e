// The menus of the simulated window system: a menu bar or a popup menu is a list of items, each
// with its text and command identifier or a submenu. Menus are made from a description at once or
// item by item (CreateMenu, AppendMenuA), and live as long as the window system.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/win_types.h"

namespace velkor::sim {

// One item of a menu: a command (text and identifier) or, when submenu is not empty, a submenu.
struct MenuEntry {
    std::string text;
    UINT id = 0;
    std::vector<MenuEntry> submenu;
};

constexpr UINT kNoMenuItem = 0xFFFFFFFF;

class MenuTable {
public:
    HMENU Create(const std::vector<MenuEntry>& entries);
    // Appends a command (submenu 0) or a submenu; false for no menu or a submenu that is none.
    bool Append(HMENU menu, std::string text, UINT id, HMENU submenu);

    bool Exists(HMENU menu) const { return menus_.count(menu) != 0; }
    int ItemCount(HMENU menu) const;                // -1 for no menu
    HMENU SubMenu(HMENU menu, int position) const;  // 0 when that item is no submenu
    UINT ItemId(HMENU menu, int position) const;    // kNoMenuItem for a submenu or no item
    // The text of an item by command identifier (searching submenus) or, with MF_BYPOSITION, by
    // position; nullopt for no such item.
    std::optional<std::string> ItemText(HMENU menu, UINT item, UINT flags) const;

private:
    struct Item {
        std::string text;
        UINT id = 0;
        HMENU submenu = nullptr;
    };
    const Item* ItemAt(HMENU menu, int position) const;
    const Item* ItemById(HMENU menu, UINT id) const;

    std::map<HMENU, std::vector<Item>> menus_;
    std::uintptr_t next_ = 0x0500;
};

}  // namespace velkor::sim
