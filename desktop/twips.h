// A rectangle of a window laid out in twips, as the Qt widgets place it: in pixels.
#pragma once

#include <QRect>

#include "base/twips.h"
#include "fader/window_layouts.h"

namespace velkor {

constexpr QRect InPixels(TwipsRect place)
{
    return {TwipsToPixels(place.left), TwipsToPixels(place.top), TwipsToPixels(place.width),
            TwipsToPixels(place.height)};
}

}  // namespace velkor
