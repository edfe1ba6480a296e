/*
 * Reads names out of window captions and chat lines, and waits for a room to show. WaitForChatRoom
 * polls for two outcomes at once, the room's caption or the message box, and puts both names
 * through Squeezed so that they compare equal despite blanks and letter case.
 */
#include "client/chat_reading.h"

#include "base/do_events.h"
#include "base/letter_case.h"
#include "client/chat_room.h"
#include "client/client_windows.h"
#include "client/window_actions.h"
#include "client/window_text.h"
#include "platform/wait.h"
#include "text/replace.h"

namespace velkor {
namespace {

// The text without blanks, in lower case.
Text Squeezed(Text text)
{
    ReplaceText(text, u" ", u"");
    return LowerCase(text);
}

// The client's message box and its "OK" button; either is 0 when missing.
struct ClientMessageBox {
    HWND box = nullptr;
    HWND ok = nullptr;

    bool Shown() const { return box && ok; }
};

ClientMessageBox FindMessageBoxAndOk()
{
    const HWND box = Resolve(kMessageBox);
    return {box, ResolveIn(box, kMessageBoxOk)};
}

}  // namespace

Text GetScreenName()
{
    const HWND welcome = Resolve(kWelcomeWindow);
    if (!welcome)
        return {};
    const Text caption = GetWindowCaption(welcome);
    // ShowsWelcome matched this window by the same prefix, so skipping its 9 characters leads to
    // the name: "Welcome, Sam!" gives "Sam".
    const TextView name = TextView(caption).substr(kWelcomeCaption.size());
    // Without a "!" find gives npos, and substr then takes everything to the end.
    return Text(name.substr(0, name.find(u'!')));
}

Text TextBeforeColon(TextView line)
{
    const size_t colon = line.find(u':');
    return colon == TextView::npos ? Text() : Text(line.substr(0, colon));
}

void WaitForChatRoom(Text& roomName)
{
    const OperationDeadline deadline;
    roomName = Squeezed(roomName);
    ClientMessageBox found;
    WaitUntil([&] {
        const Text caption = Squeezed(GetWindowCaption(FindChatRoom()));
        found = FindMessageBoxAndOk();
        return found.Shown() || caption == roomName;
    });
    DoEvents();
    // found still holds what the last round of the wait saw. Each round below looks the box up
    // again, so the wait ends only once it is gone.
    if (found.Shown())
        WaitUntil([&found] {
            PressSpace(found.ok);
            PressSpace(found.ok);
            found = FindMessageBoxAndOk();
            return !found.box && !found.ok;
        });
    DoEvents();
}

}  // namespace velkor
