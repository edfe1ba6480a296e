// Windows-1252 and UTF-8, both ways. The input is taken as bytes (to decode) and as 16-bit
// characters, two bytes each, high byte first (to encode).
//
// - Every byte is one character and back; a character comes back from Windows-1252 as itself or
//   as "?" when the code page lacks it.
// - Valid UTF-8 decodes to exactly its characters and encodes back to the same bytes; whatever
//   the bytes, what comes out encodes to valid UTF-8, the bytes that ValidUtf8 gives (the input
//   itself where it is valid), and bytes after a complete valid prefix decode as they would alone.
// - Text encodes to valid UTF-8 that decodes back to it, with every lone surrogate as U+FFFD; the
//   three writers of UTF-8 agree.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/encoding.h"
#include "fuzz/fuzz_input.h"

namespace velkor::fuzz {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

// The characters of valid UTF-8 (shortest forms, no surrogates, at most U+10FFFF) as 16-bit text;
// nothing for anything else.
std::optional<Text> DecodeValid(std::string_view bytes)
{
    Text text;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = lead < 0x80       ? 1
                                   : lead >> 5 == 6  ? 2
                                   : lead >> 4 == 14 ? 3
                                   : lead >> 3 == 30 ? 4
                                                     : 0;
        if (length == 0 || i + length > bytes.size())
            return std::nullopt;
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (next >> 6 != 2)
                return std::nullopt;
            code = code << 6 | (next & 0x3F);
        }
        constexpr std::array<std::uint32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        if (code >= 0x10000) {
            text += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            text += static_cast<char16_t>(code);
        }
        i += length;
    }
    return text;
}

// text with every surrogate that is not half of a pair as U+FFFD.
Text WithoutLoneSurrogates(Text text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
            ++i;
        else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i]))
            text[i] = kReplacement;
    }
    return text;
}

void CheckAnsi(std::string_view bytes, const Text& units)
{
    const Text text = AnsiToText(bytes);
    FUZZ_CHECK(text.size() == bytes.size());
    FUZZ_CHECK(TextToAnsi(text) == bytes);

    static const Text kCodePage = [] {
        std::string all(256, '\0');
        for (std::size_t b = 0; b < all.size(); ++b)
            all[b] = static_cast<char>(b);
        return AnsiToText(all);
    }();
    const std::string ansi = TextToAnsi(units);
    FUZZ_CHECK(ansi.size() == units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const bool inCodePage = kCodePage.find(units[i]) != Text::npos;
        FUZZ_CHECK(AnsiToText(ansi.substr(i, 1)) == (inCodePage ? Text(1, units[i]) : u"?"));
    }
}

void CheckUtf8Decoding(std::string_view bytes)
{
    const Text text = Utf8ToText(bytes);
    const std::string encoded = TextToUtf8(text);
    FUZZ_CHECK(DecodeValid(encoded).has_value());
    std::string scratch;
    const std::string_view repaired = ValidUtf8(bytes, scratch);
    FUZZ_CHECK(repaired == encoded);
    if (const std::optional<Text> valid = DecodeValid(bytes)) {
        FUZZ_CHECK(text == *valid);
        FUZZ_CHECK(encoded == bytes);
        FUZZ_CHECK(repaired.data() == bytes.data());
    } else {
        FUZZ_CHECK(text.find(kReplacement) != Text::npos);
    }
    for (std::size_t cut = bytes.size() / 2; cut > 0 && cut + 4 > bytes.size() / 2; --cut) {
        if (DecodeValid(bytes.substr(0, cut))) {
            FUZZ_CHECK(text == Utf8ToText(bytes.substr(0, cut)) + Utf8ToText(bytes.substr(cut)));
            break;
        }
    }
}

void CheckUtf8Encoding(const Text& units)
{
    const std::string encoded = TextToUtf8(units);
    const std::optional<Text> decoded = DecodeValid(encoded);
    FUZZ_CHECK(decoded.has_value());
    FUZZ_CHECK(*decoded == WithoutLoneSurrogates(units));
    FUZZ_CHECK(Utf8ToText(encoded) == *decoded);

    std::string appended = "x";
    AppendUtf8(appended, units);
    FUZZ_CHECK(appended == "x" + encoded);
    std::vector<char> buffer(units.size() * kMaxUtf8BytesPerUnit + 1);
    const char* end = WriteUtf8(units, buffer.data());
    FUZZ_CHECK(end >= buffer.data() && end <= buffer.data() + buffer.size() - 1);
    FUZZ_CHECK(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())) ==
               encoded);
}

}  // namespace
}  // namespace velkor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velkor;
    using namespace velkor::fuzz;
    const std::string_view bytes = AsBytes(data, size);
    Text units;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        units += static_cast<char16_t>(data[i] << 8 | data[i + 1]);
    CheckAnsi(bytes, units);
    CheckUtf8Decoding(bytes);
    CheckUtf8Encoding(units);
    return 0;
}
