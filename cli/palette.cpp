#include "cli/palette.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace velkor {
namespace {

int Component(const Palette::Candidate& color, std::size_t c)
{
    return c == 0 ? color.red : c == 1 ? color.green : color.blue;
}

// The least and the greatest squared distance from a colour to a box of colours.
int NearestInBox(const Palette::Candidate& color, const int (&low)[3], int size)
{
    int sum = 0;
    for (std::size_t c = 0; c < 3; ++c) {
        const int d =
            std::max({low[c] - Component(color, c), 0, Component(color, c) - (low[c] + size - 1)});
        sum += d * d;
    }
    return sum;
}

int FarthestInBox(const Palette::Candidate& color, const int (&low)[3], int size)
{
    int sum = 0;
    for (std::size_t c = 0; c < 3; ++c) {
        const int d = std::max(std::abs(Component(color, c) - low[c]),
                               std::abs(Component(color, c) - (low[c] + size - 1)));
        sum += d * d;
    }
    return sum;
}

}  // namespace

Palette::Palette(std::span<const std::uint32_t> colors)
    : cells_(std::make_unique_for_overwrite<Cell[]>(kCells)), built_(kCells)
{
    for (std::size_t k = 0; k < colors.size(); ++k)
        colors_.push_back({static_cast<std::uint8_t>(colors[k] >> 16),
                           static_cast<std::uint8_t>(colors[k] >> 8),
                           static_cast<std::uint8_t>(colors[k]), static_cast<std::uint8_t>(k)});
}

std::vector<std::uint32_t> Palette::Colors() const
{
    std::vector<std::uint32_t> colors;
    for (const Candidate& color : colors_)
        colors.push_back(
            static_cast<std::uint32_t>(color.red << 16 | color.green << 8 | color.blue));
    return colors;
}

// A colour can be the nearest to some colour x of a cell only if it is no farther from the cell
// than some colour is at its farthest: for the nearest p and any q,
// distance(x, p) <= distance(x, q) <= farthest(q).
void Palette::Build(int red, int green, int blue)
{
    constexpr int kMask = ~(kCellSize - 1);
    const int low[3] = {red & kMask, green & kMask, blue & kMask};
    int bound = std::numeric_limits<int>::max();
    for (const Candidate& color : colors_)
        bound = std::min(bound, FarthestInBox(color, low, kCellSize));
    std::vector<Candidate> inner;
    for (const Candidate& color : colors_)
        if (NearestInBox(color, low, kCellSize) <= bound)
            inner.push_back(color);
    const std::size_t at = CellOf(red, green, blue);
    Cell& cell = cells_[at];
    for (std::size_t k = 0; k < kFirst; ++k)
        cell.first[k] = inner[k < inner.size() ? k : 0];
    cell.moreStart = static_cast<std::uint32_t>(more_.size());
    cell.moreCount = static_cast<std::uint32_t>(inner.size() - std::min(inner.size(), kFirst));
    more_.insert(more_.end(),
                 inner.begin() + static_cast<std::ptrdiff_t>(inner.size() - cell.moreCount),
                 inner.end());
    built_[at] = 1;
}

}  // namespace velkor
