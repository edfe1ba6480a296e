/*
 * Builds the starting world in one chain of calls: the user, the room with its four members, one
 * member's behaviour, then the lines of chatter.
 */
#include "desktop/desktop_world.h"

namespace velkor {

standin::World DesktopWorld()
{
    // SunnyDay's greeting puts a font tag before each of its eleven letters, running from orange
    // through green to blue-green.
    return standin::World()
        .SignedOnAs("Newcomer")
        .InRoom("Town Square", {"Guest1", "ChatFan", "SunnyDay", "Quietone"})
        .WithMember("Quietone", standin::MemberIs::RefusingIms)
        .Chatting(
            kChatterEverySeconds,
            {{"Guest1", "hi all"},
             {"SunnyDay",
              "<Font Color=#FF8000>g<Font Color=#FFA000>o<Font Color=#FFC000>o<Font "
              "Color=#FFE000>d "
              "<Font Color=#C0E000>m<Font Color=#80E000>o<Font Color=#40E000>r<Font Color=#00E000>n"
              "<Font Color=#00E040>i<Font Color=#00E080>n<Font Color=#00E0C0>g"},
             {"ChatFan", "anyone here try a fader yet?"},
             {"Guest1", "<b>brb</b>"},
             {"ChatFan", "welcome Newcomer =)"},
             {"SunnyDay", "<i>*waves*</i>"}});
}

}  // namespace velkor
