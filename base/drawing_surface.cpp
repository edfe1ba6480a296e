/*
 * Draws box outlines into an array of pixels stored row by row. DrawBox turns its corners from the
 * surface's units into pixel numbers, widens them for a centred pen and hands four strips,
 * overlapping at the corners, to Fill, which clips each one to the raster. The setters affect only
 * later drawing. SetScaleMode overwrites the vertical scale, so a scale of the caller's own has to
 * be set after it.
 */
#include "base/drawing_surface.h"

#include <algorithm>
#include <cmath>

namespace velkor {
namespace {

// Far beyond any raster, yet small enough that pen arithmetic cannot overflow.
constexpr double kFarAway = 1e12;

std::int64_t ToPixel(double position)
{
    // Rounding down keeps a position just before 0 outside the raster: -0.5 gives -1, where a
    // plain cast would give 0. The clamp keeps the cast defined for infinite and huge values, but
    // lets NaN through, so DrawBox rejects NaN first.
    return static_cast<std::int64_t>(std::clamp(std::floor(position), -kFarAway, kFarAway));
}

}  // namespace

MemoryDrawingSurface::MemoryDrawingSurface(int width, int height, ColorValue background)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), background),
      scaleHeight_(height_ * kTwipsPerPixel)
{
}

bool MemoryDrawingSurface::SetDrawStyle(DrawStyle style)
{
    drawStyle_ = style;
    return true;
}

bool MemoryDrawingSurface::SetDrawMode(DrawMode mode)
{
    drawMode_ = mode;
    return true;
}

bool MemoryDrawingSurface::SetScaleMode(ScaleMode mode)
{
    scaleMode_ = mode;
    scaleHeight_ = height_ * UnitsPerPixel();
    return true;
}

bool MemoryDrawingSurface::SetDrawWidth(int pixels)
{
    if (pixels < 1)
        return false;
    drawWidth_ = pixels;
    return true;
}

bool MemoryDrawingSurface::SetScaleHeight(double units)
{
    if (units == 0 || std::isnan(units))
        return false;
    scaleHeight_ = units;
    return true;
}

void MemoryDrawingSurface::DrawBox(double x1, double y1, double x2, double y2, ColorValue color)
{
    const double columns[] = {x1 / UnitsPerPixel(), x2 / UnitsPerPixel()};
    // With 100 pixel rows and a scale height of 50, y = 10 lands on row 20. A raster of height 0
    // starts with scale height 0, and the division then gives NaN, which ends the call below.
    const double rows[] = {y1 * height_ / scaleHeight_, y2 * height_ / scaleHeight_};
    if (std::isnan(columns[0]) || std::isnan(columns[1]) || std::isnan(rows[0]) ||
        std::isnan(rows[1]))
        return;

    // A solid pen is centred on the bounds: that is an inside pen on bounds grown by half of it.
    const std::int64_t pen = drawWidth_;
    // A solid pen of width 3 on columns 10 to 20 widens them to 9 to 21, so the left strip covers
    // 9 to 11.
    const std::int64_t grow = drawStyle_ == DrawStyle::Solid ? pen / 2 : 0;
    const PixelBox box{std::min(ToPixel(columns[0]), ToPixel(columns[1])) - grow,
                       std::min(ToPixel(rows[0]), ToPixel(rows[1])) - grow,
                       std::max(ToPixel(columns[0]), ToPixel(columns[1])) + grow,
                       std::max(ToPixel(rows[0]), ToPixel(rows[1])) + grow};

    // The inner edge of each strip stops at the opposite side, so a pen thicker than the box fills
    // it without spilling over.
    Fill({box.left, box.top, box.right, std::min(box.top + pen - 1, box.bottom)}, color);
    Fill({box.left, std::max(box.bottom - pen + 1, box.top), box.right, box.bottom}, color);
    Fill({box.left, box.top, std::min(box.left + pen - 1, box.right), box.bottom}, color);
    Fill({std::max(box.right - pen + 1, box.left), box.top, box.right, box.bottom}, color);
}

ColorValue MemoryDrawingSurface::Pixel(int x, int y) const
{
    return pixels_.at(static_cast<size_t>(y) * static_cast<size_t>(width_) +
                      static_cast<size_t>(x));
}

void MemoryDrawingSurface::Fill(PixelBox box, ColorValue color)
{
    const std::int64_t left = std::max<std::int64_t>(box.left, 0);
    const std::int64_t right = std::min<std::int64_t>(box.right, width_ - 1);
    const std::int64_t top = std::max<std::int64_t>(box.top, 0);
    const std::int64_t bottom = std::min<std::int64_t>(box.bottom, height_ - 1);
    // The loop below handles an empty row range by itself, but std::fill must not get a reversed
    // column range.
    if (left > right)
        return;
    for (std::int64_t y = top; y <= bottom; ++y) {
        const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y * width_);
        std::fill(row + static_cast<std::ptrdiff_t>(left),
                  row + static_cast<std::ptrdiff_t>(right + 1), color);
    }
}

}  // namespace velkor
