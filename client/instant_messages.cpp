/*
 * Reads and answers the open conversation, sends new messages, and finds out whether a screen name
 * is online or exists. SendInstantMessage and IsOnline both open the "Send Instant Message" window
 * by keyword, wait in WaitForSendIm until its controls are there, click an icon and then watch for
 * the client's message box. The functions that switch instant messages on or off are plain sends
 * to a special recipient. IsScreenNameAlive works through mail instead and reads the client's
 * error report.
 */
#include "client/instant_messages.h"

#include "base/do_events.h"
#include "base/letter_case.h"
#include "client/client_windows.h"
#include "client/keywords.h"
#include "client/mail_compose.h"
#include "client/window_actions.h"
#include "client/window_text.h"
#include "platform/wait.h"
#include "platform/win_constants.h"
#include "text/replace.h"

namespace velkor {
namespace {

constexpr TextView kImLink = u"aol://9293:";
constexpr size_t kShortestOnlineAnswer = 16;
constexpr TextView kOnlineAnswer = u"is online and able to receive";
constexpr TextView kSwitchMessage = u"=)";

// The "Send Instant Message" window with its message box and the icon it is to use.
struct SendImWindow {
    HWND window = nullptr;
    HWND message = nullptr;
    HWND icon = nullptr;

    bool Ready() const { return window && message && icon; }
};

// Waits until the "Send Instant Message" window is there with its message box and the icon that
// icon() finds in it; what was found last, ready or not, at the wait limit.
template <class Icon>
SendImWindow WaitForSendIm(Icon icon)
{
    SendImWindow found;
    // All three handles are looked up again in each round, so the message box and the icon come
    // from the window found in that same round.
    WaitUntil([&] {
        found.window = Resolve(kSendIm);
        found.message = ResolveIn(found.window, kSendImText);
        found.icon = icon(found.window);
        return found.Ready();
    });
    return found;
}

HWND SendIcon(HWND window) { return ResolveIn(window, kSendImSend); }

HWND OnlineIcon(HWND window) { return ResolveIn(window, kSendImOnline); }

// Everything but blanks, in lower case.
Text Folded(Text text)
{
    ReplaceText(text, u" ", u"");
    return LowerCase(text);
}

}  // namespace

HWND FindInstantMessage() { return Resolve(kInstantMessage); }

Text GetInstantMessageText() { return GetWindowTextByMessage(Resolve(kInstantMessageText)); }

Text GetLastInstantMessageLine()
{
    const Text text = GetInstantMessageText();
    const size_t lastTab = text.rfind(u'\t');
    // Past the last tab and the character behind it; past the first character without a tab.
    const size_t start = lastTab == Text::npos ? 1 : lastTab + 2;
    // This also keeps the length below from wrapping around, as size_t has no negative values.
    if (start >= text.size())
        return {};
    // The text's last character is left out as well: in "Sam:\t hi\r" the tab is at 4, so start is
    // 6 and the length 9 - 6 - 1 = 2, which gives "hi".
    return text.substr(start, text.size() - start - 1);
}

Text GetInstantMessageSender()
{
    const Text caption = GetWindowCaption(FindInstantMessage());
    const size_t colon = caption.find(u':');
    // The name starts two past the colon, behind a blank: in "IM: Sam" the colon is at 2 and the
    // name at 4. A caption that ends before that point has no name.
    if (colon == Text::npos || colon + 2 >= caption.size())
        return {};
    return caption.substr(colon + 2);
}

void ReplyInstantMessage(const Text& text)
{
    const HWND window = FindInstantMessage();
    if (!window)
        return;
    // Both controls are looked up in the one window found above, so the text and the click go to
    // the same conversation.
    const HWND reply = ResolveIn(window, kInstantMessageReply);
    const HWND send = ResolveIn(window, kInstantMessageSend);
    SetWindowTextByMessage(reply, text);
    DoEvents();
    ClickWindow(send);
}

void SendInstantMessage(const Text& screenName, const Text& message)
{
    const OperationDeadline deadline;
    GoKeyword(Text(kImLink) + screenName);
    const SendImWindow im = WaitForSendIm(SendIcon);
    if (!im.Ready())
        return;
    SetWindowTextByMessage(im.message, message);
    ClickWindow(im.icon);
    HWND button = nullptr;
    HWND window = im.window;
    // Two things end the wait: a message box with its button, or the send window closing.
    if (!WaitUntil([&] {  // a box that has its button, as it may come without it at first
            button = ResolveIn(Resolve(kMessageBox), kMessageBoxButton);
            window = Resolve(kSendIm);
            return button || !window;
        }))
        return;
    // The window closed without a box, so there is nothing left to press or close.
    if (!button)
        return;
    PressKey(button, VK_SPACE, Delivery::Posted);
    PostClose(window);
}

bool IsOnline(const Text& screenName)
{
    const OperationDeadline deadline;
    GoKeyword(Text(kImLink) + screenName);
    const SendImWindow im = WaitForSendIm(OnlineIcon);
    // At the wait limit the window may be open without all its controls, so it is closed here too.
    if (!im.Ready()) {
        PostClose(im.window);
        return false;
    }
    DoEvents();
    ClickWindow(im.icon);
    HWND box = nullptr;
    HWND ok = nullptr;
    if (!WaitUntil([&] {
            box = Resolve(kMessageBox);
            ok = ResolveIn(box, kMessageBoxOk);
            return box && ok;
        })) {
        PostClose(im.window);
        return false;
    }
    Text answer;
    // The box can be there before its text is, so a shorter answer is read again. The phrase
    // looked for has 29 characters, so the minimum of 16 never holds back an answer that contains
    // it.
    const bool read = WaitUntil([&] {
        const HWND text = ResolveIn(box, kMessageBoxAnswer);
        answer = GetWindowTextByMessage(text);
        return text && answer.size() >= kShortestOnlineAnswer;
    });
    const bool online = read && answer.find(kOnlineAnswer) != Text::npos;
    // The box and the window are dismissed whatever the answer was, so that the next call does not
    // find them still open.
    PressSpace(ok);
    PostClose(im.window);
    return online;
}

// The switch is an ordinary message whose recipient is "$IM_ON"; the text only fills the message
// box.
void InstantMessagesOn() { SendInstantMessage(u"$IM_ON", Text(kSwitchMessage)); }

void InstantMessagesOff() { SendInstantMessage(u"$IM_OFF", Text(kSwitchMessage)); }

void InstantMessagesOnFor(const Text& screenName)
{
    // For "Sam" the recipient becomes "$IM_ON, Sam", which limits the switch to that name.
    SendInstantMessage(u"$IM_ON, " + screenName, Text(kSwitchMessage));
}

void InstantMessagesOffFor(const Text& screenName)
{
    SendInstantMessage(u"$IM_OFF, " + screenName, Text(kSwitchMessage));
}

// Sends a mail to the name and takes it as not alive when the client's error report lists it. No
// report within the wait limit also gives false, so false does not prove that the name is missing.
bool IsScreenNameAlive(const Text& screenName)
{
    const OperationDeadline deadline;
    SendMail(u"*, " + screenName, u"You alive?", u"=)");
    HWND error = nullptr;
    Text report;
    if (!WaitUntil([&] {
            error = Resolve(kMailError);
            const HWND view = ResolveIn(error, kMailErrorView);
            report = GetWindowTextByMessage(view);
            return error && view && !report.empty();
        }))
        return false;
    // Both sides lose their blanks and capitals first, so "Some One" is found in a report that
    // writes "someone".
    const bool listed = Folded(report).find(Folded(screenName)) != Text::npos;
    const HWND writeMail = Resolve(kWriteMail);
    PostClose(error);
    DoEvents();
    PostClose(writeMail);
    DoEvents();
    HWND no = nullptr;
    // Closing the mail window can bring up a box with a "No" button. The result is already
    // settled, so if no such box comes by the limit the function simply goes on.
    if (WaitUntil([&] {
            no = Resolve(kMessageBoxNo);
            return no != nullptr;
        }))
        PressSpace(no);
    return !listed;
}

}  // namespace velkor
