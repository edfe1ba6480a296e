// The chat HTML of a fade, as a Format of FadeWriter: every character is preceded by its colour tag
// "<Font Color=#RRGGBB>" and, with the wavy option, by one tag of the cycle "<sup>", "</sup>",
// "<sub>", "</sub>". The cycle's counter starts at 0 for a fade call and runs on across all its
// pieces. Nothing else is written: no closing tags, no separators, and "<", ">" and "&" of the text
// stay as they are.
#pragma once

#include <cstddef>

#include "fade/fade_writer.h"

namespace velkor {

class ChatHtmlFormat {
public:
    // "<Font Color=#", up to eight hex digits, ">", and the longest wavy tag.
    static constexpr std::size_t kMaxMarkup = 13 + 8 + 1 + 6;

    ChatHtmlFormat(bool wavy, int wavyCounter) : wavy_(wavy), wavyCounter_(wavyCounter) {}

    int WavyCounter() const { return wavyCounter_; }

    template <typename Char>
    Char* Before(Char* out, FadeColorNumber number)
    {
        out = PutAscii(out, "<Font Color=#");
        out = PutHtmlHex(out, number);
        *out++ = static_cast<Char>('>');
        return wavy_ ? PutWavyTag(out) : out;
    }

    template <typename Char>
    Char* After(Char* out)
    {
        return out;
    }

private:
    template <typename Char>
    Char* PutWavyTag(Char* out)
    {
        wavyCounter_ = wavyCounter_ % 4 + 1;
        switch (wavyCounter_) {
        case 1:
            return PutAscii(out, "<sup>");
        case 2:
            return PutAscii(out, "</sup>");
        case 3:
            return PutAscii(out, "<sub>");
        default:
            return PutAscii(out, "</sub>");
        }
    }

    bool wavy_;
    int wavyCounter_;
};

// The output a chat HTML fade of text reserves up front: the usual size of its tags and characters,
// and room for one run at the most markup, so the string is not moved while it is written.
inline std::size_t ChatHtmlReserve(TextView text, bool wavy)
{
    return text.size() * (20 + (wavy ? 6 : 0) + 1) + kFadeRunLength * (ChatHtmlFormat::kMaxMarkup + 2);
}

}  // namespace velkor
