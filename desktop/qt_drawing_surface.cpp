/*
 * Keeps a drawing in an in-memory raster and shows it on a widget. Drawing calls change the raster
 * and ask for a repaint; an event filter on the widget then copies the raster to the screen at
 * each paint event and replaces it when the size changes. The settings live in the raster, while
 * scaleHeight_ remembers a height scale the caller chose, so that it can be applied to the next
 * raster.
 */
#include "desktop/qt_drawing_surface.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "desktop/qt_color.h"

namespace velkor {

// The widget is the QObject parent and deletes a surface that still exists when it is destroyed.
// BlankRaster reads widget_, so widget_ must stay declared before raster_.
QtDrawingSurface::QtDrawingSurface(QWidget& widget)
    : QObject(&widget), widget_(widget), raster_(BlankRaster())
{
    widget_.installEventFilter(this);
}

bool QtDrawingSurface::SetScaleMode(ScaleMode mode)
{
    // A height chosen under the earlier mode must not be applied again at the next resize.
    scaleHeight_.reset();
    return raster_.SetScaleMode(mode);
}

bool QtDrawingSurface::SetScaleHeight(double units)
{
    if (!raster_.SetScaleHeight(units))
        return false;
    scaleHeight_ = units;
    return true;
}

void QtDrawingSurface::DrawBox(double x1, double y1, double x2, double y2, ColorValue color)
{
    raster_.DrawBox(x1, y1, x2, y2, color);
    widget_.update();
}

int QtDrawingSurface::GetScreenWidthTwips() const
{
    const QScreen* screen = widget_.screen();
    return (screen ? screen->geometry().width() : 0) * kTwipsPerPixel;
}

bool QtDrawingSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &widget_ && event->type() == QEvent::Resize)
        Resize();
    if (watched == &widget_ && event->type() == QEvent::Paint) {
        Paint();
        // Returning true keeps the widget's own paint handler from running; a resize event is
        // passed on.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

MemoryDrawingSurface QtDrawingSurface::BlankRaster() const
{
    return MemoryDrawingSurface(widget_.width(), widget_.height(),
                                ToColorValue(widget_.palette().color(widget_.backgroundRole())));
}

void QtDrawingSurface::Resize()
{
    if (widget_.width() == raster_.Width() && widget_.height() == raster_.Height())
        return;  // a resize that was pending when the surface began
    MemoryDrawingSurface raster = BlankRaster();
    raster.SetDrawStyle(raster_.GetDrawStyle());
    raster.SetDrawMode(raster_.GetDrawMode());
    raster.SetScaleMode(raster_.GetScaleMode());
    raster.SetDrawWidth(raster_.GetDrawWidth());
    if (scaleHeight_)
        raster.SetScaleHeight(*scaleHeight_);
    // The settings are read from the old raster above, so this assignment has to come last.
    raster_ = std::move(raster);
}

void QtDrawingSurface::Paint()
{
    QImage image(raster_.Width(), raster_.Height(), QImage::Format_RGB32);
    for (int y = 0; y < raster_.Height(); ++y) {
        // Format_RGB32 stores one 32-bit QRgb per pixel, which is what makes this cast fit.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < raster_.Width(); ++x)
            line[x] = ToQColor(raster_.Pixel(x, y)).rgb();
    }
    QPainter(&widget_).drawImage(0, 0, image);
}

}  // namespace velkor
