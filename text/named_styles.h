// Every text style and line transform under the name of its operation, in one table: the names
// the command line offers and the tests run through. Each runs on the text, leaves its result there
// when the operation does so, and returns it.
#pragma once

#include <span>
#include <string_view>

#include "base/text.h"
#include "text/style_steps.h"

namespace velkor {

struct NamedStyle {
    std::string_view name;
    Text (*run)(Text&);
    // The replacement steps of a substitution style, which run on other forms of text too; empty
    // for a transform.
    std::span<const StyleStep> steps = {};
    // Whether the operation keeps the line ends of a text as they are and changes each line as
    // it would change it alone, so that it can be run on any number of whole lines at once; the
    // two that do not treat line ends as characters (ReverseText, DoubleLetters).
    bool keepsLineEnds = true;
    // Whether the operation puts the lines of a text in reverse order (ReverseText,
    // UpsideDownText); every other one leaves each line in its place.
    bool reversesLines = false;
};

// The styles of text/styles.h, then the transforms of text/transforms.h, each in the order of
// its header.
std::span<const NamedStyle> NamedStyles();

// The style of that name (letter case counts), or nullptr.
const NamedStyle* FindNamedStyle(std::string_view name);

}  // namespace velkor
