/*
 * Folds and trims text by plain byte rules: A to Z become lower case, and the space character is
 * the only blank, so tabs and accented letters count as they stand.
 */
#include "standin/names.h"

#include <algorithm>
#include <string>

namespace velkor::standin {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Folded(std::string_view name)
{
    std::string out;
    for (char c : name)
        if (c != ' ')
            out += LowerAscii(c);
    return out;
}

}  // namespace

bool StartsInAnyCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // Some character here is not a space, so the last one is at or after first: "  ab " gives
    // first 2, last 3, length 2.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool SameName(std::string_view a, std::string_view b) { return Folded(a) == Folded(b); }

}  // namespace velkor::standin
