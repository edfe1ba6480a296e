/*
 * Decides from environment variables, and for a local X display from its socket file, whether
 * windows can be shown, and words the message for when they cannot.
 */
#include "windows/display_check.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace velkor {
namespace {

std::string_view Variable(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable reads the same as an empty one.
    return value ? value : "";
}

// ":N" and ":N.S" are served through the socket of display N.
bool LocalXDisplayExists(std::string_view display)
{
    if (!display.starts_with(':'))
        return true;
    // For ":1.0" the dot is at 2, so one character, "1", is taken; without a dot the count is huge
    // and substr stops at the end.
    const std::string_view number = display.substr(1, display.find('.') - 1);
    return std::filesystem::exists("/tmp/.X11-unix/X" + std::string(number));
}

}  // namespace

bool DisplayAvailable()
{
    if (!Variable("QT_QPA_PLATFORM").empty() || !Variable("WAYLAND_DISPLAY").empty())
        return true;
    const std::string_view display = Variable("DISPLAY");
    return !display.empty() && LocalXDisplayExists(display);
}

std::string NoDisplayMessage(const std::string& program)
{
    return program + ": no display to show the windows on (DISPLAY is not set or not reachable);" +
           " run it under a virtual display: xvfb-run " + program + "\n";
}

}  // namespace velkor
