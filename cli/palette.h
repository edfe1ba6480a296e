// A palette of at most 256 colours and the nearest of them to any colour: the one at the least
// squared distance in red, green and blue, the first of the palette among equals. A look-up weighs
// four of the palette's colours, rarely a few more, rather than all of them: a grid of
// 16 x 16 x 16 cells holds, for every cell, the colours that can be the nearest to a colour inside
// it, and four of them are weighed without a branch. A cell's colours are worked out at its first
// look-up, so that a palette costs next to nothing until used and then only for the few cells
// that the colours asked for fall in; a palette is therefore not shared between threads.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace velkor {

class Palette {
public:
    // colors[k] is colour k, as 0xRRGGBB.
    explicit Palette(std::span<const std::uint32_t> colors);

    // The index of the colour nearest to rgb (0xRRGGBB).
    std::size_t Nearest(std::uint32_t rgb)
    {
        const int red = static_cast<int>(rgb >> 16 & 0xFF);
        const int green = static_cast<int>(rgb >> 8 & 0xFF);
        const int blue = static_cast<int>(rgb & 0xFF);
        const std::size_t at = CellOf(red, green, blue);
        if (built_[at] == 0) [[unlikely]]
            Build(red, green, blue);
        const Cell& cell = cells_[at];
        std::uint32_t best = Key(red, green, blue, cell.first[0]);
        for (std::size_t k = 1; k < kFirst; ++k)
            best = std::min(best, Key(red, green, blue, cell.first[k]));
        if (cell.moreCount != 0) [[unlikely]] {
            for (std::size_t k = cell.moreStart; k < cell.moreStart + cell.moreCount; ++k)
                best = std::min(best, Key(red, green, blue, more_[k]));
        }
        return best & 0xFF;
    }

    // colors[k] is colour k, as 0xRRGGBB.
    std::vector<std::uint32_t> Colors() const;

    struct Candidate {
        std::uint8_t red;
        std::uint8_t green;
        std::uint8_t blue;
        std::uint8_t index;
    };

private:
    static constexpr int kCellBits = 4;
    static constexpr int kCellSize = 256 >> kCellBits;
    static constexpr std::size_t kFirst = 4;

    static std::size_t CellOf(int red, int green, int blue)
    {
        constexpr int kShift = 8 - kCellBits;
        return static_cast<std::size_t>((red >> kShift) << (2 * kCellBits) |
                                        (green >> kShift) << kCellBits | (blue >> kShift));
    }

    // The squared distance to a candidate and its index, in one number that orders as the
    // distance and then the index do.
    static std::uint32_t Key(int red, int green, int blue, Candidate c)
    {
        const int distance = (red - c.red) * (red - c.red) + (green - c.green) * (green - c.green) +
                             (blue - c.blue) * (blue - c.blue);
        return static_cast<std::uint32_t>(distance) << 8 | c.index;
    }

    static constexpr std::size_t kCells = std::size_t{1} << (3 * kCellBits);

    // Works out the candidates of the cell that holds the colour.
    void Build(int red, int green, int blue);

    // The candidates of a cell: four (the first one again where there are fewer, which changes
    // nothing), then more_[moreStart] onwards.
    struct Cell {
        Candidate first[kFirst];
        std::uint32_t moreStart;
        std::uint32_t moreCount;
    };
    std::vector<Candidate> colors_;
    std::unique_ptr<Cell[]> cells_;  // those that built_ marks
    std::vector<std::uint8_t> built_;
    std::vector<Candidate> more_;
};

// The nearest colours of a palette, each looked up once and then remembered: the colours of a fade
// lie on the few lines between its colours and come again from line to line, so that most are
// found among those remembered. One for each palette (and so for each thread).
class RememberedNearest {
public:
    explicit RememberedNearest(Palette& palette) : palette_(palette)
    {
        // Black and its nearest colour: true wherever it stands.
        remembered_.fill(static_cast<std::uint32_t>(palette.Nearest(0)));
    }

    std::size_t Nearest(std::uint32_t rgb)
    {
        rgb &= 0xFFFFFF;
        std::uint32_t& slot = remembered_[(rgb * 0x9E3779B1u) >> (32 - kBits)];
        if (slot >> 8 != rgb) [[unlikely]]
            slot = rgb << 8 | static_cast<std::uint32_t>(palette_.Nearest(rgb));
        return slot & 0xFF;
    }

private:
    static constexpr int kBits = 14;

    Palette& palette_;
    // Colour << 8 | its nearest index, at a place the colour's hash picks.
    std::array<std::uint32_t, std::size_t{1} << kBits> remembered_;
};

}  // namespace velkor
