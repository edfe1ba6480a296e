#include "fade/fade_colors.h"

#include <algorithm>
#include <cassert>
#include <type_traits>

#include "base/do_events.h"
#include "base/processor.h"

namespace velkor {
namespace {

// The number of 16-bit units of the first `count` characters of text (which has that many).
std::size_t UnitsOf(TextView text, std::size_t count, bool hasPairs)
{
    if (!hasPairs)
        return count;
    std::size_t units = 0;
    for (std::size_t c = 0; c < count; ++c)
        units += IsPairAt(text, units) ? 2 : 1;
    return units;
}

// The nearest integer, halves to even, for |x| < 2^22 (components lie between two 16-bit values):
// adding 1.5 * 2^23 (2^52 for double) leaves no fraction bits, so the addition itself rounds as
// the default rounding mode does, and the subtraction is exact. Unlike std::rint it has no
// branch, so the loops below run several characters at once.
float RoundHalfEven(float x)
{
    constexpr float kShift = 12582912.0f;
    return (x + kShift) - kShift;
}

double RoundHalfEven(double x)
{
    constexpr double kShift = 6755399441055744.0;
    return (x + kShift) - kShift;
}

// Components are 16-bit integers; a wider one counts as the nearest of them.
int AsComponent(std::int32_t component) { return std::clamp(component, -32768, 32767); }

// One component across a piece: character i gets start + i * step, in Real arithmetic. In single
// precision the step, the product and the sum are each rounded to float.
template <typename Real>
struct ComponentRamp {
    ComponentRamp(std::int32_t from, std::int32_t to, std::size_t n)
        : start(static_cast<Real>(AsComponent(from))),
          step(static_cast<Real>(static_cast<double>(AsComponent(to) - AsComponent(from)) /
                                 static_cast<double>(n)))
    {
    }

    // Index is the type the character number i is held in: float while i < 2^24, where it is
    // exact and the float product is the exact product rounded once, else double, where the
    // product is exact and then rounded to Real.
    template <typename Index>
    std::uint32_t At(Index i) const
    {
        const Real product = static_cast<Real>(i * static_cast<Index>(step));
        return static_cast<std::uint32_t>(
            static_cast<std::int32_t>(RoundHalfEven(start + product)));
    }

    Real start;
    Real step;
};

// Where the loader can choose among variants of a function (x86-64 Linux), the colour loop has one
// for processors with AVX2, which runs twice as many characters at once. Clang 14 cannot make
// variants of a template, so its build has the one default loop. Windows has no such loader: there
// the program chooses the AVX2 loop itself, once.
#if defined(__x86_64__) && defined(__linux__) && !defined(__clang__)
#define VELKOR_COLOR_LOOP_VARIANTS [[gnu::target_clones("avx2", "default")]]
#else
#define VELKOR_COLOR_LOOP_VARIANTS
#endif
#if defined(_WIN32) && defined(VELKOR_AVX2_VARIANTS) && !defined(__clang__)
#define VELKOR_COLOR_LOOP_CHOSEN 1
#endif

template <typename Real>
struct PieceRamps {
    ComponentRamp<Real> red, green, blue;

    // numbers[k] = the colour of character first + k, for k < count: 65536 * red + 256 * green +
    // blue, wrapped to 32 bits.
    template <typename Index>
    VELKOR_COLOR_LOOP_VARIANTS void Fill(Index first, int count, FadeColorNumber* numbers) const
    {
#if defined(VELKOR_COLOR_LOOP_CHOSEN)
        static const bool kAvx2 = HasAvx2();
        if (kAvx2)
            return FillWithAvx2(first, count, numbers);
#endif
        FillLoop(first, count, numbers);
    }

    template <typename Index>
    [[gnu::always_inline]] void FillLoop(Index first, int count, FadeColorNumber* numbers) const
    {
        for (int k = 0; k < count; ++k) {
            const Index i = first + static_cast<Index>(k);
            numbers[k] =
                static_cast<FadeColorNumber>((red.At(i) << 16) + (green.At(i) << 8) + blue.At(i));
        }
    }

#if defined(VELKOR_COLOR_LOOP_CHOSEN)
    template <typename Index>
    [[gnu::target("avx2")]] void FillWithAvx2(Index first, int count,
                                              FadeColorNumber* numbers) const
    {
        FillLoop(first, count, numbers);
    }
#endif
};

// The most numbers a loop of Fill works out at once, which kFadeRunLength is a multiple of.
constexpr std::size_t kFillWidth = 8;
static_assert(kFadeRunLength % kFillWidth == 0);

// Colours the n characters of a piece and hands them to sink a run at a time.
template <typename Real>
void ColorPiece(std::size_t n, RgbColor start, RgbColor end, FadeNumberSink& sink)
{
    constexpr std::size_t kExactFloats = std::size_t{1} << 24;
    const PieceRamps<Real> ramps{
        {start.Red, end.Red, n}, {start.Green, end.Green, n}, {start.Blue, end.Blue, n}};
    FadeColorNumber numbers[kFadeRunLength];
    for (std::size_t done = 0; done < n;) {
        const std::size_t count = std::min(kFadeRunLength, n - done);
        // Whole vectors of the widest loop only, so that a short piece runs no scalar tail: the
        // colours past the run's end are worked out and left out.
        const int runCount = static_cast<int>((count + kFillWidth - 1) / kFillWidth * kFillWidth);
        if (std::is_same_v<Real, float> && done + count <= kExactFloats)
            ramps.Fill(static_cast<float>(done + 1), runCount, numbers);
        else
            ramps.Fill(static_cast<double>(done + 1), runCount, numbers);
        sink.Put({numbers, count});
        done += count;
    }
}

void ColorPiece(std::size_t n, RgbColor start, RgbColor end, FadePrecision precision,
                FadeNumberSink& sink)
{
    if (n == 0)
        return;
    if (precision == FadePrecision::Single)
        ColorPiece<float>(n, start, end, sink);
    else
        ColorPiece<double>(n, start, end, sink);
}

// Hands each run of colours on with the characters of text it colours.
class TextRunSink final : public FadeNumberSink {
public:
    TextRunSink(TextView text, std::size_t characters, FadeColorSink& sink)
        : rest_(text), hasPairs_(characters != text.size()), sink_(sink)
    {
    }

    void Put(std::span<const FadeColorNumber> numbers) override
    {
        const std::size_t units = UnitsOf(rest_, numbers.size(), hasPairs_);
        sink_.Put(numbers, rest_.substr(0, units));
        rest_.remove_prefix(units);
    }

private:
    TextView rest_;
    bool hasPairs_;
    FadeColorSink& sink_;
};

}  // namespace

std::size_t CountCharacters(TextView text)
{
    std::uint16_t surrogates = 0;  // a plain OR of flags, which the optimiser runs wide
    for (const char16_t c : text)
        surrogates |= static_cast<std::uint16_t>((c & 0xF800) == 0xD800);
    if (surrogates == 0)
        return text.size();
    std::size_t pairs = 0;
    for (std::size_t k = 1; k < text.size(); ++k)
        pairs += (text[k - 1] & 0xFC00) == 0xD800 && (text[k] & 0xFC00) == 0xDC00;
    return text.size() - pairs;
}

std::size_t PieceLength(PieceCut cut, std::size_t pieces, std::size_t piece, std::size_t length)
{
    switch (cut) {
    case PieceCut::Whole:
        return length;
    case PieceCut::Halves: {
        const std::size_t half = length / 2;
        const std::size_t first = (length % 2 == 1 && half % 2 == 1) ? half + 1 : half;
        return piece == 1 ? first : length - first;
    }
    case PieceCut::Dealt:
        return (length + pieces - piece) / pieces;  // ceil((length - piece + 1) / pieces), or 0
    }
    return 0;
}

void FadeSegmentColors(TextView piece, RgbColor start, RgbColor end, FadeColorSink& sink)
{
    const std::size_t n = CountCharacters(piece);
    TextRunSink runs(piece, n, sink);
    ColorPiece(n, start, end, FadePrecision::Single, runs);
}

void FadeColors(const FadeShape& shape, std::span<const RgbColor> colors, TextView text,
                FadeColorSink& sink)
{
    const std::size_t length = CountCharacters(text);
    TextRunSink runs(text, length, sink);
    FadeColorNumbers(shape, colors, length, runs);
}

void FadeColorNumbers(const FadeShape& shape, std::span<const RgbColor> colors, std::size_t length,
                      FadeNumberSink& sink)
{
    assert(colors.size() == shape.colorCount && colors.size() >= 2);
    const std::size_t pieces = colors.size() - 1;
    if (shape.cut == PieceCut::Dealt) {
        const std::size_t rounds = length == 0 ? 1 : (length + pieces - 1) / pieces;
        for (std::size_t round = 0; round < rounds; ++round)
            DoEvents();
    }
    for (std::size_t j = 1; j <= pieces; ++j)
        ColorPiece(PieceLength(shape.cut, pieces, j, length), colors[j - 1], colors[j],
                   shape.precision, sink);
}

}  // namespace velkor
