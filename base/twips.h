// The program's windows and drawings are measured in twips (1/1440 inch). On a 96-dot-an-inch
// screen a pixel is 15 twips; a coordinate in twips rounds to the nearest pixel.
#pragma once

namespace velkor {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips)
{
    return (2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel);
}

}  // namespace velkor
