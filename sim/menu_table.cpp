/*
 * Keeps each menu as a list of items in one map keyed by invented handles; a submenu is an item
 * that holds another menu's handle. Lookups find an item by position, in the given menu alone, or
 * by identifier, down through its submenus. The public queries build on those two lookups and turn
 * a missing item into their own "none" value.
 */
#include "sim/menu_table.h"

#include "platform/win_constants.h"

namespace velkor::sim {

HMENU MenuTable::Create(const std::vector<MenuEntry>& entries)
{
    // The handle is taken before the recursion, so a menu's number is lower than its submenus':
    // the first menu is 0x0500 and its first submenu 0x0504.
    const HMENU menu = reinterpret_cast<HMENU>(next_);
    next_ += 4;
    std::vector<Item> items;
    for (const MenuEntry& entry : entries)
        items.push_back(
            {entry.text, entry.id, entry.submenu.empty() ? nullptr : Create(entry.submenu)});
    menus_[menu] = std::move(items);
    return menu;
}

bool MenuTable::Append(HMENU menu, std::string text, UINT id, HMENU submenu)
{
    const auto it = menus_.find(menu);
    if (it == menus_.end() || (submenu && !Exists(submenu)))
        return false;
    it->second.push_back({std::move(text), submenu ? 0 : id, submenu});
    return true;
}

const MenuTable::Item* MenuTable::ItemAt(HMENU menu, int position) const
{
    const auto it = menus_.find(menu);
    if (it == menus_.end() || position < 0 || position >= static_cast<int>(it->second.size()))
        return nullptr;
    return &it->second[static_cast<size_t>(position)];
}

const MenuTable::Item* MenuTable::ItemById(HMENU menu, UINT id) const
{
    const auto it = menus_.find(menu);
    if (it == menus_.end())
        return nullptr;
    for (const Item& item : it->second) {
        // An item with a submenu is never matched by its own id. Its contents are searched before
        // the items after it, so the first match in depth-first order wins.
        if (item.submenu) {
            if (const Item* found = ItemById(item.submenu, id))
                return found;
        } else if (item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

int MenuTable::ItemCount(HMENU menu) const
{
    const auto it = menus_.find(menu);
    return it == menus_.end() ? -1 : static_cast<int>(it->second.size());
}

HMENU MenuTable::SubMenu(HMENU menu, int position) const
{
    const Item* item = ItemAt(menu, position);
    return item ? item->submenu : nullptr;
}

UINT MenuTable::ItemId(HMENU menu, int position) const
{
    const Item* item = ItemAt(menu, position);
    return item && !item->submenu ? item->id : kNoMenuItem;
}

std::optional<std::string> MenuTable::ItemText(HMENU menu, UINT item, UINT flags) const
{
    // By position, an index such as 0xFFFFFFFF turns into -1, which ItemAt refuses.
    const Item* found =
        (flags & MF_BYPOSITION) ? ItemAt(menu, static_cast<int>(item)) : ItemById(menu, item);
    if (!found)
        return std::nullopt;
    return found->text;
}

}  // namespace velkor::sim
