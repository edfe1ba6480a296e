/*
 * Cuts a text into lines at its CRs by searching from one CR to the next. GetLine and SplitLines
 * both pass their pieces through WithoutLineFeeds, except for a text without a CR, which they
 * return as it is.
 */
#include "text/lines.h"

#include <algorithm>

namespace velkor {
namespace {

constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';

Text WithoutLineFeeds(TextView piece)
{
    Text line;
    line.reserve(piece.size());
    std::copy_if(piece.begin(), piece.end(), std::back_inserter(line),
                 [](char16_t c) { return c != kLf; });
    return line;
}

}  // namespace

int CountLines(TextView text)
{
    if (text.empty())
        return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), kCr));
}

Text GetLine(TextView text, int lineNumber)
{
    const int count = CountLines(text);
    if (lineNumber < 1 || lineNumber > count)
        return {};
    if (count == 1)
        return Text(text);
    size_t begin = 0;
    for (int crs = 1; crs < lineNumber; ++crs)
        begin = text.find(kCr, begin) + 1;
    const size_t end = text.find(kCr, begin);  // npos for the last line: substr stops at the end
    return WithoutLineFeeds(text.substr(begin, end - begin));
}

std::vector<Text> SplitLines(TextView text)
{
    if (text.find(kCr) == TextView::npos)  // none or one line
        return text.empty() ? std::vector<Text>{} : std::vector<Text>{Text(text)};
    std::vector<Text> lines;
    size_t begin = 0;
    for (size_t end; (end = text.find(kCr, begin)) != TextView::npos; begin = end + 1)
        lines.push_back(WithoutLineFeeds(text.substr(begin, end - begin)));
    // What follows the last CR is a line even when nothing but an LF is left, as in "ab\r\n".
    lines.push_back(WithoutLineFeeds(text.substr(begin)));
    return lines;
}

}  // namespace velkor
