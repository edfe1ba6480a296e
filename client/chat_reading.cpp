#include "client/chat_reading.h"

#include "base/do_events.h"
#include "base/letter_case.h"
#include "client/chat_room.h"
#include "client/client_windows.h"
#include "client/window_actions.h"
#include "client/window_text.h"
#include "platform/user32.h"
#include "platform/wait.h"
#include "text/replace.h"

namespace velkor {
namespace {

constexpr TextView kWelcome = u"Welcome, ";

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
    const HWND box = FindClientMessageBox();
    return {box, FindWindowExA(box, nullptr, "Button", "OK")};
}

}  // namespace

Text GetScreenName()
{
    Text caption;
    const HWND welcome = FindAolChild([&caption](HWND child) {
        caption = GetWindowCaption(child);
        return caption.starts_with(kWelcome);
    });
    if (!welcome)
        return {};
    const TextView name = TextView(caption).substr(kWelcome.size());
    return Text(name.substr(0, name.find(u'!')));
}

Text TextBeforeColon(TextView line)
{
    const size_t colon = line.find(u':');
    return colon == TextView::npos ? Text() : Text(line.substr(0, colon));
}

void WaitForChatRoom(Text& roomName)
{
    roomName = Squeezed(roomName);
    ClientMessageBox found;
    WaitUntil([&] {
        const Text caption = Squeezed(GetWindowCaption(FindChatRoom()));
        found = FindMessageBoxAndOk();
        return found.Shown() || caption == roomName;
    });
    DoEvents();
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
