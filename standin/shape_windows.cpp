// Windows of no particular area, made as the world describes them: each class behaves as the
// client's controls of that class do (see controls.h); a text control's caption is its first
// content; an icon's press is noted in the world with the caption of the window holding it.
#include <memory>

#include "standin/areas.h"
#include "standin/controls.h"
#include "standin/standin.h"

namespace velkor::standin {
namespace {

bool IsOneOf(const std::string& className, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (SameName(className, name))
            return true;
    return false;
}

std::unique_ptr<ClientWindow> StateFor(StandIn& standIn, const WindowShape& shape,
                                       const std::string& owner)
{
    if (IsOneOf(shape.className, {"RICHCNTL", "_AOL_Edit", "_AOL_View"}))
        return std::make_unique<TextBox>(standIn);
    if (IsOneOf(shape.className, {"_AOL_Listbox", "_AOL_Tree"})) {
        std::vector<ListItem> items;
        for (const std::string& text : shape.items)
            items.push_back({text, 0});
        return std::make_unique<ListBox>(standIn, std::move(items));
    }
    if (IsOneOf(shape.className, {"_AOL_Checkbox"}))
        return std::make_unique<CheckBox>(standIn);
    if (IsOneOf(shape.className, {"_AOL_Icon", "_AOL_Glyph"}))
        return std::make_unique<Icon>(
            standIn, [&standIn, owner] { standIn.GetWorld().Record().NoteIconPressed(owner); });
    if (IsOneOf(shape.className, {"AOL Child"}))
        return std::make_unique<Frame>(standIn, DefaultHandling::MdiChild);
    return nullptr;
}

HWND MakeShapeUnder(StandIn& standIn, const WindowShape& shape, HWND parent,
                    const std::string& owner)
{
    const HWND window = standIn.Make(shape.className.c_str(), shape.caption, parent,
                                     StateFor(standIn, shape, owner));
    for (const WindowShape& child : shape.children)
        MakeShapeUnder(standIn, child, window, owner);
    return window;
}

}  // namespace

HWND MakeShape(StandIn& standIn, const WindowShape& shape, HWND parent)
{
    if (!parent && SameName(shape.className, "AOL Child"))
        parent = standIn.MdiClient();
    return MakeShapeUnder(standIn, shape, parent, shape.caption);
}

}  // namespace velkor::standin
