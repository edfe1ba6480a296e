#include "text/replace.h"

#include <array>
#include <vector>

#include "base/letter_case.h"

namespace velkor {
namespace {

// LowerChar of every 16-bit character, worked out once: the search folds every character of the
// text, and a lookup is several times cheaper than the call.
const std::array<char16_t, 65536>& LowerTable()
{
    static const auto kTable = [] {
        std::array<char16_t, 65536> t;
        for (size_t c = 0; c < t.size(); ++c)
            t[c] = LowerChar(static_cast<char16_t>(c));
        return t;
    }();
    return kTable;
}

// Whether only the character itself folds to each folded character: for those a search can
// compare the text's characters as they are.
const std::array<bool, 65536>& FoldsOnlyFromItself()
{
    static const auto kTable = [] {
        const auto& lower = LowerTable();
        std::array<bool, 65536> only;
        for (size_t c = 0; c < only.size(); ++c)
            only[c] = lower[c] == c;
        for (size_t c = 0; c < only.size(); ++c)
            if (lower[c] != c)
                only[lower[c]] = false;
        return only;
    }();
    return kTable;
}

// The first position from `from` on where text holds c, or text.size(); a block of characters is
// tested at a time, with comparisons the optimiser runs wide.
size_t FindUnit(TextView text, char16_t c, size_t from)
{
    constexpr size_t kBlock = 16;
    for (; from + kBlock <= text.size(); from += kBlock) {
        bool any = false;
        for (size_t k = 0; k < kBlock; ++k)
            any |= text[from + k] == c;
        if (any)
            break;
    }
    while (from < text.size() && text[from] != c)
        ++from;
    return from;
}

// Calls onMatch with the start of every occurrence of pattern in text, overlapping ones included,
// in increasing order. Knuth-Morris-Pratt keeps this one pass whatever the pattern: a naive search
// rescans the text once per pattern character. ExactFirst says that only the folded first
// character of the pattern itself folds to it, so that a match is looked for by plain comparison.
template <typename Fold, typename OnMatch>
void ForEachMatch(TextView text, TextView pattern, Fold fold, bool exactFirst, OnMatch onMatch)
{
    Text folded(pattern);
    for (auto& c : folded)
        c = fold(c);
    // border[i]: length of the longest proper prefix of folded[0..i] that is also its suffix.
    std::vector<size_t> border(folded.size(), 0);
    for (size_t i = 1, k = 0; i < folded.size(); ++i) {
        while (k > 0 && folded[i] != folded[k])
            k = border[k - 1];
        if (folded[i] == folded[k])
            ++k;
        border[i] = k;
    }
    for (size_t i = 0, k = 0; i < text.size(); ++i) {
        if (k == 0 && exactFirst && (i = FindUnit(text, folded[0], i)) == text.size())
            return;
        const char16_t c = fold(text[i]);
        while (k > 0 && c != folded[k])
            k = border[k - 1];
        if (c == folded[k])
            ++k;
        if (k == folded.size()) {
            onMatch(i + 1 - k);
            k = border[k - 1];
        }
    }
}

std::vector<bool> MatchStarts(TextView text, TextView pattern)
{
    std::vector<bool> starts(text.size(), false);
    ForEachMatch(
        text, pattern, [](char16_t c) { return c; }, true, [&](size_t at) { starts[at] = true; });
    return starts;
}

}  // namespace

Text ReplaceText(Text& text, TextView find, TextView replaceWith)
{
    if (find.empty())
        return text;
    Text out;
    size_t copied = 0;  // text[0, copied) is in out
    const auto& lower = LowerTable();
    const auto fold = [&lower](char16_t c) { return lower[c]; };
    ForEachMatch(text, find, fold, FoldsOnlyFromItself()[lower[find[0]]], [&](size_t at) {
        if (at < copied)  // overlaps the match just replaced
            return;
        out.append(text, copied, at - copied).append(replaceWith);
        copied = at + find.size();
    });
    if (copied == 0)  // no match
        return text;
    out.append(text, copied);
    text = out;
    return out;
}

Text SwapText(Text& text, TextView first, TextView second)
{
    if (first.empty() || second.empty())
        return text;
    if (first.size() == 1 && second.size() == 1) {  // a character for a character, in place
        for (char16_t& c : text)
            c = c == first[0] ? second[0] : c == second[0] ? first[0] : c;
        return text;
    }
    if (first.size() < second.size())
        std::swap(first, second);
    const std::vector<bool> firstAt = MatchStarts(text, first);
    const std::vector<bool> secondAt = MatchStarts(text, second);
    Text out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (firstAt[i]) {
            out.append(second);
            i += first.size();
        } else if (secondAt[i]) {
            out.append(first);
            i += second.size();
        } else {
            out += text[i++];
        }
    }
    text = out;
    return out;
}

}  // namespace velkor
