// What each text style and line transform does, in a few words and on a short example, for
// style --list and from there the manual.
#pragma once

#include <string>
#include <string_view>

#include "text/named_styles.h"

namespace velkor {

struct StyleSummary {
    std::string_view name;
    std::string_view does;
    std::string_view example;  // UTF-8, one line
};

// The summary of the style of that name, or nullptr.
const StyleSummary* FindStyleSummary(std::string_view name);

// "does: example → what the style makes of it", or the empty text for a style without a summary.
std::string DescribeStyle(const NamedStyle& style);

}  // namespace velkor
