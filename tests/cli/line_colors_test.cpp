/*
 * Checks the number runs that LineColors hands to a sink against two references: FadeColorNumbers
 * computed directly for the same length, and, for SteppedColors, the colours of a line as long as
 * the step count. Runs joins the pieces, so the comparisons ignore where a run was cut. Each check
 * needs a fresh sink, since Runs only appends.
 */
#include "cli/line_colors.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    // Each shape takes its first colorCount entries, so this list must be at least as long as the
    // largest count in kFadeFamily.
    const RgbColor colors[] = {{0, 0, 255},   {255, 0, 0},     {0, 0, 0}, {255, 255, 255},
                               {18, 52, 86},  {171, 205, 239}, {1, 2, 3}, {254, 253, 252},
                               {128, 0, 128}, {0, 128, 0}};
    for (const FadeShape& shape : kFadeFamily) {
        LineColors lines(shape, {colors, shape.colorCount});
        // Both passes use the same LineColors, so the second asks again for lengths it has already
        // served.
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

TEST(LineColors, StepsShareTheColoursOfAShorterLineInStretchesAsEvenAsCanBe)
{
    const RgbColor colors[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    LineColors lines(kThreeColorFade, colors, true);
    for (std::size_t steps = 1; steps <= 9; ++steps) {
        Runs stepColors;
        lines.Put(steps, stepColors);
        // Lengths start at steps, so every step can have at least one character; 2 * steps + 1
        // leaves a remainder of one when steps exceeds 1.
        for (const std::size_t length : {steps, steps + 1, 2 * steps + 1, std::size_t{300}}) {
            SteppedColors stepped(lines, steps);
            Runs runs;
            stepped.Put(length, runs);
            ASSERT_EQ(runs.all.size(), length);
            // The colours of the steps in their order, each over a stretch of neighbours.
            std::vector<FadeColorNumber> seen;
            std::vector<std::size_t> stretches;
            for (const FadeColorNumber number : runs.all) {
                // A new stretch starts only where the number changes, so equal neighbouring steps
                // would merge and seen would come out shorter than stepColors.
                if (seen.empty() || seen.back() != number) {
                    seen.push_back(number);
                    stretches.push_back(0);
                }
                ++stretches.back();
            }
            EXPECT_EQ(seen, stepColors.all) << steps << " steps, " << length << " characters";
            const auto [fewest, most] = std::minmax_element(stretches.begin(), stretches.end());
            // With 4 steps over 9 characters, one stretch has 3 and the others 2.
            EXPECT_LE(*most - *fewest, 1u) << steps << " steps, " << length << " characters";
        }
    }
}

}  // namespace
}  // namespace velkor
