/*
 * Finds the chat room and sends a line by filling its input box, then typing Enter into it.
 */
#include "client/chat_room.h"

#include "client/client_windows.h"
#include "client/window_actions.h"
#include "client/window_text.h"

namespace velkor {

HWND FindChatRoom() { return Resolve(kChatRoom); }

void SendChatText(const Text& text)
{
    const HWND box = Resolve(kChatRoomInput);
    SetWindowTextByMessage(box, text);
    TypeCharacter(box, '\r');
}

}  // namespace velkor
