#include "client/client_windows.h"

#include "platform/user32.h"

namespace velkor {

HWND FindAolChild(const std::function<bool(HWND child)>& matches)
{
    const HWND main = FindWindowA("AOL Frame25", nullptr);
    const HWND mdi = FindWindowExA(main, nullptr, "MDIClient", nullptr);
    if (!main || !mdi)
        return nullptr;
    for (HWND child = FindWindowExA(mdi, nullptr, "AOL Child", nullptr); child;
         child = FindWindowExA(mdi, child, "AOL Child", nullptr))
        if (matches(child))
            return child;
    return nullptr;
}

}  // namespace velkor
