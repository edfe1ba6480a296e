#include "desktop/qt_drawing_surface.h"

#include <gtest/gtest.h>
#include <QWidget>

#include "desktop/qt_color.h"
#include "fade/gradient.h"
#include "tests/desktop/qt_test_support.h"

namespace velkor {
namespace {

// The same drawing on the widget and on an in-memory raster of its size.
void Draw(DrawingSurface& surface)
{
    surface.SetScaleMode(ScaleMode::Pixels);
    surface.SetDrawStyle(DrawStyle::InsideSolid);
    surface.SetDrawWidth(3);
    surface.SetScaleHeight(100);
    surface.DrawBox(2, 10, 30, 40, MakeColor(255, 0, 0));
    surface.SetDrawStyle(DrawStyle::Solid);
    surface.SetDrawWidth(2);
    surface.DrawBox(10, 60, 1000, 59, MakeColor(0, 128, 255));
}

TEST(QtDrawingSurface, TheWidgetShowsWhatTheRasterDraws)
{
    TestApp();
    QWidget widget;
    widget.resize(40, 80);
    QPalette colors = widget.palette();
    colors.setColor(widget.backgroundRole(), QColor(10, 20, 30));
    widget.setPalette(colors);
    QtDrawingSurface surface(widget);
    MemoryDrawingSurface raster(40, 80, MakeColor(10, 20, 30));
    Draw(surface);
    Draw(raster);

    const QImage shown = widget.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(40, 80));
    int differing = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 40; ++x)
            differing += shown.pixelColor(x, y) != ToQColor(raster.Pixel(x, y));
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(shown.pixelColor(2, 8), QColor(255, 0, 0));  // row 10 of 100 units is pixel 8
    EXPECT_EQ(shown.pixelColor(20, 47), QColor(0, 128, 255));
}

TEST(QtDrawingSurface, AResizeKeepsTheSettingsAndTheCallersScale)
{
    TestApp();
    QWidget widget;
    widget.resize(40, 80);
    QtDrawingSurface surface(widget);
    surface.SetScaleMode(ScaleMode::Pixels);
    surface.SetDrawWidth(2);
    surface.SetScaleHeight(256);
    widget.resize(60, 120);
    widget.grab();  // lets the resize arrive
    EXPECT_EQ(surface.GetScaleMode(), ScaleMode::Pixels);
    EXPECT_EQ(surface.GetDrawWidth(), 2);
    EXPECT_EQ(surface.GetScaleHeight(), 256);
    surface.SetScaleMode(ScaleMode::Twips);
    EXPECT_EQ(surface.GetScaleHeight(), 120 * kTwipsPerPixel);
    EXPECT_GT(surface.GetScreenWidthTwips(), 0);
}

TEST(QtDrawingSurface, PaintGradientFadesTheWidgetFromTopToBottom)
{
    TestApp();
    QWidget widget;
    widget.resize(30, 256);
    QtDrawingSurface surface(widget);
    PaintGradient(surface, MakeColor(0, 0, 0), MakeColor(255, 255, 255));
    const QImage shown = widget.grab().toImage();
    // The 256 units fill 256 pixels; band i covers rows i - 1 and i with its 2-pixel pen, and the
    // next band covers row i again, so row i - 1 keeps band i.
    for (const int band : {1, 128, 254})
        EXPECT_EQ(shown.pixelColor(15, band - 1), QColor(band, band, band)) << band;
    EXPECT_EQ(shown.pixelColor(29, 254), QColor(255, 255, 255));
    EXPECT_EQ(surface.GetScaleHeight(), 256);
    EXPECT_EQ(surface.GetDrawWidth(), 2);
}

}  // namespace
}  // namespace velkor
