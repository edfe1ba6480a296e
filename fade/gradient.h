// PaintGradient paints a surface's background as a vertical fade from color1 at the top to
// color2 at the bottom, in 256 horizontal bands. The surface keeps the drawing settings it leaves
// behind: an inside solid 2-pixel pen copying its colour, pixels across and 256 units down. A
// surface that lacks one of these settings is painted all the same.
//
// Each band is the outline of a box one unit high drawn with the 2-pixel pen, which fills a band
// up to about 4 pixels high; on a surface tall enough for higher bands, stripes of the old
// background show inside them.
#pragma once

#include "base/color_value.h"
#include "base/drawing_surface.h"

namespace velkor {

void PaintGradient(DrawingSurface& surface, ColorValue color1, ColorValue color2);

// The same operation under its second name.
void PaintGradient2(DrawingSurface& surface, ColorValue color1, ColorValue color2);

}  // namespace velkor
