// A program built against an installed Velkor: a fade, a text style and a chat-room lookup on a
// simulated window system with no chat client in it, then the version of the libraries.
#include <iostream>

#include <velkor/base/encoding.h>
#include <velkor/base/version.h>
#include <velkor/client/chat_room.h>
#include <velkor/fade/fades.h>
#include <velkor/sim/backend.h>
#include <velkor/text/named_styles.h>

int main()
{
    const velkor::Text faded =
        velkor::FadeTwoColors(255, 0, 0, 0, 0, 255, velkor::Utf8ToText("Hi!"), false);
    std::cout << velkor::TextToUtf8(faded) << '\n';

    velkor::Text text = velkor::Utf8ToText("Velkor");
    std::cout << velkor::TextToUtf8(velkor::FindNamedStyle("MirrorText")->run(text)) << '\n';

    const velkor::sim::Backend backend;
    std::cout << (velkor::FindChatRoom() == 0 ? "no chat room" : "a chat room") << '\n';

    std::cout << "Velkor " << velkor::kVersion << '\n';
}
