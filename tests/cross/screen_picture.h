// A picture of part of the screen as the display shows it, read back through the screen's device
// context, and its PNG file (the build keeps the pictures of the screen tests for people to look
// at).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_types.h"

namespace velkor::test {

class ScreenPicture {
public:
    // The screen's pixels inside area (screen coordinates); an empty picture when they cannot be
    // read.
    static ScreenPicture Of(const RECT& area);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The pixel at x, y from the picture's top left, as red + 256 * green + 65536 * blue.
    COLORREF At(int x, int y) const { return pixels_[static_cast<size_t>(y * width_ + x)]; }
    // The smallest rectangle that holds every pixel of exactly that colour within the part of
    // the picture; all -1 when there is none.
    RECT BoundsOf(COLORREF color, const RECT& within) const;

    // Writes the picture as a PNG file (8-bit RGB, uncompressed); false when it cannot.
    bool SavePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<COLORREF> pixels_;
};

}  // namespace velkor::test
