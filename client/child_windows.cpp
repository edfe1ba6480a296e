/*
 * Steps through siblings of one class, each result being where the next search starts.
 */
#include "client/child_windows.h"

#include "platform/user32.h"

namespace velkor {

HWND FindNthChild(HWND parent, const char* className, int n)
{
    // FindWindowExA takes a null parent as the desktop and would search top-level windows.
    if (!parent || n < 1)
        return nullptr;
    HWND child = nullptr;
    for (int i = 0; i < n; ++i) {
        child = FindWindowExA(parent, child, className, nullptr);
        if (!child)
            return nullptr;
    }
    return child;
}

}  // namespace velkor
