#include "desktop/display_check.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace velkor {
namespace {

std::string_view Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool WaylandDisplayExists() { return !Variable("WAYLAND_DISPLAY").empty(); }

// ":N" and ":N.S" are served through the socket of display N.
bool XDisplayExists()
{
    const std::string_view display = Variable("DISPLAY");
    if (display.empty())
        return false;
    if (!display.starts_with(':'))
        return true;  // a display on another host is taken on trust
    const std::string_view number = display.substr(1, display.find('.') - 1);
    return std::filesystem::exists("/tmp/.X11-unix/X" + std::string(number));
}

// Offscreen, vnc and Qt's other platforms need no display.
bool PlatformAvailable(std::string_view name)
{
    if (name.starts_with("xcb"))
        return XDisplayExists();
    if (name.starts_with("wayland"))
        return WaylandDisplayExists();
    return !name.empty();
}

}  // namespace

bool DisplayAvailable()
{
    const std::string_view platforms = Variable("QT_QPA_PLATFORM");
    if (platforms.empty())
        return WaylandDisplayExists() || XDisplayExists();
    // Qt tries the platforms of a list separated by ";" in turn.
    for (size_t start = 0; start <= platforms.size();) {
        const size_t end = std::min(platforms.find(';', start), platforms.size());
        if (PlatformAvailable(platforms.substr(start, end - start)))
            return true;
        start = end + 1;
    }
    return false;
}

std::string NoDisplayMessage(const std::string& program)
{
    return program + ": no display to show the windows on (DISPLAY is not set or not reachable);" +
           " run it under a virtual display: xvfb-run " + program + "\n";
}

}  // namespace velkor
