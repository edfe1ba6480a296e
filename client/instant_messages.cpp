#include "client/instant_messages.h"

#include <array>

#include "base/do_events.h"
#include "base/letter_case.h"
#include "client/client_windows.h"
#include "client/keywords.h"
#include "client/mail_compose.h"
#include "client/window_actions.h"
#include "client/window_text.h"
#include "platform/user32.h"
#include "platform/wait.h"
#include "platform/win_constants.h"
#include "text/replace.h"

namespace velkor {
namespace {

constexpr TextView kImCaption = u"Instant Message";
constexpr size_t kLastImCaptionStart = 2;  // 0-based: character 3
constexpr char kSendImCaption[] = "Send Instant Message";
constexpr TextView kImLink = u"aol://9293:";
constexpr int kImSendIcon = 9;
constexpr int kOnlineIcon = 10;
constexpr int kIconsBeforeOnline = 3;  // the online icon must be none of these
constexpr size_t kShortestOnlineAnswer = 16;
constexpr TextView kOnlineAnswer = u"is online and able to receive";
constexpr TextView kSwitchMessage = u"=)";

// The conversation text of window: its first "RICHCNTL".
Text ConversationText(HWND window)
{
    return GetWindowTextByMessage(FindWindowExA(window, nullptr, "RICHCNTL", nullptr));
}

void PostSpacePress(HWND button)
{
    PostMessageA(button, WM_KEYDOWN, VK_SPACE, 0);
    PostMessageA(button, WM_KEYUP, VK_SPACE, 0);
}

// The "Send Instant Message" window of the MDI client with its message box and, once found, the
// icon it is to use.
struct SendImWindow {
    HWND window = nullptr;
    HWND message = nullptr;
    HWND icon = nullptr;
};

SendImWindow FindSendImWindow(HWND mdiClient)
{
    SendImWindow found;
    found.window = FindMdiChild(mdiClient, kSendImCaption);
    found.message = FindWindowExA(found.window, nullptr, "RICHCNTL", nullptr);
    return found;
}

// The tenth icon of window, when the walk to it did not come round to one of the first three.
HWND OnlineIcon(HWND window)
{
    std::array<HWND, kIconsBeforeOnline> first{};
    HWND icon = nullptr;
    for (int step = 1; step <= kOnlineIcon; ++step) {
        icon = FindWindowExA(window, icon, "_AOL_Icon", nullptr);
        if (step <= kIconsBeforeOnline)
            first[static_cast<size_t>(step - 1)] = icon;
    }
    for (HWND early : first)
        if (icon == early)
            return nullptr;
    return icon;
}

// Everything but blanks, in lower case.
Text Folded(Text text)
{
    ReplaceText(text, u" ", u"");
    return LowerCase(text);
}

}  // namespace

HWND FindInstantMessage()
{
    return FindFirstMdiChild(FindMdiClient("MDIClient"), [](HWND child) {
        const size_t at = GetWindowCaption(child).find(kImCaption);
        return at != Text::npos && at <= kLastImCaptionStart;
    });
}

Text GetInstantMessageText() { return ConversationText(FindInstantMessage()); }

Text GetLastInstantMessageLine()
{
    const Text text = GetInstantMessageText();
    const size_t lastTab = text.rfind(u'\t');
    // Past the last tab and the character behind it; past the first character without a tab.
    const size_t start = lastTab == Text::npos ? 1 : lastTab + 2;
    if (start >= text.size())
        return {};
    return text.substr(start, text.size() - start - 1);
}

Text GetInstantMessageSender()
{
    const Text caption = GetWindowCaption(FindInstantMessage());
    const size_t colon = caption.find(u':');
    if (colon == Text::npos || colon + 2 >= caption.size())
        return {};
    return caption.substr(colon + 2);
}

void ReplyInstantMessage(const Text& text)
{
    const HWND window = FindInstantMessage();
    if (!window)
        return;
    const HWND conversation = FindWindowExA(window, nullptr, "RICHCNTL", nullptr);
    const HWND reply = FindWindowExA(window, conversation, "RICHCNTL", nullptr);
    const HWND send = FindNthChild(window, "_AOL_Icon", kImSendIcon);
    SetWindowTextByMessage(reply, text);
    DoEvents();
    ClickWindow(send);
}

void SendInstantMessage(const Text& screenName, const Text& message)
{
    const HWND mdiClient = FindMdiClient("MDIClient");
    GoKeyword(Text(kImLink) + screenName);
    SendImWindow im;
    if (!WaitUntil([&] {
            im = FindSendImWindow(mdiClient);
            im.icon = FindNthChild(im.window, "_AOL_Icon", kImSendIcon);
            return im.window && im.message && im.icon;
        }))
        return;
    SetWindowTextByMessage(im.message, message);
    ClickWindow(im.icon);
    HWND box = nullptr;
    HWND window = im.window;
    if (!WaitUntil([&] {
            box = FindClientMessageBox();
            window = FindMdiChild(mdiClient, kSendImCaption);
            return box || !window;
        }))
        return;
    if (!box)
        return;
    PostSpacePress(FindWindowExA(box, nullptr, "Button", nullptr));
    PostClose(window);
}

bool IsOnline(const Text& screenName)
{
    const HWND mdiClient = FindMdiClient("MDIClient");
    GoKeyword(Text(kImLink) + screenName);
    SendImWindow im;
    if (!WaitUntil([&] {
            im = FindSendImWindow(mdiClient);
            im.icon = OnlineIcon(im.window);
            return im.window && im.message && im.icon;
        })) {
        PostClose(im.window);
        return false;
    }
    DoEvents();
    ClickWindow(im.icon);
    HWND box = nullptr;
    HWND ok = nullptr;
    if (!WaitUntil([&] {
            box = FindClientMessageBox();
            ok = FindWindowExA(box, nullptr, "Button", "OK");
            return box && ok;
        })) {
        PostClose(im.window);
        return false;
    }
    Text answer;
    const bool read = WaitUntil([&] {
        const HWND text = FindNthChild(box, "Static", 2);
        answer = GetWindowTextByMessage(text);
        return text && answer.size() >= kShortestOnlineAnswer;
    });
    const bool online = read && answer.find(kOnlineAnswer) != Text::npos;
    PressSpace(ok);
    PostClose(im.window);
    return online;
}

void InstantMessagesOn() { SendInstantMessage(u"$IM_ON", Text(kSwitchMessage)); }

void InstantMessagesOff() { SendInstantMessage(u"$IM_OFF", Text(kSwitchMessage)); }

void InstantMessagesOnFor(const Text& screenName)
{
    SendInstantMessage(u"$IM_ON, " + screenName, Text(kSwitchMessage));
}

void InstantMessagesOffFor(const Text& screenName)
{
    SendInstantMessage(u"$IM_OFF, " + screenName, Text(kSwitchMessage));
}

bool IsScreenNameAlive(const Text& screenName)
{
    SendMail(u"*, " + screenName, u"You alive?", u"=)");
    const HWND mdiClient = FindMdiClient("MDICLIENT");
    HWND error = nullptr;
    Text report;
    if (!WaitUntil([&] {
            error = FindMdiChild(mdiClient, "Error");
            const HWND view = FindWindowExA(error, nullptr, "_AOL_View", nullptr);
            report = GetWindowTextByMessage(view);
            return error && view && !report.empty();
        }))
        return false;
    const bool listed = Folded(report).find(Folded(screenName)) != Text::npos;
    const HWND writeMail = FindMdiChild(mdiClient, "Write Mail");
    PostClose(error);
    DoEvents();
    PostClose(writeMail);
    DoEvents();
    HWND no = nullptr;
    if (WaitUntil([&] {
            const HWND box = FindClientMessageBox();
            no = FindWindowExA(box, nullptr, "Button", "&No");
            return box && no;
        }))
        PressSpace(no);
    return !listed;
}

}  // namespace velkor
