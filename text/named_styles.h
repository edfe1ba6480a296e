// Every text style and line transform under the name of its operation, in one table: the names
// the command line offers and the tests run through. Each runs on the text, leaves its result there
// when the operation does so, and returns it.
#pragma once

#include <span>
#include <string_view>

#include "base/text.h"

namespace velkor {

struct NamedStyle {
    std::string_view name;
    Text (*run)(Text&);
};

// The styles of text/styles.h, then the transforms of text/transforms.h, each in the order of
// its header.
std::span<const NamedStyle> NamedStyles();

// The style of that name (letter case counts), or nullptr.
const NamedStyle* FindNamedStyle(std::string_view name);

}  // namespace velkor
