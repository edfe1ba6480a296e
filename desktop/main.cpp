// The desktop program: the fader window on the simulated window system, with the stand-in chat
// client running in a process of its own (signed on, in a room with a few talkative members), and
// a second window that shows that room.
#include <cstdio>
#include <cstring>
#include <memory>

#include <QApplication>

#include "base/do_events.h"
#include "base/version.h"
#include "desktop/chat_room_view.h"
#include "desktop/client_turns.h"
#include "desktop/desktop_world.h"
#include "desktop/display_check.h"
#include "desktop/frm_fader.h"
#include "sim/backend.h"
#include "standin/standin.h"

namespace {

// How long the client takes to handle what is posted to it.
constexpr double kClientLatencySeconds = 0.005;

}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("velkor %s\n%s", velkor::kVersion, velkor::kCopyrightNotice);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (!velkor::DisplayAvailable()) {
        std::fputs(velkor::NoDisplayMessage(argv[0]).c_str(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);  // the fader window ends the program when it unloads
    // A steady caret: Qt's line box lays its whole line out again at every blink, which for a line
    // of 32,767 characters costs more than the fade of the timer's ticks.
    QApplication::setCursorFlashTime(0);

    velkor::sim::Backend backend;
    velkor::standin::World world = velkor::DesktopWorld();
    std::unique_ptr<velkor::standin::StandIn> client;
    const velkor::DWORD process = backend.Windows().StartProcess(
        [&] { client = std::make_unique<velkor::standin::StandIn>(world); });
    backend.Windows().SetLatency(process, kClientLatencySeconds);
    const velkor::ScopedEventPump pump(backend.Pump([] { QCoreApplication::processEvents(); }));
    const velkor::ClientTurns turns(backend.Windows());

    velkor::ChatRoomView room(world);
    room.show();
    velkor::FrmFaDeRWidget window;
    window.Start();
    const int result = app.exec();
    backend.Windows().RunAsProcess(process, [&] { client.reset(); });
    return result;
}
