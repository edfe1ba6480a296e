// How the stand-in's controls look to a person watching the client: a control draws its lines of
// text, each line read as chat HTML and drawn in the colours its tags give its characters, raised
// and lowered as its wavy tags say (as the desktop program's room viewer shows a room), from the
// top, the newest lines kept in view.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win_types.h"

namespace velkor::standin {

struct ColouredText {
    std::string text;
    COLORREF color = 0;
    int rise = 0;  // 1 raised (after "<sup>"), -1 lowered (after "<sub>"), 0 on the line

    bool operator==(const ColouredText&) const = default;
};

// The characters a line of chat HTML shows, in runs of one colour (black where no tag gave one)
// and one place (the wavy tags raise and lower characters); a tab shows as a blank.
std::vector<ColouredText> ColouredRuns(std::string_view chatHtml);

// Draws the lines in the window, as its WM_PAINT.
void PaintLines(HWND window, const std::vector<std::string>& lines);

}  // namespace velkor::standin
