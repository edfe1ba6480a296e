// velkor.exe: the fader window for Windows, driving the chat client that runs beside it. The
// window announces the program in the chat room before it shows, and again when it is closed.
#include "win32_fader/frm_fader_window.h"

#include <commctrl.h>

#include "win32/backend.h"

int WINAPI WinMain(::HINSTANCE instance, ::HINSTANCE, ::LPSTR, int)
{
    const ::INITCOMMONCONTROLSEX controls{sizeof(::INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    // DoEvents, and with it every pause and wait, runs this thread's message loop.
    const velkor::win32::Backend backend;
    velkor::FrmFaDeRWindow window(instance);
    window.Start();
    return velkor::win32::RunMessageLoop();
}
