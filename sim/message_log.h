// The record of the messages the program sent or posted, in order, for tests to assert message
// sequences on.
#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

namespace velkor::sim {

enum class Delivery { Sent, Posted };

// One message the program sent or posted to an existing window. Where lParam carried a text or a
// buffer, lParam is recorded as 0 and the text sent (WM_SETTEXT) is in text.
struct MessageRecord {
    HWND window = nullptr;
    std::string className;
    std::string caption;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::string text;
    Delivery delivery = Delivery::Sent;
};

// Whether the message's lParam points at a text or a buffer of the sender.
bool CarriesPointer(UINT message);

class MessageLog {
public:
    // Notes a message to window, of className and caption as they are now.
    void Note(HWND window, std::string className, std::string caption, UINT message, WPARAM wParam,
              LPARAM lParam, Delivery delivery);
    const std::vector<MessageRecord>& Records() const { return records_; }
    void Clear() { records_.clear(); }

private:
    std::vector<MessageRecord> records_;
};

}  // namespace velkor::sim
