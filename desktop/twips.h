// The windows are laid out in twips (1/1440 inch). On a 96-dot-an-inch screen a pixel is 15 twips;
// every coordinate rounds to the nearest pixel.
#pragma once

#include <QRect>

namespace velkor {

constexpr int TwipsToPixels(int twips) { return (2 * twips + 15) / 30; }

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace velkor
