/*
 * Appends a record for each noted message, copying sent text because the sender's pointer need not
 * stay valid after the call.
 */
#include "sim/message_log.h"

#include <utility>

#include "platform/win_constants.h"

namespace velkor::sim {

bool CarriesPointer(UINT message)
{
    return message == WM_SETTEXT || message == WM_GETTEXT || message == LB_GETTEXT;
}

void MessageLog::Note(HWND window, std::string className, std::string caption, UINT message,
                      WPARAM wParam, LPARAM lParam, Delivery delivery)
{
    MessageRecord entry{
        window, std::move(className), std::move(caption), message, wParam, lParam, {}, delivery};
    if (CarriesPointer(message)) {
        entry.lParam = 0;
        // WM_GETTEXT and LB_GETTEXT leave text empty, as their buffer is for the receiver to fill.
        if (message == WM_SETTEXT && lParam)
            entry.text = reinterpret_cast<const char*>(lParam);
    }
    records_.push_back(std::move(entry));
}

}  // namespace velkor::sim
