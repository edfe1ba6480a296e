#include "fade/fade_colors.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "base/do_events.h"

namespace velkor {
namespace {

bool IsPairAt(TextView text, std::size_t at)
{
    return IsHighSurrogate(text[at]) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]);
}

// The number of 16-bit units of the first `count` characters of text (which has that many).
std::size_t UnitsOf(TextView text, std::size_t count)
{
    bool anySurrogate = false;
    for (std::size_t k = 0; k < count; ++k)
        anySurrogate |= (text[k] & 0xF800) == 0xD800;
    if (!anySurrogate)
        return count;
    std::size_t units = 0;
    for (std::size_t c = 0; c < count; ++c)
        units += IsPairAt(text, units) ? 2 : 1;
    return units;
}

// One component across a piece: character i gets start + i * step, in Real arithmetic. In single
// precision the step, the product and the sum are each rounded to float; the product is formed in
// double first, where it is exact, so that it is rounded once.
template <typename Real>
class ComponentRamp {
public:
    ComponentRamp(int start, int end, std::size_t n)
        : start_(static_cast<Real>(start)),
          step_(static_cast<Real>(static_cast<double>(end - start) / static_cast<double>(n)))
    {
    }

    int At(double i) const
    {
        const Real product = static_cast<Real>(i * static_cast<double>(step_));
        return static_cast<int>(std::rint(start_ + product));  // halves to even
    }

private:
    Real start_;
    Real step_;
};

FadeColorNumber ColorNumber(int red, int green, int blue)
{
    const auto number = (static_cast<std::uint32_t>(red) << 16) +
                        (static_cast<std::uint32_t>(green) << 8) + static_cast<std::uint32_t>(blue);
    return static_cast<FadeColorNumber>(number);
}

// Colours the n characters of piece and hands them to sink a run at a time.
template <typename Real>
void ColorPiece(TextView piece, std::size_t n, RgbColor start, RgbColor end, FadeColorSink& sink)
{
    const ComponentRamp<Real> red(start.Red, end.Red, n);
    const ComponentRamp<Real> green(start.Green, end.Green, n);
    const ComponentRamp<Real> blue(start.Blue, end.Blue, n);
    FadeColorNumber numbers[kFadeRunLength];
    for (std::size_t done = 0; done < n;) {
        const std::size_t count = std::min(kFadeRunLength, n - done);
        for (std::size_t k = 0; k < count; ++k) {
            const double i = static_cast<double>(done + k + 1);
            numbers[k] = ColorNumber(red.At(i), green.At(i), blue.At(i));
        }
        const std::size_t units = UnitsOf(piece, count);
        sink.Put({numbers, count}, piece.substr(0, units));
        piece.remove_prefix(units);
        done += count;
    }
}

void ColorPiece(TextView piece, std::size_t n, RgbColor start, RgbColor end,
                FadePrecision precision, FadeColorSink& sink)
{
    if (n == 0)
        return;
    if (precision == FadePrecision::Single)
        ColorPiece<float>(piece, n, start, end, sink);
    else
        ColorPiece<double>(piece, n, start, end, sink);
}

}  // namespace

std::size_t CountCharacters(TextView text)
{
    std::size_t pairs = 0;
    for (std::size_t k = 1; k < text.size(); ++k)
        pairs += IsHighSurrogate(text[k - 1]) && IsLowSurrogate(text[k]);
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

void FadeSegmentColors(TextView piece, RgbColor start, RgbColor end, FadePrecision precision,
                       FadeColorSink& sink)
{
    ColorPiece(piece, CountCharacters(piece), start, end, precision, sink);
}

void FadeColors(const FadeShape& shape, std::span<const RgbColor> colors, TextView text,
                FadeColorSink& sink)
{
    assert(colors.size() == shape.ColorCount && colors.size() >= 2);
    const std::size_t pieces = colors.size() - 1;
    const std::size_t length = CountCharacters(text);
    if (shape.Cut == PieceCut::Dealt) {
        const std::size_t rounds = length == 0 ? 1 : (length + pieces - 1) / pieces;
        for (std::size_t round = 0; round < rounds; ++round)
            DoEvents();
    }
    for (std::size_t j = 1; j <= pieces; ++j) {
        const std::size_t n = PieceLength(shape.Cut, pieces, j, length);
        const std::size_t units = UnitsOf(text, n);
        ColorPiece(text.substr(0, units), n, colors[j - 1], colors[j], shape.Precision, sink);
        text.remove_prefix(units);
    }
}

}  // namespace velkor
