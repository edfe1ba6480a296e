/*
 * Packs a list of fields into one text and takes it apart again. Empty fields between separators
 * survive: "a,,b" split at the comma gives "a", "" and "b".
 */
#include "standin_program/world_link.h"

namespace velkor::standin {

std::string JoinFields(const std::vector<std::string>& fields, char separator)
{
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += separator;
        text += fields[i];
    }
    return text;
}

std::vector<std::string> SplitFields(std::string_view text, char separator)
{
    std::vector<std::string> fields;
    // A single empty field joins to the same text as no fields, so it comes back as none.
    if (text.empty())
        return fields;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        // After the last separator end is npos, and substr then takes all that is left.
        fields.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

}  // namespace velkor::standin
