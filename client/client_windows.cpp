/*
 * Tells the client's "AOL Child" windows apart, since they share one class. The window
 * descriptions name these functions as their tests, and each test searches for its controls inside
 * the candidate window it is given.
 */
#include "client/client_windows.h"

#include "client/window_text.h"

namespace velkor {
namespace {

constexpr TextView kInstantMessageCaption = u"Instant Message";
constexpr size_t kLastInstantMessageCaptionStart = 2;  // 0-based: character 3

bool Holds(HWND child, const WindowDescription& control)
{
    return ResolveIn(child, control) != nullptr;
}

}  // namespace

bool HoldsChatControls(HWND child)
{
    // All four lookups are made, as the client is always asked for each.
    const bool text = Holds(child, kChatRoomText);
    const bool people = Holds(child, kChatRoomPeople);
    const bool icon = Holds(child, kChatRoomIcon);
    const bool label = Holds(child, kChatRoomStatic);
    return text && people && icon && label;
}

bool ShowsWelcome(HWND child) { return GetWindowCaption(child).starts_with(kWelcomeCaption); }

bool HoldsMemberControls(HWND child)
{
    return Holds(child, kMemberWindowCheckbox) && Holds(child, kMemberWindowStatic) &&
           Holds(child, kMemberWindowGlyph) && Holds(child, kMemberWindowSecondIcon);
}

bool ShowsInstantMessage(HWND child)
{
    // The caption may have up to two characters before the phrase: "> Instant Message" has it at 2
    // and passes, while at 3 it fails.
    const size_t at = GetWindowCaption(child).find(kInstantMessageCaption);
    return at != Text::npos && at <= kLastInstantMessageCaptionStart;
}

bool HoldsSendNow(HWND child) { return Holds(child, kMailComposeSendNow); }

bool IsReadMail(HWND child)
{
    // A chat room and a conversation have a second text control, and a composition window has a
    // combo box and a font box, so the text control alone would not tell them apart.
    return Holds(child, kReadMailText) && !Holds(child, kReadMailSecondText) &&
           !Holds(child, kReadMailCombo) && !Holds(child, kReadMailFont);
}

bool HoldsMailTabs(HWND child)
{
    return ResolveIn(ResolveIn(child, kMailboxTabs), kMailboxPages[0]);
}

}  // namespace velkor
