/*
 * Checks that PaintGradient and PaintGradient2 set up a drawing surface and then fill it with 256
 * bands running from one colour to another. RecordingSurface notes the accepted settings and
 * requested boxes in order and can refuse a setting, which shows what is asked of a surface.
 * MemoryDrawingSurface has pixels, which show what remains after neighbouring bands have
 * overlapped.
 */
#include "fade/gradient.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fade/color.h"

namespace velkor {
namespace {

struct Box {
    double x1, y1, x2, y2;
    ColorValue color;
};

// Records what is asked of it; refuses the one setting named in refused.
class RecordingSurface : public DrawingSurface {
public:
    explicit RecordingSurface(std::string refused = {}) : refused_(std::move(refused)) {}

    DrawStyle GetDrawStyle() const override { return style_; }
    bool SetDrawStyle(DrawStyle style) override { return Set("style", style_, style); }
    DrawMode GetDrawMode() const override { return mode_; }
    bool SetDrawMode(DrawMode mode) override { return Set("mode", mode_, mode); }
    ScaleMode GetScaleMode() const override { return scaleMode_; }
    bool SetScaleMode(ScaleMode mode) override { return Set("unit", scaleMode_, mode); }
    int GetDrawWidth() const override { return width_; }
    bool SetDrawWidth(int pixels) override { return Set("width", width_, pixels); }
    double GetScaleHeight() const override { return height_; }
    bool SetScaleHeight(double units) override { return Set("height", height_, units); }
    void DrawBox(double x1, double y1, double x2, double y2, ColorValue color) override
    {
        boxes.push_back({x1, y1, x2, y2, color});
    }
    // A fixed width lets the tests state the right edge of a band exactly.
    int GetScreenWidthTwips() const override { return 1366 * kTwipsPerPixel; }

    std::vector<std::string> settings;  // the settings applied, in order
    std::vector<Box> boxes;

private:
    // The setters share this, so a refusal behaves alike for them: it returns false, keeps the old
    // value and leaves no entry in settings.
    template <typename Value>
    bool Set(const std::string& name, Value& setting, Value value)
    {
        if (name == refused_)
            return false;
        settings.push_back(name);
        setting = value;
        return true;
    }

    std::string refused_;
    DrawStyle style_ = DrawStyle::Solid;
    DrawMode mode_ = DrawMode::CopyPen;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    int width_ = 1;
    double height_ = 3000;
};

ColorValue Grey(int level) { return MakeColor(level, level, level); }

// The two end colours must come out exactly, so the steps are counted over 255 intervals and not
// 256.
TEST(PaintGradient, Draws256BandsFromTheFirstColourToTheSecond)
{
    RecordingSurface surface;
    PaintGradient(surface, MakeColor(10, 200, 30), MakeColor(250, 5, 129));
    ASSERT_EQ(surface.boxes.size(), 256u);
    EXPECT_EQ(surface.boxes[0].color, MakeColor(10, 200, 30));
    EXPECT_EQ(surface.boxes[255].color, MakeColor(250, 5, 129));
    // 10 + 128 * 240 / 255 = 130.47, 200 - 128 * 195 / 255 = 102.12, 30 + 128 * 99 / 255 = 79.69
    EXPECT_EQ(surface.boxes[128].color, MakeColor(130, 102, 80));
    for (int i = 0; i < 256; ++i) {
        const Box& box = surface.boxes[static_cast<size_t>(i)];
        EXPECT_EQ(box.x1, 0);
        EXPECT_EQ(box.y1, i);
        // The right edge is the screen width in twips, passed on as it is.
        EXPECT_EQ(box.x2, 1366 * kTwipsPerPixel);
        // A box runs from its own line up to the one before, so band 0 reaches from 0 to -1 and
        // neighbouring bands share a line.
        EXPECT_EQ(box.y2, i - 1);
    }

    RecordingSurface grey;
    // From grey 0 to grey 255 a step is exactly 1, so the level equals the band number and a slip
    // by one band would show.
    PaintGradient2(grey, Grey(0), Grey(255));
    ASSERT_EQ(grey.boxes.size(), 256u);
    for (int band : {0, 1, 127, 128, 254, 255})
        EXPECT_EQ(grey.boxes[static_cast<size_t>(band)].color, Grey(band)) << band;
}

// The settings are left in place after painting, so a caller that needs its old ones has to save
// them. A scale height of 256 makes a band one unit high, whatever the height of the surface in
// pixels.
TEST(PaintGradient, LeavesItsSettingsOnTheSurfaceInOrder)
{
    MemoryDrawingSurface surface(8, 8, 0);
    PaintGradient(surface, 0, 0);
    EXPECT_EQ(surface.GetDrawStyle(), DrawStyle::InsideSolid);
    EXPECT_EQ(surface.GetDrawMode(), DrawMode::CopyPen);
    EXPECT_EQ(surface.GetScaleMode(), ScaleMode::Pixels);
    EXPECT_EQ(surface.GetDrawWidth(), 2);
    EXPECT_EQ(surface.GetScaleHeight(), 256);

    RecordingSurface recording;
    PaintGradient(recording, 0, 0);
    EXPECT_EQ(recording.settings,
              (std::vector<std::string>{"style", "mode", "unit", "width", "height"}));
}

// A false result from a setter must not stop the painting. Of five settings the four others are
// still applied, including those that come after the refused one.
TEST(PaintGradient, ASurfaceLackingASettingIsStillDrawnOn)
{
    for (const std::string refused : {"style", "mode", "unit", "width", "height"}) {
        RecordingSurface surface(refused);
        PaintGradient(surface, Grey(0), Grey(255));
        EXPECT_EQ(surface.settings.size(), 4u) << refused;
        EXPECT_EQ(surface.boxes.size(), 256u) << refused;
    }
}

TEST(PaintGradient, FillsTheRasterBandByBand)
{
    // 256 rows: band i covers rows i - 1 and i, so the later band wins each shared row and row r
    // shows band r + 1; band 0 lies above the raster and the last row shows the end colour.
    MemoryDrawingSurface surface(40, 256, MakeColor(1, 2, 3));
    PaintGradient(surface, Grey(0), Grey(255));
    // Row 0 shows level 1, and rows 254 and 255 both show 255. The columns are the two at either
    // edge and one in the middle, to catch bands that stop short.
    for (int y = 0; y < 256; ++y)
        for (int x : {0, 1, 20, 38, 39})
            ASSERT_EQ(surface.Pixel(x, y), Grey(std::min(y + 1, 255))) << x << "," << y;
}

TEST(PaintGradient, EqualColoursPaintAUniformBackground)
{
    const ColorValue teal = MakeColor(0, 128, 128);
    // Heights below 256 squeeze several bands into a row, and 100 doesn't divide 256 evenly. The
    // surface starts as 0, so a row missed through rounding would differ from teal.
    for (int height : {3, 100, 256}) {
        MemoryDrawingSurface surface(17, height, 0);
        PaintGradient2(surface, teal, teal);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 17; ++x)
                ASSERT_EQ(surface.Pixel(x, y), teal) << height << ": " << x << "," << y;
    }
}

TEST(PaintGradient, LeavesTheStripBelowTheLastBandAsItWas)
{
    // 512 rows: a unit is two rows, the last band ends on row 510.
    MemoryDrawingSurface surface(4, 512, MakeColor(1, 2, 3));
    PaintGradient(surface, Grey(9), Grey(9));
    // The last band lies at unit 255, and 255 * 2 = 510. Row 511 keeps the colour the surface was
    // made with, so a caller who wants it covered has to clear the surface beforehand.
    EXPECT_EQ(surface.Pixel(2, 510), Grey(9));
    EXPECT_EQ(surface.Pixel(2, 511), MakeColor(1, 2, 3));
}

}  // namespace
}  // namespace velkor
