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
{
    std::vector<Candidate> all;
    for (std::size_t k = 0; k < colors.size(); ++k)
        all.push_back({static_cast<std::uint8_t>(colors[k] >> 16),
                       static_cast<std::uint8_t>(colors[k] >> 8),
                       static_cast<std::uint8_t>(colors[k]), static_cast<std::uint8_t>(k)});
    cells_.resize(std::size_t{1} << (3 * kCellBits));
    Divide({0, 0, 0}, 256, all);
}

// A colour can be the nearest to some colour x of a box only if it is no farther from the box
// than one of the box's candidates is at its farthest: for the nearest p and any q,
// distance(x, p) <= distance(x, q) <= farthest(q). The nearest to x is a candidate of every box
// that holds x, so the candidates of a box are found among those of the box around it.
void Palette::Divide(const int (&low)[3], int size, const std::vector<Candidate>& outer)
{
    int bound = std::numeric_limits<int>::max();
    for (const Candidate& color : outer)
        bound = std::min(bound, FarthestInBox(color, low, size));
    std::vector<Candidate> inner;
    for (const Candidate& color : outer)
        if (NearestInBox(color, low, size) <= bound)
            inner.push_back(color);
    if (size == kCellSize) {
        Cell& cell = cells_[CellOf(low[0], low[1], low[2])];
        for (std::size_t k = 0; k < kFirst; ++k)
            cell.first[k] = inner[k < inner.size() ? k : 0];
        cell.moreStart = static_cast<std::uint32_t>(more_.size());
        cell.moreCount = static_cast<std::uint32_t>(inner.size() - std::min(inner.size(), kFirst));
        more_.insert(more_.end(),
                     inner.begin() + static_cast<std::ptrdiff_t>(inner.size() - cell.moreCount),
                     inner.end());
        return;
    }
    const int half = size / 2;
    for (int octant = 0; octant < 8; ++octant) {
        const int part[3] = {low[0] + (octant >> 2) * half, low[1] + (octant >> 1 & 1) * half,
                             low[2] + (octant & 1) * half};
        Divide(part, half, inner);
    }
}

}  // namespace velkor
