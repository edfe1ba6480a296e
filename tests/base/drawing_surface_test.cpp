/*
 * Draws boxes on small in-memory rasters and compares the result, pixel by pixel, with pictures
 * written as text. The cases cover pen placement, the scaling of coordinates, clipping, and
 * settings that are refused. Drawing depends on the surface's scale mode, pen width and style, so
 * each test sets what it needs before DrawBox.
 */
#include "base/drawing_surface.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace velkor {
namespace {

constexpr ColorValue kWhite = 0xFFFFFF;
constexpr ColorValue kRed = 255;

// The raster as rows of '#' (red) and '.' (white), so a test states the picture it expects.
std::vector<std::string> Picture(const MemoryDrawingSurface& surface)
{
    std::vector<std::string> rows;
    for (int y = 0; y < surface.Height(); ++y) {
        std::string row;
        for (int x = 0; x < surface.Width(); ++x) {
            const ColorValue pixel = surface.Pixel(x, y);
            // A pixel of any third colour shows as '?', so it fails the comparison instead of
            // passing for red or white.
            row += pixel == kRed ? '#' : pixel == kWhite ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(MemoryDrawingSurface, DrawsTheOutlineWithThePenInsideOrAroundTheBounds)
{
    struct Case {
        DrawStyle style;
        std::vector<std::string> picture;
    };
    // The box spans columns 2 to 7 and rows 2 to 6. InsideSolid keeps the 2-pixel pen within those
    // bounds; Solid centres it on them, so the ink reaches one pixel further out, to columns 1 to
    // 8 and rows 1 to 7.
    const Case cases[] = {
        {DrawStyle::InsideSolid,
         {"..........", "..........", "..######..", "..######..", "..##..##..", "..######..",
          "..######..", ".........."}},
        {DrawStyle::Solid,
         {"..........", ".########.", ".########.", ".##....##.", ".##....##.", ".##....##.",
          ".########.", ".########."}},
    };
    for (const Case& c : cases) {
        MemoryDrawingSurface surface(10, 8, kWhite);
        ASSERT_TRUE(surface.SetScaleMode(ScaleMode::Pixels));
        ASSERT_TRUE(surface.SetDrawWidth(2));
        ASSERT_TRUE(surface.SetDrawStyle(c.style));
        // The corners are given bottom right first, so this also shows that their order does not
        // matter.
        surface.DrawBox(7, 6, 2, 2, kRed);
        EXPECT_EQ(Picture(surface), c.picture) << static_cast<int>(c.style);
    }
}

TEST(MemoryDrawingSurface, MapsTwipsAndTheVerticalScaleToPixels)
{
    MemoryDrawingSurface twips(8, 6, kWhite);
    // A new surface measures in twips, 15 to a pixel: 6 rows make 90.
    EXPECT_EQ(twips.GetScaleHeight(), 90);
    // 89 twips is 5.93 pixels and lands in column 5, so positions round down.
    twips.DrawBox(15, 15, 89, 60, kRed);  // columns 1..5, rows 1..4
    EXPECT_EQ(Picture(twips), (std::vector<std::string>{"........", ".#####..", ".#...#..",
                                                        ".#...#..", ".#####..", "........"}));

    MemoryDrawingSurface scaled(6, 8, kWhite);
    ASSERT_TRUE(scaled.SetScaleMode(ScaleMode::Pixels));
    ASSERT_TRUE(scaled.SetScaleHeight(4));  // a unit is two rows high; columns stay pixels
    scaled.DrawBox(1, 1, 4, 3, kRed);       // rows 2..6
    EXPECT_EQ(Picture(scaled), (std::vector<std::string>{"......", "......", ".####.", ".#..#.",
                                                         ".#..#.", ".#..#.", ".####.", "......"}));
}

TEST(MemoryDrawingSurface, ClipsWhatLiesBeyondTheRaster)
{
    MemoryDrawingSurface surface(4, 3, kWhite);
    ASSERT_TRUE(surface.SetScaleMode(ScaleMode::Pixels));
    // The other three edges lie outside: the sides at plus and minus 1e30, the top at row -5.
    // Values this large do not fit an int, so they must be limited before they become pixel
    // positions, and the visible edge must still span the full width.
    surface.DrawBox(-1e30, 1, 1e30, -5, kRed);  // only the bottom edge, row 1, is inside
    EXPECT_EQ(Picture(surface), (std::vector<std::string>{"....", "####", "...."}));
}

TEST(MemoryDrawingSurface, RefusesSettingsItCannotDrawWith)
{
    MemoryDrawingSurface surface(4, 4, kWhite);
    EXPECT_FALSE(surface.SetDrawWidth(0));
    EXPECT_FALSE(surface.SetScaleHeight(0));
    // A refused setting leaves the old value in place: a pen of 1 and a height of 4 rows, 60
    // twips.
    EXPECT_EQ(surface.GetDrawWidth(), 1);
    EXPECT_EQ(surface.GetScaleHeight(), 4 * kTwipsPerPixel);
}

}  // namespace
}  // namespace velkor
