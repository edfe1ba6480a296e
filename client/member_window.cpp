#include "client/member_window.h"

#include <optional>

#include "base/do_events.h"
#include "base/letter_case.h"
#include "client/chat_reading.h"
#include "client/chat_room.h"
#include "client/client_windows.h"
#include "client/people_list.h"
#include "client/window_actions.h"
#include "platform/user32.h"
#include "platform/wait.h"
#include "platform/win_constants.h"

namespace velkor {
namespace {

LRESULT CheckState(HWND box) { return SendMessageA(box, BM_GETCHECK, 0, 0); }

// Posts a click and waits until the client has handled it, the box's state differing from before
// or the box gone, or until a client that handled it has had time to show it.
void ClickAndWaitForTheClient(HWND box, LRESULT before)
{
    Click(box, Delivery::Posted);
    DoEvents();
    const OperationDeadline answer(kMemberWindowAnswerSeconds);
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

HWND FindMemberWindow() { return Resolve(kMemberWindow); }

void TickChatMember(int index)
{
    const OperationDeadline deadline;
    if (index > CountChatPeople() - 1 || index < 0)
        return;
    const HWND people = Resolve(kChatRoomPeople);
    SelectListItem(people, index);
    PostDoubleClick(people);
    const HWND member = WaitFor(kMemberWindow);
    if (!member)
        return;
    DoEvents();
    const HWND box = ResolveIn(member, kMemberWindowCheckbox);
    DoEvents();
    ClickUntilChecked(box);
    DoEvents();
    PostClose(member);
    const OperationDeadline closing(kMemberWindowAnswerSeconds);
    WaitUntil([member] { return !IsWindow(member); });
}

void TickChatMemberByName(const Text& screenName)
{
    const OperationDeadline deadline;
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
