// Writes the characters of a fade into a buffer of Char: 16-bit characters (Text) or UTF-8 bytes.
// A Format writes one element, the markup of one character's colour around the character:
//   static constexpr std::size_t kMaxMarkup;  // the most Char of markup around one character
//   template <typename Character>
//   Char* PutElement(Char* out, FadeColorNumber number, const Character& character);
// writing at out and returning the end of what it wrote. It writes the character with
// PutCharacter(out, character): a TextView of one character here, or another form of a character
// with a PutCharacter of its own beside it. To keep the cost per character at a few
// stores, an element may store up to kFadeSlack Char past its end, which the next element
// overwrites or which is left out: buffers are sized with FadeOutputBound.
// A Format may also write a whole run at once, where that is cheaper than element by element:
//   template <typename NextCharacter>
//   Char* PutRun(Char* out, std::span<const FadeColorNumber> numbers, NextCharacter next);
// with a character from next() for each number, in order (PutFadeRun below).
// The wide stores assume a little-endian machine, as every target of the program is.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "base/encoding.h"
#include "fade/fade_colors.h"
#include "fade/packed_hex.h"

namespace velkor {

static_assert(std::endian::native == std::endian::little, "the fade writers pack little-endian");

// The most Char a 16-bit character of the text takes in the output.
template <typename Char>
inline constexpr std::size_t kMaxCharsPerUnit = sizeof(Char) == 1 ? kMaxUtf8BytesPerUnit : 1;

inline constexpr std::size_t kFadeSlack = 8;

// The most Char that a fade of `characters` characters, held in `units` 16-bit units, writes with
// at most maxMarkup Char of markup per character, slack included.
template <typename Char>
constexpr std::size_t FadeOutputBound(std::size_t characters, std::size_t units,
                                      std::size_t maxMarkup)
{
    return characters * maxMarkup + units * kMaxCharsPerUnit<Char> + kFadeSlack;
}

inline char16_t* PutCharacter(char16_t* out, TextView character)
{
    out[0] = character[0];
    if (character.size() == 2)
        out[1] = character[1];
    return out + character.size();
}

// A character that is one Char, a UTF-16 unit or an ASCII byte.
template <typename Char>
struct UnitCharacter {
    Char unit;
};

template <typename Char>
Char* PutCharacter(Char* out, UnitCharacter<Char> character)
{
    *out = character.unit;
    return out + 1;
}

// The characters of a run when each is one Char (a Text without surrogate pairs, a line of
// ASCII), given in order; a format may take them all at once from units.
template <typename Char>
struct UnitCharacters {
    const Char* units;

    UnitCharacter<Char> operator()() { return {*units++}; }
};

// A 16-bit character of one unit as UTF-8, for a writer of bytes fed a Text.
inline char* PutCharacter(char* out, UnitCharacter<char16_t> character)
{
    if (character.unit < 0x80) {
        *out = static_cast<char>(character.unit);
        return out + 1;
    }
    return WriteUtf8(TextView(&character.unit, 1), out);
}

inline char* PutCharacter(char* out, TextView character)
{
    if (character.size() == 1 && character[0] < 0x80) {
        *out = static_cast<char>(character[0]);
        return out + 1;
    }
    return WriteUtf8(character, out);
}

// An ASCII text as Char, padded with kFadeSlack zeros so that it is copied with one fixed-size
// store whatever its length.
template <typename Char>
struct Markup {
    template <std::size_t N>
    constexpr Markup(const char (&ascii)[N]) : size(N - 1)
    {
        static_assert(N - 1 <= 16);
        for (std::size_t k = 0; k + 1 < N; ++k)
            chars[k] = static_cast<Char>(ascii[k]);
    }
    std::size_t size;
    Char chars[16 + kFadeSlack]{};
};

// Copies the whole of a short markup (of at most kFadeSlack Char) with one store.
template <typename Char>
Char* PutShortMarkup(Char* out, const Markup<Char>& markup)
{
    std::memcpy(out, markup.chars, kFadeSlack * sizeof(Char));
    return out + markup.size;
}

// Copies a markup of exactly N Char, N being known where it is written.
template <std::size_t N, typename Char>
Char* PutMarkup(Char* out, const Markup<Char>& markup)
{
    std::memcpy(out, markup.chars, N * sizeof(Char));
    return out + N;
}

// Copies a markup of exactly N Char with one store of Width Char, the Char past N being slack.
template <std::size_t N, std::size_t Width, typename Char>
Char* PutMarkupInOneStore(Char* out, const Markup<Char>& markup)
{
    static_assert(N <= Width && Width <= N + kFadeSlack && Width <= 16 + kFadeSlack);
    std::memcpy(out, markup.chars, Width * sizeof(Char));
    return out + N;
}

// Writes count elements with format.PutElement, element k being colors[k] (the colour numbers, or
// another form of them that the format takes) around the character that nextCharacter() gives
// next. The format is worked on as a local copy, which the optimiser keeps in registers: the
// stores of the output may alias anything in memory, so a format reached through a reference
// would be read again after each.
template <typename Char, typename Format, typename Colors, typename NextCharacter>
Char* PutElements(Format& format, Char* out, const Colors& colors, std::size_t count,
                  NextCharacter nextCharacter)
{
    Format local = format;
    for (std::size_t k = 0; k < count; ++k)
        out = local.PutElement(out, colors[k], nextCharacter());
    format = local;
    return out;
}

// Writes the elements of one run and returns the end of what it wrote: through the format's own
// PutRun where it has one, for a format that works on the colours of a whole run at once.
template <typename Char, typename Format, typename NextCharacter>
Char* PutFadeRun(Format& format, Char* out, std::span<const FadeColorNumber> numbers,
                 NextCharacter nextCharacter)
{
    if constexpr (requires { format.PutRun(out, numbers, nextCharacter); })
        return format.PutRun(out, numbers, nextCharacter);
    else
        return PutElements(format, out, numbers, numbers.size(), nextCharacter);
}

// PutFadeRun of the characters of a Text.
template <typename Char, typename Format>
Char* WriteFadeRun(Format& format, Char* out, std::span<const FadeColorNumber> numbers,
                   TextView characters)
{
    if (characters.size() == numbers.size())  // no surrogate pairs: a unit per character
        return PutFadeRun(format, out, numbers, UnitCharacters<char16_t>{characters.data()});
    return PutFadeRun(format, out, numbers, [characters, at = std::size_t{0}]() mutable {
        const std::size_t units = IsPairAt(characters, at) ? 2 : 1;
        const TextView character = characters.substr(at, units);
        at += units;
        return character;
    });
}

// The end of a string, as the output of a FadeWriter.
template <typename Char>
struct StringEnd {
    void Append(const Char* run, std::size_t size) { text.append(run, size); }
    std::basic_string<Char>& text;
};

// Writes a fade into Out, a StringEnd or anything else with an Append(const Char*, size). Each run
// is formatted in a buffer of the writer's own, which stays in the first-level cache, and appended
// whole: a string's memory is written once, by the copy, and needs no filling beforehand.
template <typename Char, typename Format, typename Out>
class FadeWriter final : public FadeColorSink {
public:
    FadeWriter(Out& out, Format format) : out_(out), format_(format) {}

    void Put(std::span<const FadeColorNumber> numbers, TextView characters) override
    {
        const Char* end = WriteFadeRun(format_, run_, numbers, characters);
        out_.Append(run_, static_cast<std::size_t>(end - run_));
    }

    const Format& OutputFormat() const { return format_; }

private:
    Out& out_;
    Format format_;
    // A run of kFadeRunLength characters has at most twice as many units.
    Char run_[FadeOutputBound<Char>(kFadeRunLength, 2 * kFadeRunLength, Format::kMaxMarkup)];
};

}  // namespace velkor
