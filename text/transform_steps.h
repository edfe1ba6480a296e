// The character steps of MirrorText and UpsideDownText, run on the whole text after its lines are
// put together: the transforms run them on Text, and the command line runs the same tables on
// UTF-8 text as it streams out.
#pragma once

#include "base/text.h"

namespace velkor {

// SwapText(text, one, other) where swap says so, else ReplaceText(text, one, other).
struct TransformStep {
    TextView one;
    TextView other;
    bool swap;
};

inline constexpr TransformStep kMirrorSteps[] = {
    {u"/", u"\\", true},          {u"[", u"]", true},           {u"{", u"}", true},
    {u"(", u")", true},           {u"\u00AB", u"\u00BB", true},  // « and »
    {u"\u2039", u"\u203A", true},                                // ‹ and ›
    {u"<", u">", true},
};

// Order matters: the apostrophes that the comma swap makes into commas are joined in pairs before
// the grave accents become commas.
inline constexpr TransformStep kUpsideDownSteps[] = {
    {u"/", u"\\", true},          {u"\u00AF", u"_", true},  // macron and underscore
    {u",", u"'", true},           {u",,", u",", false},
    {u"`", u",", false},          {u"\u00B4", u".", true},  // acute accent and full stop
    {u"\u2018", u".", false},                               // left single quotation mark
    {u"\u2019", u",", false},                               // right single quotation mark
    {u"\u02C6", u"\u00B8", true},                           // modifier circumflex and cedilla
    {u"\u201E", u"\"", true},  // double low-9 quotation mark and double quote
};

}  // namespace velkor
