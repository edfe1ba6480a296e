#include "fade/gradient.h"

#include <cmath>

#include "fade/color.h"

namespace velkor {
namespace {

constexpr int kBands = 256;

// Band 0 is exactly from, the last band exactly to.
int BandComponent(int from, int to, int band)
{
    return static_cast<int>(std::nearbyint(from + band * double(to - from) / (kBands - 1)));
}

void Configure(DrawingSurface& surface)
{
    // A setting the surface refuses is passed over; the bands are drawn with what it has.
    surface.SetDrawStyle(DrawStyle::InsideSolid);
    surface.SetDrawMode(DrawMode::CopyPen);
    surface.SetScaleMode(ScaleMode::Pixels);
    surface.SetDrawWidth(2);
    surface.SetScaleHeight(kBands);
}

}  // namespace

void PaintGradient(DrawingSurface& surface, ColorValue color1, ColorValue color2)
{
    const RgbColor from = ColorToRgb(color1);
    const RgbColor to = ColorToRgb(color2);
    Configure(surface);
    for (int band = 0; band < kBands; ++band) {
        const ColorValue color = MakeColor(BandComponent(from.Red, to.Red, band),
                                           BandComponent(from.Green, to.Green, band),
                                           BandComponent(from.Blue, to.Blue, band));
        // The screen's width in twips lies far beyond the right edge in pixels, so the band
        // spans the whole surface however wide it is.
        const int width = surface.GetScreenWidthTwips();
        surface.DrawBox(0, band, width, band - 1, color);
    }
}

void PaintGradient2(DrawingSurface& surface, ColorValue color1, ColorValue color2)
{
    PaintGradient(surface, color1, color2);
}

}  // namespace velkor
