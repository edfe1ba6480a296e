/*
 * Ties waiting to the calling thread's message queue: a Backend's event pump empties the queue
 * before it runs the program's own function, and the clock's naps wake on arriving messages.
 */
#include "win32/backend.h"

#include <cmath>
#include <utility>

#include "win32/edge.h"

namespace velkor::win32 {

double MessageClock::SecondsSinceMidnight()
{
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return now.wHour * 3600.0 + now.wMinute * 60.0 + now.wSecond + now.wMilliseconds / 1000.0;
}

void MessageClock::Sleep(double seconds)
{
    // Negated so that NaN returns here too, before the conversion to DWORD.
    if (!(seconds > 0))
        return;
    // Rounded up, so 0.0004 seconds waits 1 ms instead of 0.
    const auto milliseconds = static_cast<::DWORD>(std::ceil(seconds * 1000));
    ::MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void DispatchPendingMessages()
{
    MSG message{};
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        // PeekMessageA has already removed the quit, so it is posted again for the outer loop;
        // without the return, this loop would keep fetching it.
        if (message.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

Backend::Backend(std::function<void()> programEvents)
    : scopedPump_([events = std::move(programEvents)] {
          DispatchPendingMessages();
          if (events)
              events();
      })
{
}

int RunMessageLoop()
{
    MSG message{};
    // Stops on 0 for WM_QUIT and on -1 for an error, which a plain truth test would take for a
    // message.
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

void QuitMessageLoop(int code) { ::PostQuitMessage(code); }

}  // namespace velkor::win32
