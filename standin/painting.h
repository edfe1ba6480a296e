// How the stand-in's controls look to a person watching the client: a control draws its lines of
// text, each line read as chat HTML and drawn in the colours its tags give its characters (as the
// desktop program's room viewer shows a room), from the top, the newest lines kept in view.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win_types.h"

namespace velkor::standin {

struct ColouredText {
    std::string text;
    COLORREF color = 0;

    bool operator==(const ColouredText&) const = default;
};

// The characters a line of chat HTML shows, in runs of one colour (black where no tag gave one);
// a tab shows as a blank.
std::vector<ColouredText> ColouredRuns(std::string_view chatHtml);

// Draws the lines in the window, as its WM_PAINT.
void PaintLines(HWND window, const std::vector<std::string>& lines);

}  // namespace velkor::standin
