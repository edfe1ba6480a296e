/*
 * Cuts or assembles short texts, each function working alone and returning a new text.
 */
#include "text/pieces.h"

namespace velkor {

Text CharAt(TextView text, int position)
{
    if (position < 1 || static_cast<size_t>(position) > text.size())
        return {};
    return Text(1, text[static_cast<size_t>(position) - 1]);
}

Text TextAfterTab(TextView text)
{
    const size_t tab = text.find(u'\t');
    return tab == TextView::npos ? Text{} : Text(text.substr(tab + 1));
}

Text MakeLink(TextView text, TextView url)
{
    Text link = u"< A HREF=\"";
    link.append(url).append(u"\">").append(text).append(u"</FONT></FONT></a>");
    return link;
}

Text ListToText(const ListBox& list)
{
    if (list.ListCount() < 1 || list.List(0).empty())
        return {};
    Text out;
    for (int i = 0; i < list.ListCount(); ++i)
        out.append(u"(").append(list.List(i)).append(u"), ");
    // Drops the ", " behind the last item: "(a), (b), " becomes "(a), (b)". The check above
    // ensures at least one item was written, so there are two characters to remove.
    out.resize(out.size() - 2);
    return out;
}

}  // namespace velkor
