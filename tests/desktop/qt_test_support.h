// What the tests of the windows share: one QApplication (the tests run under the offscreen
// platform), the simulated client with Qt's event processing behind DoEvents, finding a window's
// controls by name, and answering the message boxes a click opens.
#pragma once

#include <functional>
#include <stdexcept>

#include <QApplication>
#include <QString>
#include <QWidget>

#include "tests/support/client_harness.h"

namespace velkor {

QApplication& TestApp();

// A client signed on as "Velkor" with a chat room open, on a fake clock, with the wait limit of
// the tests; DoEvents gives the client its turn, then processes Qt's pending events.
class QtClientHarness : public test::ClientHarness {
public:
    QtClientHarness() : ClientHarness(test::DefaultWorld(), ProcessQtEvents) {}
    explicit QtClientHarness(std::function<void()> programEvents)
        : ClientHarness(test::DefaultWorld(), std::move(programEvents))
    {
    }

    static void ProcessQtEvents() { QCoreApplication::processEvents(); }
};

// The control of that name in window; a missing control fails the test.
template <typename Control>
Control& Find(QWidget& window, const char* name)
{
    auto* control = window.findChild<Control*>(name);
    if (!control)
        throw std::runtime_error(std::string("no control ") + name);
    return *control;
}

// What the window system does when the user clicks the window's close box: it asks the window to
// close, and takes it off the screen if the window agrees.
void ClickCloseBox(QWidget& window);

// Runs action and presses OK in the message box it opens; gives the box's text, or the empty text
// when no box opened.
QString AnswerMessageBox(const std::function<void()>& action);

}  // namespace velkor
