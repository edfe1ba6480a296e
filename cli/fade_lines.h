// The lines of a command-line fade written as UTF-8 in a format of fade_formats.h, straight from
// the line's bytes: a line's colours come from a LineColorSource, and a format that can keeps the
// codes of every line length it has seen (LineCodes), so that a line after costs little more than
// a copy of its markup.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/processor.h"
#include "base/utf8_characters.h"
#include "cli/expanded_lines.h"
#include "cli/fade_formats.h"
#include "cli/holed_markup.h"
#include "cli/line_colors.h"
#include "cli/output_buffer.h"
#include "fade/fade_colors.h"
#include "fade/fade_writer.h"

#if defined(VELKOR_AVX2_VARIANTS)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velkor {

// A character of a line held as UTF-8: its bytes, in a line padded so that four can always be
// read. Written with one four-byte store, of which the bytes past the character are slack.
struct Utf8Character {
    const char* bytes;
    std::size_t size;
};

inline char* PutCharacter(char* out, const Utf8Character& character)
{
    std::memcpy(out, character.bytes, 4);
    return out + character.size;
}

inline char AsciiOf(const Utf8Character& character)
{
    return character.size == 1 ? character.bytes[0] : '\0';
}

// Room for the starts of a run and the first after them, and for the most that FindStarts
// writes past those.
using CharacterStarts = std::uint16_t[kFadeRunLength + 1 + 8];

// Where the characters of a UTF-8 line start: starts[k] is the first byte of the k-th character
// of bytes, for k up to count, the first after them (a line is followed by its line end or by
// padding, both of which count). Eight bytes at a time, a first byte being any that does not
// begin with the bits 10 of a continuation, with no branch on the bytes: every place of a word
// is written, and the next word's places go after those that count.
void FindStarts(const char* bytes, std::size_t count, CharacterStarts& starts);

// Formats each run of colours with the characters of a UTF-8 line straight into the output.
// Ascii says that every character is one byte.
template <typename Format, bool Ascii>
class Utf8FadeSink final : public FadeNumberSink {
public:
    Utf8FadeSink(const char* line, OutputBuffer& output) : at_(line), output_(output) {}

    void Put(std::span<const FadeColorNumber> numbers) override
    {
        static_assert(kFadeRunLength * (Format::kMaxMarkup + 4) + kFadeSlack <=
                      OutputBuffer::kMaxReserve);
        char* out = output_.Reserve(numbers.size() * (Format::kMaxMarkup + 4) + kFadeSlack);
        if constexpr (Ascii) {
            out = PutFadeRun(format_, out, numbers, UnitCharacters<char>{at_});
            at_ += numbers.size();
        } else {
            CharacterStarts starts;
            FindStarts(at_, numbers.size(), starts);
            out = PutFadeRun(
                format_, out, numbers, [at = at_, &starts, k = std::size_t{0}]() mutable {
                    const Utf8Character character{
                        at + starts[k], std::size_t{starts[k + 1]} - std::size_t{starts[k]}};
                    ++k;
                    return character;
                });
            at_ += starts[numbers.size()];
        }
        output_.Commit(out);
    }

    // What the format writes at the end of a line, where it writes anything.
    void Finish()
    {
        if constexpr (requires(char* out) { format_.PutEnd(out); })
            output_.Commit(format_.PutEnd(output_.Reserve(Format::kMaxMarkup + kFadeSlack)));
    }

private:
    Format format_;
    const char* at_;
    OutputBuffer& output_;
};

// A format's code for one character, with its size, as one copy of fixed size takes it.
struct CodeSlot {
    char bytes[23];
    std::uint8_t size;
};

// The codes of the characters of a line of one length, and the whole line with a hole for each
// character where the characters take a byte each.
struct LengthCodes {
    std::vector<CodeSlot> codes;
    std::string markup;
    std::vector<std::uint32_t> holes;       // where each character goes in markup
    HoledMarkup holed;                      // markup and holes, to write ASCII lines from
    std::optional<ExpandedCodes> expanded;  // where the processor has ExpandedLines
};

// The codes of the lines of every length up to kMaxLength in one format and one fade, each worked
// out at the first line of its length: a line after costs a copy of its markup with its
// characters put in, or a copy of each code and its character. All lengths take at most 4 MiB.
class LineCodes {
public:
    static constexpr std::size_t kMaxLength = 256;

    LineCodes() : byLength_(kMaxLength + 1) {}

    // Empty where not worked out yet; length is at most kMaxLength.
    LengthCodes& Of(std::size_t length) { return byLength_[length]; }

private:
    std::vector<LengthCodes> byLength_;
};

// Keeps the codes of a fade's colours as Format writes them.
template <typename Format>
class CodeCollector final : public FadeNumberSink {
public:
    explicit CodeCollector(std::vector<CodeSlot>& slots) : slots_(slots) {}

    void Put(std::span<const FadeColorNumber> numbers) override
    {
        for (const FadeColorNumber number : numbers) {
            char code[sizeof(CodeSlot) + 2 * kFadeSlack];
            const char* end = format_.PutCode(code, format_.CodeOf(number));
            CodeSlot slot{};
            slot.size = static_cast<std::uint8_t>(end - code);
            std::memcpy(slot.bytes, code, slot.size);
            slots_.push_back(slot);
        }
    }

private:
    Format format_;
    std::vector<CodeSlot>& slots_;
};

// The room a line of codes takes, slack included.
constexpr std::size_t CodedLineRoom(std::size_t characters)
{
    return characters * (sizeof(CodeSlot) + 8 + 4) + kFadeSlack;
}
static_assert(CodedLineRoom(LineCodes::kMaxLength) <= OutputBuffer::kMaxReserve);

// The codes of a length and its markup with holes, as Format writes an ASCII line of the length.
template <typename Format>
void WorkOut(LengthCodes& length, std::size_t characters, LineColorSource& colors)
{
    length.codes.reserve(characters);
    CodeCollector<Format> collector(length.codes);
    colors.Put(characters, collector);
    Format format;
    for (const CodeSlot& code : length.codes) {
        length.markup.append(code.bytes, code.size);
        // The character is the last of what PutText writes.
        char text[16 + kFadeSlack];
        length.markup.append(text, format.PutText(text, UnitCharacter<char>{'x'}));
        // Zero, so that a character can go into its hole with an OR.
        length.markup.back() = '\0';
        length.holes.push_back(static_cast<std::uint32_t>(length.markup.size() - 1));
        if constexpr (requires { Format::kClose; })
            length.markup.append(Format::kClose.chars, Format::kClose.size);
    }
    static_assert(Format::kMaxMarkup <= ExpandedCodes::kMostGap);
    if (ExpandedLines() != nullptr)
        length.expanded.emplace(length.markup, length.holes);
}

// Whether Format writes an ASCII character as that one byte; MiniMessage escapes some.
// Sixteen bytes at a time where SSE2 is at hand, the last block overlapping those before.
template <typename Format>
bool WritesBytesAsThey(std::string_view line)
{
    if constexpr (requires { Format::kEscapes; }) {
#if defined(__SSE2__)
        if (line.size() >= 16) {
            __m128i escapes = _mm_setzero_si128();
            const auto mark = [&](std::size_t at) {
                const __m128i block =
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + at));
                for (const char c : Format::kEscapes)
                    escapes = _mm_or_si128(escapes, _mm_cmpeq_epi8(block, _mm_set1_epi8(c)));
            };
            for (std::size_t at = 0; at < line.size() - 16; at += 16)
                mark(at);
            mark(line.size() - 16);
            return _mm_movemask_epi8(escapes) == 0;
        }
#endif
        for (const char c : Format::kEscapes)
            if (std::memchr(line.data(), c, line.size()) != nullptr)
                return false;
    }
    return true;
}

// WritesBytesAsThey, copying the line to out on the way: in blocks of 16 bytes where SSE2 is at
// hand, so that it reads and writes up to 15 bytes past the line's end. Out is left unfinished
// where it returns false.
template <typename Format>
bool CopiesBytesAsThey(char* out, std::string_view line)
{
#if defined(__SSE2__)
    std::uint32_t escapes = 0;
    for (std::size_t at = 0; at < line.size(); at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + at));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), block);
        __m128i found = _mm_setzero_si128();
        for (const char c : Format::kEscapes)
            found = _mm_or_si128(found, _mm_cmpeq_epi8(block, _mm_set1_epi8(c)));
        // Of the last block, the bytes of the line alone.
        const std::size_t left = line.size() - at;
        escapes |= static_cast<std::uint32_t>(_mm_movemask_epi8(found)) &
                   (left >= 16 ? 0xFFFFu : (1u << left) - 1);
    }
    return escapes == 0;
#else
    if (!WritesBytesAsThey<Format>(line))
        return false;
    std::memcpy(out, line.data(), line.size());
    return true;
#endif
}

#if defined(VELKOR_AVX2_VARIANTS)
// Copies 32 bytes from `from` to out and adds the bytes among them that Format escapes to found.
template <typename Format>
VELKOR_AVX2_INLINE __m256i CopyFindingEscapes(char* out, const char* from, __m256i found)
{
    const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), block);
    for (const char c : Format::kEscapes)
        found = _mm256_or_si256(found, _mm256_cmpeq_epi8(block, _mm256_set1_epi8(c)));
    return found;
}

// CopiesBytesAsThey, 32 bytes at a time, the last block overlapping those before, so that it
// reads and writes nothing past the line's end; a line shorter than a block as CopiesBytesAsThey
// copies it. For the processors that have AVX2.
template <typename Format>
[[gnu::target("avx2")]] bool CopiesBytesAsTheyWithAvx2(char* out, std::string_view line)
{
    if (line.size() < 32)
        return CopiesBytesAsThey<Format>(out, line);
    __m256i found = _mm256_setzero_si256();
    for (std::size_t at = 0; at + 32 < line.size(); at += 32)
        found = CopyFindingEscapes<Format>(out + at, line.data() + at, found);
    const std::size_t last = line.size() - 32;
    found = CopyFindingEscapes<Format>(out + last, line.data() + last, found);
    return _mm256_testz_si256(found, found);
}
#endif

// CopiesBytesAsThey with AVX2 where the processor has it.
using CopyFunction = bool (*)(char* out, std::string_view line);
template <typename Format>
CopyFunction CopiesBytesAsTheyHere()
{
#if defined(VELKOR_AVX2_VARIANTS)
    if (HasAvx2())
        return CopiesBytesAsTheyWithAvx2<Format>;
#endif
    return CopiesBytesAsThey<Format>;
}

// Writes a line from the codes of its length: each code with one copy, then the character. Ascii
// says that every character is one byte. The codes come as a span, which the stores of the output
// cannot change, so that its size and place stay in registers.
template <typename Format, bool Ascii>
void WriteCodedLine(std::span<const CodeSlot> codes, std::string_view line, OutputBuffer& output)
{
    static_assert(Format::kMaxMarkup < sizeof(CodeSlot) + 8);
    static_assert(LineCodes::kMaxLength <= kFadeRunLength);
    // A code is copied with the fewest bytes that hold any code of the format: what is copied
    // past its end the character overwrites or is left out, as the room counts a whole slot.
    constexpr std::size_t kCopied = Format::kMaxMarkup <= 4    ? 4
                                    : Format::kMaxMarkup <= 8  ? 8
                                    : Format::kMaxMarkup <= 16 ? 16
                                                               : sizeof(CodeSlot::bytes);
    char* out = output.Reserve(CodedLineRoom(codes.size()));
    Format format;
    const char* at = line.data();
    CharacterStarts starts;
    if constexpr (!Ascii)
        FindStarts(at, codes.size(), starts);
    for (std::size_t k = 0; k < codes.size(); ++k) {
        std::memcpy(out, codes[k].bytes, kCopied);
        if constexpr (requires { Format::kCodeSize; })
            out += Format::kCodeSize;
        else
            out += codes[k].size;
        if constexpr (Ascii)
            out = format.PutText(out, UnitCharacter<char>{at[k]});
        else
            out = format.PutText(out, Utf8Character{at + starts[k], std::size_t{starts[k + 1]} -
                                                                        std::size_t{starts[k]}});
        if constexpr (requires { Format::kClose; })
            out = PutMarkup<Format::kClose.size>(out, Format::kClose);
    }
    output.Commit(out);
}

// WriteCodedLine of a line of characters of several bytes, with ExpandedLines where there are its
// codes.
template <typename Format>
void WriteUtf8CodedLine(const LengthCodes& length, std::string_view line, OutputBuffer& output)
{
    if (length.expanded && WritesBytesAsThey<Format>(line)) {
        const ExpandedCodes& codes = *length.expanded;
        output.Commit(ExpandedLines()(output.Reserve(codes.Room(line.size())), codes, line, false));
    } else {
        WriteCodedLine<Format, false>(length.codes, line, output);
    }
}

// Fades a valid UTF-8 line of that many characters in one format; the line end is the caller's.
// Codes is where a format may keep the codes of a line's length, or nullptr.
using FadeLineFunction = void (*)(LineColorSource& colors, LineCodes* codes, std::string_view line,
                                  std::size_t characters, OutputBuffer& output);

template <typename Format>
void FadeLineAs(LineColorSource& colors, LineCodes*, std::string_view line, std::size_t characters,
                OutputBuffer& output)
{
    if (characters == line.size()) {
        Utf8FadeSink<Format, true> sink(line.data(), output);
        colors.Put(characters, sink);
        sink.Finish();
    } else {
        Utf8FadeSink<Format, false> sink(line.data(), output);
        colors.Put(characters, sink);
        sink.Finish();
    }
}

// FadeLineAs from the codes of the line's length, where they are kept.
template <typename Format>
[[gnu::noinline]] void FadeLineFromCodesAs(LineColorSource& colors, LineCodes* codes,
                                           std::string_view line, std::size_t characters,
                                           OutputBuffer& output)
{
    if (codes == nullptr || characters == 0 || characters > LineCodes::kMaxLength) {
        FadeLineAs<Format>(colors, codes, line, characters, output);
        return;
    }
    LengthCodes& length = codes->Of(characters);
    if (length.codes.empty()) {
        WorkOut<Format>(length, characters, colors);
        length.holed = HoledMarkup(length.markup, length.holes);
    }
    if (characters != line.size()) {
        WriteUtf8CodedLine<Format>(length, line, output);
    } else if (!WritesBytesAsThey<Format>(line)) {
        WriteCodedLine<Format, true>(length.codes, line, output);
    } else {
        const HoledMarkup& holed = length.holed;
        output.Commit(holed.Put(output.Reserve(holed.Size() + HoledMarkup::kSlack), line.data()));
    }
}

// FadeLineFromCodesAs, an ASCII line of a length seen before straight from its markup, with
// nothing else in the way. Without Utf8FromCodes, a line of other characters is written as
// FadeLineAs writes it.
template <typename Format, bool Utf8FromCodes = true>
void FadeCodedLineAs(LineColorSource& colors, LineCodes* codes, std::string_view line,
                     std::size_t characters, OutputBuffer& output)
{
    if (codes != nullptr && characters == line.size() && characters <= LineCodes::kMaxLength) {
        const HoledMarkup& holed = codes->Of(characters).holed;
        if (holed.Size() != 0 && WritesBytesAsThey<Format>(line)) {
            output.Commit(
                holed.Put(output.Reserve(holed.Size() + HoledMarkup::kSlack), line.data()));
            return;
        }
    }
    if (!Utf8FromCodes && characters != line.size())
        FadeLineAs<Format>(colors, codes, line, characters, output);
    else
        FadeLineFromCodesAs<Format>(colors, codes, line, characters, output);
}

// A format's line with a code before every character, and compact (CompactFormat).
struct LineWriters {
    FadeLineFunction full = nullptr;
    FadeLineFunction compact = nullptr;
};

// The writers of a format, which keeps the codes of a line's length unless it has a faster way
// of its own, as chat HTML has.
template <typename Format, typename CompactAs = Format>
constexpr LineWriters kWritersOf{FadeCodedLineAs<Format>, FadeLineAs<CompactFormat<CompactAs>>};
template <typename Format>
constexpr LineWriters kUncodedWritersOf{FadeLineAs<Format>, FadeLineAs<CompactFormat<Format>>};

// FadeLineAs from the codes of the line's length with ExpandedLines, where the processor has it;
// where not, an ASCII line from the codes of its length.
template <typename Format>
void FadeExpandedLineAs(LineColorSource& colors, LineCodes* codes, std::string_view line,
                        std::size_t characters, OutputBuffer& output)
{
    const ExpandedLineWriter write = ExpandedLines();
    if (write == nullptr) {
        FadeCodedLineAs<Format, false>(colors, codes, line, characters, output);
        return;
    }
    if (codes == nullptr || characters == 0 || characters > LineCodes::kMaxLength) {
        FadeLineAs<Format>(colors, codes, line, characters, output);
        return;
    }
    LengthCodes& length = codes->Of(characters);
    if (length.codes.empty())
        WorkOut<Format>(length, characters, colors);
    const ExpandedCodes& expanded = *length.expanded;
    output.Commit(write(output.Reserve(expanded.Room(line.size())), expanded, line,
                        characters == line.size()));
}

// The writers of a format whose lines all go out through FadeExpandedLineAs where they can, and
// through FadeLineAs where not.
template <typename Format>
constexpr LineWriters kExpandedWritersOf{FadeExpandedLineAs<Format>,
                                         FadeLineAs<CompactFormat<Format>>};

}  // namespace velkor
