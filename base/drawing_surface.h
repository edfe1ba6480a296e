// A drawing surface of the caller's window (the window itself or a picture box): drawing settings
// and a rectangle outline drawn in a colour, in the surface's own coordinates.
//
// A surface may lack a setting; its setter then returns false and leaves the surface as it was.
// Coordinates grow to the right and downwards from (0, 0) at the top left. The unit is the twip
// (15 to a pixel) or the pixel; SetScaleHeight then rescales the vertical axis alone so that the
// surface is that many units high, while the horizontal unit stays as it is.
#pragma once

#include <vector>

#include "base/color_value.h"
#include "base/twips.h"

namespace velkor {

// How the outline's pen lies on the bounds: centred on them, or wholly inside them.
enum class DrawStyle { Solid, InsideSolid };

// How the pen's colour combines with what is there: the program only ever copies it.
enum class DrawMode { CopyPen };

enum class ScaleMode { Twips, Pixels };

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    virtual DrawStyle GetDrawStyle() const = 0;
    virtual bool SetDrawStyle(DrawStyle style) = 0;
    virtual DrawMode GetDrawMode() const = 0;
    virtual bool SetDrawMode(DrawMode mode) = 0;
    // Setting the unit also resets the vertical scale to the surface's height in that unit.
    virtual ScaleMode GetScaleMode() const = 0;
    virtual bool SetScaleMode(ScaleMode mode) = 0;
    // The pen width in pixels, at least 1.
    virtual int GetDrawWidth() const = 0;
    virtual bool SetDrawWidth(int pixels) = 0;
    // The height of the surface in its vertical units; 0 is refused.
    virtual double GetScaleHeight() const = 0;
    virtual bool SetScaleHeight(double units) = 0;

    // The outline of the box with corners (x1, y1) and (x2, y2), both included, drawn with the pen.
    virtual void DrawBox(double x1, double y1, double x2, double y2, ColorValue color) = 0;

    // The width of the screen the surface is shown on, in twips.
    virtual int GetScreenWidthTwips() const = 0;
};

// A raster of pixels held in memory, for headless callers and tests. It starts filled with a
// background colour, with a solid 1-pixel pen, twips as the unit, and lies on a 1920-pixel-wide
// screen. Everything drawn outside the raster is clipped.
class MemoryDrawingSurface : public DrawingSurface {
public:
    MemoryDrawingSurface(int width, int height, ColorValue background);

    DrawStyle GetDrawStyle() const override { return drawStyle_; }
    bool SetDrawStyle(DrawStyle style) override;
    DrawMode GetDrawMode() const override { return drawMode_; }
    bool SetDrawMode(DrawMode mode) override;
    ScaleMode GetScaleMode() const override { return scaleMode_; }
    bool SetScaleMode(ScaleMode mode) override;
    int GetDrawWidth() const override { return drawWidth_; }
    bool SetDrawWidth(int pixels) override;
    double GetScaleHeight() const override { return scaleHeight_; }
    bool SetScaleHeight(double units) override;

    void DrawBox(double x1, double y1, double x2, double y2, ColorValue color) override;

    int GetScreenWidthTwips() const override { return 1920 * kTwipsPerPixel; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The colour of the pixel in column x and row y, both inside the raster.
    ColorValue Pixel(int x, int y) const;

private:
    struct PixelBox {
        std::int64_t left;
        std::int64_t top;
        std::int64_t right;
        std::int64_t bottom;
    };

    int UnitsPerPixel() const { return scaleMode_ == ScaleMode::Twips ? kTwipsPerPixel : 1; }
    void Fill(PixelBox box, ColorValue color);

    int width_;
    int height_;
    std::vector<ColorValue> pixels_;  // row by row from the top
    DrawStyle drawStyle_ = DrawStyle::Solid;
    DrawMode drawMode_ = DrawMode::CopyPen;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    int drawWidth_ = 1;
    double scaleHeight_;
};

}  // namespace velkor
