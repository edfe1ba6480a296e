// A picture of a part of the screen as the display shows it (windows of every process), read
// pixel by pixel and kept as a PNG file for people to look at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/color_value.h"

namespace velkor::test {

struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class Screenshot {
public:
    explicit Screenshot(ScreenArea area);  // captures the area now

    int Width() const { return area_.width; }
    int Height() const { return area_.height; }
    // The colour at a point of the screen inside the area, in the window system's layout.
    ColorValue At(int screenX, int screenY) const;
    // Writes the picture as a PNG file (RGB, 8 bits a channel); false when the file was not
    // written.
    bool WritePng(const std::string& path) const;

private:
    ScreenArea area_;
    std::vector<ColorValue> pixels_;  // rows from the top
};

}  // namespace velkor::test
