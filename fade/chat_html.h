// The chat HTML of a fade, as a Format of the fade writers: every character is preceded by its
// colour tag "<Font Color=#RRGGBB>" and, with the wavy option, by one tag of the cycle "<sup>",
// "</sup>", "<sub>", "</sub>". The cycle's counter starts at 0 for a fade call and runs on across
// all its pieces. Nothing else is written: no closing tags, no separators, and "<", ">" and "&"
// of the text stay as they are.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fade/fade_writer.h"

namespace velkor {

template <typename Char>
class ChatHtmlFormat {
public:
    ChatHtmlFormat(bool wavy, int wavyCounter) : wavy_(wavy), wavyCounter_(wavyCounter) {}

    int WavyCounter() const { return wavyCounter_; }

    // The most Char of markup around one character: "<Font Color=#", up to eight hex digits, ">",
    // and the longest wavy tag.
    static constexpr std::size_t kMaxMarkup = 13 + 8 + 1 + 6;

    // The size of the markup of a fade of `characters` characters whose colours all have their
    // components in 0..255 (six hex digits each), wavy tags counted at their longest.
    static constexpr std::size_t UsualMarkup(std::size_t characters, bool wavy)
    {
        return characters * (13 + 6 + 1 + (wavy ? 6 : 0));
    }

    Char* PutElement(Char* out, FadeColorNumber number, TextView character)
    {
        static constexpr Markup<Char> kTag("<Font Color=#");
        static constexpr Markup<Char> kWavyTags[] = {"<sup>", "</sup>", "<sub>", "</sub>"};
        out = PutMarkup<13>(out, kTag);
        const auto bits = static_cast<std::uint32_t>(number);
        if (bits <= 0xFFFFFF) [[likely]] {
            out = PackedHexDigits<Char>(bits, '>').Put(out);
        } else {
            out = PutLongHex(out, bits);
            *out++ = static_cast<Char>('>');
        }
        if (wavy_) {
            wavyCounter_ = wavyCounter_ >= 1 && wavyCounter_ <= 3 ? wavyCounter_ + 1 : 1;
            out = PutShortMarkup(out, kWavyTags[wavyCounter_ - 1]);
        }
        return PutCharacter(out, character);
    }

private:
    bool wavy_;
    int wavyCounter_;
};

}  // namespace velkor
