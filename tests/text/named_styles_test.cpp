/*
 * Tests the registry that maps names to style functions: its size and order at a few fixed places,
 * that no name occurs twice, and that lookup is exact and case-sensitive.
 */
#include "text/named_styles.h"

#include <gtest/gtest.h>

#include <set>

#include "text/styles.h"
#include "text/transforms.h"

namespace velkor {
namespace {

TEST(NamedStyles, NameEveryStyleAndTransformOnceInTheOrderOfTheirHeaders)
{
    const std::span<const NamedStyle> styles = NamedStyles();
    // Must be an ASSERT, because the fixed indexes below are valid only if the size is right.
    ASSERT_EQ(styles.size(), 36u);
    EXPECT_EQ(styles.front().name, "UnderscoresToCurl");
    EXPECT_EQ(styles[28].name, "ShadeArt");
    EXPECT_EQ(styles[29].name, "ReverseText");
    EXPECT_EQ(styles.back().name, "UnindentLines");
    std::set<std::string_view> names;
    for (const NamedStyle& style : styles)
        names.insert(style.name);
    // The set merges equal names, so a duplicate would make it smaller than the registry.
    EXPECT_EQ(names.size(), styles.size());
}

TEST(NamedStyles, FindsAStyleByItsExactName)
{
    ASSERT_NE(FindNamedStyle("ShadeArt"), nullptr);
    EXPECT_EQ(FindNamedStyle("ShadeArt")->run, &ShadeArt);
    EXPECT_EQ(FindNamedStyle("UnindentLines")->run, &UnindentLines);
    EXPECT_EQ(FindNamedStyle("Shadeart"), nullptr);
    EXPECT_EQ(FindNamedStyle(""), nullptr);
}

}  // namespace
}  // namespace velkor
