/*
 * Builds closures that a control runs with the client and its own window. Sending a line and
 * closing a window happen at once; opening a window or a popup menu is handed to client.Later.
 */
#include "sim/reactions.h"

#include "sim/aol_client.h"

namespace velkor::sim {

Reaction SendChatLine()
{
    return [](AolClient& client, HWND box) {
        WindowSystem& windows = client.Windows();
        const std::string line = client.TextOf(box);
        if (line.empty())
            return;
        client.SetTextOf(box, "");
        client.AppendChatLine(windows.GetParent(box), client.ScreenName(), line);
    };
}

Reaction OpenWindow(WindowSpec description)
{
    return [description = std::move(description)](AolClient& client, HWND) {
        // The queued work holds its own copy of description, so it does not depend on this closure
        // still existing, but client is held by reference and must outlive it.
        client.Later([&client, description] {
            const bool mdiChild = SameClassName(description.className, "AOL Child");
            client.Open(description, mdiChild ? client.MdiClient() : nullptr);
        });
    };
}

Reaction CloseOwner()
{
    return [](AolClient& client, HWND control) {
        WindowSystem& windows = client.Windows();
        HWND owner = control;
        // The control itself is tested first, so an "AOL Child" passed in closes itself.
        while (windows.GetParent(owner) && !SameClassName(windows.ClassName(owner), "AOL Child"))
            owner = windows.GetParent(owner);
        windows.DestroyWindow(owner);
    };
}

Reaction ShowPopupMenu(std::vector<MenuEntry> entries)
{
    return [entries = std::move(entries)](AolClient& client, HWND) {
        client.Later([&client, entries] { client.ShowPopupMenu(entries); });
    };
}

}  // namespace velkor::sim
