// A ColorValue (red + 256 x green + 65536 x blue) as Qt's QColor and back.
#pragma once

#include <QColor>

#include "fade/color.h"

namespace velkor {

inline QColor ToQColor(ColorValue color)
{
    const RgbColor rgb = ColorToRgb(color);
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

inline ColorValue ToColorValue(const QColor& color)
{
    return MakeColor(color.red(), color.green(), color.blue());
}

}  // namespace velkor
