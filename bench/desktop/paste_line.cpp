// velkor-paste-line.exe LENGTH: pastes a line of LENGTH characters (words repeated and cut) into
// Text1 of the running velkor.exe, with WM_SETTEXT as a paste from the clipboard sets it, once the
// fader window is up (within 30 s); says how long a line Text1 then holds. wine_idle_cpu.sh runs
// it.
#include <cstdio>
#include <cstdlib>
#include <string>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "win32_fader/control_ids.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: velkor-paste-line LENGTH\n");
        return 2;
    }
    const size_t length = std::strtoul(argv[1], nullptr, 10);
    ::HWND window = nullptr;
    for (int wait = 0; wait < 300 && !(window && ::IsWindowVisible(window)); ++wait) {
        ::Sleep(100);
        window = ::FindWindowA(velkor::kFaderClass, "Velkor");
    }
    if (!window || !::IsWindowVisible(window)) {
        std::fprintf(stderr, "velkor-paste-line: the fader window did not show\n");
        return 1;
    }
    const std::string sentence = "The quick brown fox jumps over the lazy dog. ";
    std::string line;
    while (line.size() < length)
        line += sentence;
    line.resize(length);
    const ::HWND Text1 = ::GetDlgItem(window, velkor::kText1Id);
    ::SendMessageA(Text1, WM_SETTEXT, 0, reinterpret_cast<::LPARAM>(line.c_str()));
    std::printf("Text1 holds a line of %d characters\n",
                static_cast<int>(::SendMessageA(Text1, WM_GETTEXTLENGTH, 0, 0)));
    return 0;
}
