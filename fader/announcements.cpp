/*
 * Fades the fixed texts of a small table into chat HTML and sends the resulting lines in order.
 * The banners are faded anew for each announcement, while the farewell goes out as plain text.
 */
#include "fader/announcements.h"

#include "client/chat_room.h"
#include "client/pause.h"
#include "fade/fades.h"
#include "fader/credits.h"

namespace velkor {
namespace {

// "…¨·¨…", written around every banner.
constexpr TextView kOrnament = u"\u2026\u00A8\u00B7\u00A8\u2026";
// A constant view has to point at a literal, so the ornament is spelled out here instead of coming
// from Join.
constexpr TextView kFarewell =
    u"\u2026\u00A8\u00B7\u00A8\u2026 Unloaded \u2026\u00A8\u00B7\u00A8\u2026";

struct BannerSetting {
    Text text;
    std::array<Component, 9> colors;  // red, green, blue of the first, second and third colour
};

Text Join(std::initializer_list<TextView> parts)
{
    Text joined;
    for (TextView part : parts)
        joined += part;
    return joined;
}

const std::array<BannerSetting, 3>& Settings()
{
    // Built on the first call and then shared by later ones.
    static const std::array<BannerSetting, 3> kSettings = {{
        {Join({kOrnament, u" ", kProductName, u" fader ", kOrnament}),
         {0, 0, 255, 255, 0, 0, 0, 0, 0}},
        {Join({kOrnament, u" By ", kAuthorHandle, u" ", kOrnament}),
         {0, 14, 255, 0, 0, 0, 0, 255, 0}},
        {Join({kOrnament, kAuthorHost, u" ", kOrnament}), {141, 0, 0, 0, 141, 0, 0, 0, 198}},
    }};
    return kSettings;
}

Text Banner(int number)
{
    // number counts from 1, so Banner(3) reads entry 2; 0 would wrap to a huge index, and at()
    // throws for it as for 4.
    const auto& [text, c] = Settings().at(static_cast<size_t>(number - 1));
    return FadeThreeColors(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], text, false);
}

}  // namespace

Announcement StartAnnouncement() { return {Banner(1), Banner(2), Banner(3)}; }

Announcement ExitAnnouncement() { return {Banner(1), Banner(2), Text(kFarewell)}; }

void Announce(const Announcement& lines)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            Pause(2);
        SendChatText(lines[i]);
    }
}

}  // namespace velkor
