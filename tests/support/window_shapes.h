// Shapes of windows a test world is given.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "standin/world.h"

namespace velkor::test {

// A window of className captioned caption holding one control of each of the classes.
inline standin::WindowShape Holding(std::string className, std::string caption,
                                    const std::vector<std::string>& classes)
{
    standin::WindowShape shape{std::move(className), std::move(caption), {}, {}};
    for (const std::string& child : classes)
        shape.children.push_back({child, "", {}, {}});
    return shape;
}

}  // namespace velkor::test
