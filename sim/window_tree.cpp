/*
 * Keeps window records in a map keyed by handle and, beside it, the sibling order as lists of
 * handles: one in each parent's record and one for the top level. Siblings picks the list from a
 * record's parent field, so that field and the list holding the handle must change together.
 * Adding, reparenting, removing and raising a window go through it, while searches walk a list and
 * resolve each handle with Find.
 */
#include "sim/window_tree.h"

#include <algorithm>

namespace velkor::sim {
namespace {

bool Matches(const Window& window, LPCSTR className, LPCSTR caption)
{
    // A null pattern accepts anything, but an empty one accepts only an empty class name or
    // caption.
    return (!className || SameClassName(window.className, className)) &&
           (!caption || SameClassName(window.caption, caption));
}

const std::vector<HWND> kNoWindows;

}  // namespace

std::string LowerCaseName(std::string_view name)
{
    std::string out(name);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool SameClassName(std::string_view a, std::string_view b)
{
    return LowerCaseName(a) == LowerCaseName(b);
}

HWND WindowTree::Add(Window window)
{
    const auto handle = reinterpret_cast<HWND>(next_);
    // Handles run 0x00010010, 0x00010014 and so on; a removed window's handle is not given out
    // again.
    next_ += 4;
    // TakeIn gets the stored record, since window has been moved from.
    TakeIn(handle, windows_.emplace(handle, std::move(window)).first->second);
    return handle;
}

void WindowTree::Reparent(HWND child, HWND newParent)
{
    Window& w = *Find(child);
    // This must come before the parent changes, because LetGo finds the old list through w.parent.
    LetGo(child, w);
    w.parent = newParent;
    auto& siblings = Siblings(w);
    siblings.insert(siblings.begin(), child);
}

void WindowTree::Remove(HWND window)
{
    const Window* w = Find(window);
    if (!w)
        return;
    LetGo(window, *w);
    windows_.erase(window);
}

void WindowTree::TakeIn(HWND handle, const Window& window)
{
    auto& siblings = Siblings(window);
    if (!window.parent || IsMdiChild(window))
        siblings.insert(siblings.begin(), handle);
    else
        siblings.push_back(handle);
}

void WindowTree::LetGo(HWND handle, const Window& window)
{
    auto& siblings = Siblings(window);
    siblings.erase(std::find(siblings.begin(), siblings.end(), handle));
}

const Window* WindowTree::Find(HWND window) const
{
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

Window* WindowTree::Find(HWND window)
{
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

const std::vector<HWND>& WindowTree::Children(HWND window) const
{
    if (!window)
        return topLevel_;
    const Window* w = Find(window);
    return w ? w->children : kNoWindows;
}

HWND WindowTree::FindTopLevel(LPCSTR className, LPCSTR caption) const
{
    for (HWND h : topLevel_)
        if (Matches(*Find(h), className, caption))
            return h;
    return nullptr;
}

HWND WindowTree::FindChild(HWND parent, HWND childAfter, LPCSTR className, LPCSTR caption) const
{
    const Window* p = Find(parent);
    if (!p)
        return nullptr;
    auto it = p->children.begin();
    if (childAfter) {
        it = std::find(p->children.begin(), p->children.end(), childAfter);
        if (it == p->children.end())
            return nullptr;
        // The search starts behind childAfter, so passing the last result back yields the next
        // match.
        ++it;
    }
    for (; it != p->children.end(); ++it)
        if (Matches(*Find(*it), className, caption))
            return *it;
    return nullptr;
}

void WindowTree::BringToFront(HWND window)
{
    const Window* w = Find(window);
    if (!w)
        return;
    auto& siblings = Siblings(*w);
    const auto at = std::find(siblings.begin(), siblings.end(), window);
    // With A, B, C and window C the list becomes C, A, B; the others keep their order.
    std::rotate(siblings.begin(), at, at + 1);
}

std::vector<HWND>& WindowTree::Siblings(const Window& window)
{
    return window.parent ? Find(window.parent)->children : topLevel_;
}

bool WindowTree::IsMdiChild(const Window& window) const
{
    const Window* parent = Find(window.parent);
    return parent && SameClassName(parent->className, "MDIClient");
}

}  // namespace velkor::sim
