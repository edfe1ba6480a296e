/*
 * Converts between UTF-16 text, Windows-1252 bytes and UTF-8 bytes. Windows-1252 is a table lookup
 * per character; the UTF-8 conversions alternate between a run of ASCII measured by AsciiPrefix,
 * copied as it is, and one character that is decoded or encoded. Malformed input does not stop
 * them: U+FFFD takes its place and the work goes on. Utf8ToText and ValidUtf8 share DecodeUtf8 and
 * so replace the same sequences. WriteCodePoint checks no bounds, which is why AppendUtf8 and
 * ValidUtf8 size their buffers for the worst case first and cut them afterwards.
 */
#include "base/encoding.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "base/utf8_characters.h"

namespace velkor {
namespace {

// Windows-1252 bytes 80..9F; the five undefined bytes keep their own number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t AnsiByteToChar(unsigned char b)
{
    return b >= 0x80 && b <= 0x9F ? kHighControls[b - 0x80] : char16_t{b};
}

// The inverse of AnsiByteToChar, built once: every 16-bit character to its byte, or "?".
const std::array<unsigned char, 65536>& CharToAnsiTable()
{
    static const auto kTable = [] {
        // The 256 bytes map to 256 different characters, so no entry is written twice: 20AC gets
        // byte 80, and whatever no byte maps to keeps the "?".
        std::array<unsigned char, 65536> t;
        t.fill('?');
        for (int b = 0; b < 256; ++b)
            t[AnsiByteToChar(static_cast<unsigned char>(b))] = static_cast<unsigned char>(b);
        return t;
    }();
    return kTable;
}

constexpr char32_t kReplacement = 0xFFFD;

// Writes one to four bytes and returns the position after them; the caller provides the room.
// U+20AC becomes E2 82 AC: the top 4 bits, then twice 6 bits.
char* WriteCodePoint(char* out, char32_t cp)
{
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

void AppendUtf16(Text& out, char32_t cp)
{
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        // The 20 bits left after the subtraction are split in halves: U+1F600 leaves F600, which
        // gives D83D and DE00.
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

// The length of the run of ASCII characters that text starts with, found a block at a time: a
// block is tested with one OR of its characters, which the optimiser runs wide.
template <typename Char>
size_t AsciiPrefix(std::basic_string_view<Char> text)
{
    using Unit = std::make_unsigned_t<Char>;
    constexpr size_t kBlock = 16;
    // Text that starts with a non-ASCII character leaves here without a block being tested. The
    // unsigned type matters, since a plain char from 80 up may be negative and would pass as
    // ASCII.
    if (text.empty() || static_cast<Unit>(text[0]) >= 0x80)
        return 0;
    size_t n = 0;
    for (; n + kBlock <= text.size(); n += kBlock) {
        unsigned bits = 0;
        for (size_t k = 0; k < kBlock; ++k)
            bits |= static_cast<Unit>(text[n + k]);
        // A character of 80 or more has a bit at or above bit 7, and the OR keeps it. The loop
        // below then finds where in the block it stands.
        if (bits >= 0x80)
            break;
    }
    while (n < text.size() && static_cast<Unit>(text[n]) < 0x80)
        ++n;
    return n;
}

// Decodes one UTF-8 sequence at bytes[i]; advances i past what it consumed (at least one byte).
char32_t DecodeUtf8(std::string_view bytes, size_t& i)
{
    const auto lead = static_cast<unsigned char>(bytes[i++]);
    if (lead < 0x80)
        return lead;
    int extra;
    char32_t cp;
    char32_t min;
    // The bytes 80 to C1 and F5 to FF cannot start a valid sequence; they give one U+FFFD each.
    // min is the smallest code point that needs this many bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, cp = lead & 0x1Fu, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, cp = lead & 0x0Fu, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, cp = lead & 0x07u, min = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        // A sequence cut off by the end of the input gives a single U+FFFD for all the bytes it
        // had.
        if (i >= bytes.size())
            return kReplacement;
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (!IsUtf8Continuation(b))
            return kReplacement;  // the byte that broke the sequence starts the next one
        cp = (cp << 6) | (b & 0x3Fu);
        ++i;
    }
    // E0 80 AF passes the loop but yields 2F, below 800, so it is overlong; ED A0 80 yields the
    // surrogate D800. Each has been consumed whole and gives one U+FFFD.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kReplacement;
    return cp;
}

}  // namespace

Text AnsiToText(std::string_view bytes)
{
    Text out;
    out.reserve(bytes.size());
    for (char b : bytes)
        out += AnsiByteToChar(static_cast<unsigned char>(b));
    return out;
}

std::string TextToAnsi(TextView text)
{
    const auto& table = CharToAnsiTable();
    std::string out;
    out.reserve(text.size());
    for (char16_t c : text)
        out += static_cast<char>(table[c]);
    return out;
}

Text Utf8ToText(std::string_view bytes)
{
    Text out;
    // Enough for any input: a sequence of up to three bytes gives one 16-bit character, and one of
    // four bytes gives two.
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const size_t ascii = AsciiPrefix(bytes.substr(i));
        const size_t old = out.size();
        out.resize(old + ascii);
        for (size_t k = 0; k < ascii; ++k)
            out[old + k] = static_cast<unsigned char>(bytes[i + k]);
        i += ascii;
        if (i < bytes.size())
            AppendUtf16(out, DecodeUtf8(bytes, i));
    }
    return out;
}

char* WriteUtf8(TextView text, char* out)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t ascii = AsciiPrefix(text.substr(i));
        for (size_t k = 0; k < ascii; ++k)
            out[k] = static_cast<char>(text[i + k]);
        out += ascii;
        i += ascii;
        // The ASCII run may have reached the end, where there is no character left to read.
        if (i == text.size())
            break;
        const char16_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            out = WriteCodePoint(
                out, 0x10000 + ((char32_t{c} - 0xD800) << 10) + (text[i + 1] - 0xDC00u));
            // Steps over the low surrogate; the loop's own increment steps over the high one.
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            out = WriteCodePoint(out, kReplacement);
        } else {
            out = WriteCodePoint(out, c);
        }
    }
    return out;
}

void AppendUtf8(std::string& out, TextView text)
{
    const size_t old = out.size();
    // One character such as U+00E9 gets three bytes of room and uses two; the last resize drops
    // the third.
    out.resize(old + kMaxUtf8BytesPerUnit * text.size());
    char* end = WriteUtf8(text, out.data() + old);
    out.resize(static_cast<size_t>(end - out.data()));
}

// The result views either the caller's bytes or scratch, so it holds only while that storage lives
// unchanged. Valid input leaves scratch untouched.
std::string_view ValidUtf8(std::string_view bytes, std::string& scratch)
{
    if (CountValidUtf8Characters(bytes))
        return bytes;
    // A replaced sequence takes at least one byte and gives three; a valid one comes out as it is.
    scratch.resize(kMaxUtf8BytesPerUnit * bytes.size());
    char* out = scratch.data();
    for (size_t i = 0; i < bytes.size();) {
        const size_t ascii = AsciiPrefix(bytes.substr(i));
        out = std::copy_n(bytes.data() + i, ascii, out);
        i += ascii;
        if (i < bytes.size())
            out = WriteCodePoint(out, DecodeUtf8(bytes, i));
    }
    scratch.resize(static_cast<size_t>(out - scratch.data()));
    return scratch;
}

std::string TextToUtf8(TextView text)
{
    std::string out;
    out.reserve(text.size());
    AppendUtf8(out, text);
    return out;
}

}  // namespace velkor
