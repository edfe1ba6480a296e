/*
 * Turns the window system's message records into values that tests can compare and print, with
 * both queries walking the whole record in order and sharing one conversion, which drops the
 * window handle.
 */
#include "tests/support/message_log.h"

namespace velkor::test {
namespace {

LoggedMessage Logged(const sim::MessageRecord& record)
{
    return {record.className, record.message, record.wParam,
            record.lParam,    record.text,    record.delivery};
}

}  // namespace

// GoogleTest finds this by argument lookup, so it must stay in LoggedMessage's namespace. std::hex
// is sticky: without std::dec the parameters would print in hexadecimal too.
std::ostream& operator<<(std::ostream& out, const LoggedMessage& m)
{
    return out << "{" << m.className << ", 0x" << std::hex << m.message << std::dec << ", "
               << m.wParam << ", " << m.lParam << ", \"" << m.text << "\", "
               << (m.delivery == sim::Delivery::Sent ? "sent" : "posted") << "}";
}

std::vector<LoggedMessage> MessageLog(const sim::WindowSystem& windows)
{
    std::vector<LoggedMessage> log;
    for (const sim::MessageRecord& record : windows.Record())
        log.push_back(Logged(record));
    return log;
}

std::vector<LoggedMessage> MessagesTo(const sim::WindowSystem& windows, HWND window)
{
    std::vector<LoggedMessage> log;
    for (const sim::MessageRecord& record : windows.Record())
        if (record.window == window)
            log.push_back(Logged(record));
    return log;
}

}  // namespace velkor::test
