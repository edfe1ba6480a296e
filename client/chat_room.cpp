#include "client/chat_room.h"

#include "client/client_windows.h"
#include "client/window_text.h"
#include "platform/user32.h"
#include "platform/win_constants.h"

namespace velkor {
namespace {

bool HoldsChatControls(HWND child)
{
    // All four lookups are made, as the client is always asked for each.
    const bool text = FindWindowExA(child, nullptr, "RICHCNTL", nullptr) != nullptr;
    const bool people = FindWindowExA(child, nullptr, "_AOL_Listbox", nullptr) != nullptr;
    const bool icon = FindWindowExA(child, nullptr, "_AOL_Icon", nullptr) != nullptr;
    const bool label = FindWindowExA(child, nullptr, "_AOL_Static", nullptr) != nullptr;
    return text && people && icon && label;
}

}  // namespace

HWND FindChatRoom() { return FindAolChild(HoldsChatControls); }

void SendChatText(const Text& text)
{
    const HWND room = FindChatRoom();
    const HWND first = FindWindowExA(room, nullptr, "RICHCNTL", nullptr);
    const HWND box = FindWindowExA(room, first, "RICHCNTL", nullptr);
    SetWindowTextByMessage(box, text);
    SendMessageA(box, WM_CHAR, 13, 0);
}

}  // namespace velkor
