#include "client/member_window.h"

#include <optional>

#include "base/do_events.h"
#include "base/letter_case.h"
#include "client/chat_reading.h"
#include "client/chat_room.h"
#include "client/client_windows.h"
#include "client/people_list.h"
#include "platform/user32.h"
#include "platform/wait.h"
#include "platform/win_constants.h"

namespace velkor {
namespace {

bool HoldsMemberControls(HWND child)
{
    const HWND firstIcon = FindWindowExA(child, nullptr, "_AOL_Icon", nullptr);
    return FindWindowExA(child, nullptr, "_AOL_Checkbox", nullptr) &&
           FindWindowExA(child, nullptr, "_AOL_Static", nullptr) &&
           FindWindowExA(child, nullptr, "_AOL_Glyph", nullptr) && firstIcon &&
           FindWindowExA(child, firstIcon, "_AOL_Icon", nullptr);
}

LRESULT CheckState(HWND box) { return SendMessageA(box, BM_GETCHECK, 0, 0); }

// Posts a click (button down, then up) and waits until the client has handled it: the box's state
// differs from before, or the box is gone.
void ClickAndWaitForTheClient(HWND box, LRESULT before)
{
    PostMessageA(box, WM_LBUTTONDOWN, 0, 0);
    DoEvents();
    PostMessageA(box, WM_LBUTTONUP, 0, 0);
    DoEvents();
    WaitUntil([box, before] { return CheckState(box) != before || !IsWindow(box); });
}

void ClickUntilChecked(HWND box)
{
    WaitUntil([box] {
        const LRESULT state = CheckState(box);
        if (state == BST_CHECKED || !IsWindow(box))
            return true;
        ClickAndWaitForTheClient(box, state);
        return false;
    });
}

}  // namespace

HWND FindMemberWindow() { return FindAolChild(HoldsMemberControls); }

void TickChatMember(int index)
{
    if (index > CountChatPeople() - 1 || index < 0)
        return;
    const HWND people = FindWindowExA(FindChatRoom(), nullptr, "_AOL_Listbox", nullptr);
    SendMessageA(people, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    PostMessageA(people, WM_LBUTTONDBLCLK, 0, 0);
    HWND member = nullptr;
    if (!WaitUntil([&member] { return (member = FindMemberWindow()) != nullptr; }))
        return;
    DoEvents();
    const HWND box = FindWindowExA(member, nullptr, "_AOL_Checkbox", nullptr);
    DoEvents();
    ClickUntilChecked(box);
    DoEvents();
    PostMessageA(member, WM_CLOSE, 0, 0);
    WaitUntil([member] { return !IsWindow(member); });
}

void TickChatMemberByName(const Text& screenName)
{
    const Text wanted = LowerCase(screenName);
    std::optional<int> found;
    WalkChatPeople([&](int index, const Text& name) {
        if (LowerCase(name) == wanted && name != GetScreenName())
            found = index;
        return !found;
    });
    if (!found)
        return;
    TickChatMember(*found);
    DoEvents();
}

}  // namespace velkor
