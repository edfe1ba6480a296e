#include "cli/line_colors.h"

#include <gtest/gtest.h>

#include <vector>

namespace velkor {
namespace {

class Runs final : public FadeNumberSink {
public:
    void Put(std::span<const FadeColorNumber> numbers) override
    {
        EXPECT_LE(numbers.size(), kFadeRunLength);
        all.insert(all.end(), numbers.begin(), numbers.end());
    }

    std::vector<FadeColorNumber> all;
};

TEST(LineColors, EveryLengthGetsTheColoursOfItsFadeTheFirstTimeAndAfter)
{
    const RgbColor colors[] = {{0, 0, 255},   {255, 0, 0},     {0, 0, 0}, {255, 255, 255},
                               {18, 52, 86},  {171, 205, 239}, {1, 2, 3}, {254, 253, 252},
                               {128, 0, 128}, {0, 128, 0}};
    for (const FadeShape& shape : kFadeFamily) {
        LineColors lines(shape, {colors, shape.colorCount});
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t length = 0; length <= LineColors::kMaxRememberedLength + 300;
                 length += length < 300 ? 1 : 97) {
                Runs expected, remembered;
                FadeColorNumbers(shape, {colors, shape.colorCount}, length, expected);
                lines.Put(length, remembered);
                ASSERT_EQ(remembered.all, expected.all)
                    << shape.colorCount << " colours, " << length << " characters, pass " << pass;
            }
        }
    }
}

}  // namespace
}  // namespace velkor
