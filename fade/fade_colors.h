// The colour arithmetic shared by every fade: how a text is cut into one piece per pair of
// neighbouring colours, and the colour of each character of a piece. The colours are handed to a
// FadeColorSink a run at a time, so one computation serves every output format (chat HTML, and
// the terminal and forum formats of the command line) and a writer never sees the arithmetic.
//
// A character is a 16-bit character, or a surrogate pair taken whole: a pair is counted, coloured
// and handed on as one character, so a fade never splits it. Lengths are size_t: a text of any
// length is faded by the same rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "base/text.h"
#include "fade/color.h"

namespace velkor {

// How a fade cuts its text into pieces.
enum class PieceCut {
    Whole,   // one piece, the whole text
    Halves,  // two pieces, the first of L / 2 characters rounded half to even
    Dealt,   // characters dealt one at a time to piece 1, 2, ... p, 1, 2, ...
};

// The arithmetic of a piece. Single precision rounds the step, each product and each sum to float,
// which is what makes the seventh of 14 characters from black to white 7F7F7F rather than 808080.
enum class FadePrecision { Single, Double };

struct FadeShape {
    std::size_t colorCount;
    PieceCut cut;
    FadePrecision precision;
};

inline constexpr FadeShape kTwoColorFade{2, PieceCut::Whole, FadePrecision::Double};
inline constexpr FadeShape kThreeColorFade{3, PieceCut::Halves, FadePrecision::Single};
inline constexpr FadeShape kFourColorFade{4, PieceCut::Dealt, FadePrecision::Single};
inline constexpr FadeShape kFiveColorFade{5, PieceCut::Dealt, FadePrecision::Single};
inline constexpr FadeShape kTenColorFade{10, PieceCut::Dealt, FadePrecision::Single};

// The fade family, fewest colours first, for callers that choose a fade by its number of colours.
inline constexpr FadeShape kFadeFamily[] = {kTwoColorFade, kThreeColorFade, kFourColorFade,
                                            kFiveColorFade, kTenColorFade};

// The colour of a character as chat HTML writes it: 65536 * red + 256 * green + blue (red and blue
// exchanged with respect to a ColorValue), wrapped to 32 bits for components outside 0..255.
using FadeColorNumber = std::int32_t;

// Receives the characters of a fade in text order, a run of at most kFadeRunLength at a time:
// numbers[k] is the colour of the k-th character of characters (a surrogate pair being one).
// Few enough that a run's colours and output stay in the first-level cache, enough that the sink's
// call costs nothing.
inline constexpr std::size_t kFadeRunLength = 256;

class FadeColorSink {
public:
    virtual void Put(std::span<const FadeColorNumber> numbers, TextView characters) = 0;

protected:
    ~FadeColorSink() = default;
};

// Receives the colours alone, in the same runs, for a caller that holds the characters itself.
class FadeNumberSink {
public:
    virtual void Put(std::span<const FadeColorNumber> numbers) = 0;

protected:
    ~FadeNumberSink() = default;
};

// Whether a surrogate pair starts at position at (0-based) of text.
inline bool IsPairAt(TextView text, std::size_t at)
{
    return IsHighSurrogate(text[at]) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]);
}

// The number of characters of text, a surrogate pair counting as one.
std::size_t CountCharacters(TextView text);

// The length of piece `piece` (1-based) of `pieces` when a text of `length` characters is cut as
// `cut` says.
std::size_t PieceLength(PieceCut cut, std::size_t pieces, std::size_t piece, std::size_t length);

// Colours the characters of piece from start to end in single precision: character i of n gets
// start + i * (end - start) / n, rounded half to even, so the first is one step from start and the
// last is end exactly.
void FadeSegmentColors(TextView piece, RgbColor start, RgbColor end, FadeColorSink& sink);

// Cuts text as shape says and colours piece j from colors[j - 1] to colors[j]; colors holds
// shape.colorCount colours. A dealt cut lets pending window events through once per round of
// dealing (once for the empty text) before any piece is coloured.
void FadeColors(const FadeShape& shape, std::span<const RgbColor> colors, TextView text,
                FadeColorSink& sink);

// FadeColors of a text of `length` characters, known only by their number: for a caller that
// holds them in another form, as the command line holds UTF-8.
void FadeColorNumbers(const FadeShape& shape, std::span<const RgbColor> colors, std::size_t length,
                      FadeNumberSink& sink);

}  // namespace velkor
