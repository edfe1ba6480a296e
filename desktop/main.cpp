// The desktop program: the fader window on the simulated chat client, signed on with one chat
// room open, and a second window that shows that room.
#include <cstdio>

#include <QApplication>

#include "base/do_events.h"
#include "desktop/chat_room_view.h"
#include "desktop/display_check.h"
#include "desktop/frm_fader.h"
#include "sim/aol_client.h"
#include "sim/backend.h"

int main(int argc, char* argv[])
{
    if (!velkor::DisplayAvailable()) {
        std::fputs(velkor::NoDisplayMessage(argv[0]).c_str(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);  // the fader window ends the program when it unloads

    velkor::sim::Backend backend;
    velkor::sim::AolClient client(backend.Windows(), velkor::sim::SignedOnClient("Newcomer"));
    const velkor::ScopedEventPump pump(backend.Pump([] { QCoreApplication::processEvents(); }));

    velkor::ChatRoomView room(client);
    room.show();
    velkor::FrmFaDeR window;
    window.show();
    return app.exec();
}
