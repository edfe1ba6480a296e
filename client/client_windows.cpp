#include "client/client_windows.h"

#include "platform/user32.h"

namespace velkor {

HWND FindMdiClient(const char* className)
{
    return FindWindowExA(FindWindowA("AOL Frame25", nullptr), nullptr, className, nullptr);
}

HWND FindNthChild(HWND parent, const char* className, int n)
{
    HWND child = nullptr;
    for (int step = 0; step < n; ++step)
        child = FindWindowExA(parent, child, className, nullptr);
    return child;
}

HWND FindFirstMdiChild(HWND mdiClient, const std::function<bool(HWND)>& qualifies)
{
    for (HWND child = FindWindowExA(mdiClient, nullptr, "AOL Child", nullptr); child;
         child = FindWindowExA(mdiClient, child, "AOL Child", nullptr))
        if (qualifies(child))
            return child;
    return nullptr;
}

HWND FindAolChild(const std::function<bool(HWND child)>& matches)
{
    return FindFirstMdiChild(FindMdiClient("MDIClient"), matches);
}

HWND FindMdiChild(HWND mdiClient, const char* caption)
{
    return FindWindowExA(mdiClient, nullptr, "AOL Child", caption);
}

HWND FindClientMessageBox() { return FindWindowA("#32770", "America Online"); }

}  // namespace velkor
