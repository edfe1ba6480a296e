// The simulated window system's message record in a form tests compare with a table of expected
// messages: target class and caption, message, parameters, text, sent or posted.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "sim/window_system.h"

namespace velkor::test {

struct LoggedMessage {
    std::string className;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::string text;
    sim::Delivery delivery = sim::Delivery::Sent;

    bool operator==(const LoggedMessage&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LoggedMessage& message);

// Every recorded message, oldest first.
std::vector<LoggedMessage> MessageLog(const sim::WindowSystem& windows);

// The recorded messages to one window.
std::vector<LoggedMessage> MessagesTo(const sim::WindowSystem& windows, HWND window);

}  // namespace velkor::test
