// A rectangle of a window laid out in twips, as the Qt widgets place it: in pixels.
#pragma once

#include <QRect>

#include "base/twips.h"

namespace velkor {

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace velkor
