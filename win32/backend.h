// The real window system as the backend of platform/: link velkor::win32 into a program built for
// Windows to choose it. The functions of platform/user32.h and platform/kernel32.h call user32 and
// kernel32; a Backend, while it lives, makes DoEvents run the calling thread's message loop and
// installs a clock whose naps end early when a message arrives, so that a wait sees an answer as
// soon as it comes:
//
//     win32::Backend backend;
//     ... FindChatRoom (), SendChatText (...), WaitUntil (...) ...
//
// A program of windows of its own (the stand-in client) runs the message loop until it quits.
#pragma once

#include <functional>

#include "base/do_events.h"
#include "platform/clock.h"

namespace velkor::win32 {

// The machine's local time; Sleep naps on the calling thread's message queue.
class MessageClock final : public Clock {
public:
    double SecondsSinceMidnight() override;
    void Sleep(double seconds) override;
};

// Dispatches every message waiting for the calling thread (sent and posted); a WM_QUIT stays for
// the message loop that ends on it.
void DispatchPendingMessages();

class Backend {
public:
    // DoEvents dispatches the pending messages, then runs programEvents (when given).
    explicit Backend(std::function<void()> programEvents = {});

private:
    MessageClock clock_;
    ScopedClock scopedClock_{&clock_};
    ScopedEventPump scopedPump_;
};

// Dispatches messages until WM_QUIT; gives the code the quit carried.
int RunMessageLoop();
// Ends the calling thread's message loop with that code.
void QuitMessageLoop(int code);

}  // namespace velkor::win32
