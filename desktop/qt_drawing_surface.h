// The DrawingSurface of base/ painting a Qt widget, the way a picture box with a persistent
// picture does: what is drawn goes onto a raster of the widget's size, which the widget shows
// whenever it paints. A resize starts a fresh raster in the widget's background colour with the
// same settings; a height scale set by the caller is kept.
#pragma once

#include <optional>

#include <QObject>

#include "base/drawing_surface.h"

class QWidget;

namespace velkor {

class QtDrawingSurface final : public QObject, public DrawingSurface {
public:
    explicit QtDrawingSurface(QWidget& widget);

    DrawStyle GetDrawStyle() const override { return raster_.GetDrawStyle(); }
    bool SetDrawStyle(DrawStyle style) override { return raster_.SetDrawStyle(style); }
    DrawMode GetDrawMode() const override { return raster_.GetDrawMode(); }
    bool SetDrawMode(DrawMode mode) override { return raster_.SetDrawMode(mode); }
    ScaleMode GetScaleMode() const override { return raster_.GetScaleMode(); }
    bool SetScaleMode(ScaleMode mode) override;
    int GetDrawWidth() const override { return raster_.GetDrawWidth(); }
    bool SetDrawWidth(int pixels) override { return raster_.SetDrawWidth(pixels); }
    double GetScaleHeight() const override { return raster_.GetScaleHeight(); }
    bool SetScaleHeight(double units) override;

    void DrawBox(double x1, double y1, double x2, double y2, ColorValue color) override;

    int GetScreenWidthTwips() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MemoryDrawingSurface BlankRaster() const;
    void Resize();
    void Paint();

    QWidget& widget_;
    MemoryDrawingSurface raster_;
    std::optional<double> scaleHeight_;  // set by the caller
};

}  // namespace velkor
