/*
 * Checks when the desktop program may count on a display and what it says without one. The first
 * test sets the platform and display variables case by case, through objects that put the old
 * values back, and asks DisplayAvailable in this process; the second runs the real program in a
 * child process with those variables removed.
 */
#include "desktop/display_check.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <sys/wait.h>

#include <gtest/gtest.h>

namespace velkor {
namespace {

// Sets or unsets an environment variable for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name)
    {
        // Copied before the change, as getenv's pointer may not outlive setenv. An unset variable
        // leaves old_ empty, and the destructor then unsets it again.
        if (const char* old = std::getenv(name))
            old_ = old;
        Set(value);
    }
    ~ScopedVariable() { Set(old_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value)
    {
        if (value)
            setenv(name_, value->c_str(), 1);
        else
            unsetenv(name_);
    }

    const char* name_;
    std::optional<std::string> old_;
};

TEST(DisplayCheck, ThePlatformNeedsItsDisplay)
{
    // In a list such as wayland;xcb one platform with a display is enough. A display on another
    // host counts as available, while a local one such as :987 needs its socket.
    const struct {
        std::optional<std::string> platform, wayland, display;
        bool available;
    } cases[] = {
        {{}, {}, {}, false},
        {{}, {}, "", false},
        {"offscreen", {}, {}, true},
        {{}, "wayland-0", {}, true},
        {{}, {}, ":987", false},  // no server has that socket
        {{}, {}, ":987.0", false},
        {{}, {}, "otherhost:0", true},
        {"xcb", {}, {}, false},
        {"xcb", {}, ":987", false},
        {"xcb", {}, "otherhost:0", true},
        {"wayland", {}, ":987", false},
        {"wayland", "wayland-0", {}, true},
        {"wayland;xcb", {}, "otherhost:0", true},
        {"wayland;offscreen", {}, {}, true},
    };
    for (const auto& c : cases) {
        ScopedVariable platform("QT_QPA_PLATFORM", c.platform);
        ScopedVariable wayland("WAYLAND_DISPLAY", c.wayland);
        ScopedVariable display("DISPLAY", c.display);
        EXPECT_EQ(DisplayAvailable(), c.available)
            << c.platform.value_or("-") << " " << c.wayland.value_or("-") << " "
            << c.display.value_or("-");
    }
}

TEST(DisplayCheck, TheProgramWithoutADisplaySaysSoInOneLineAndHowToRunIt)
{
    // popen reads standard output alone, so the error stream is joined to it; env removes the
    // variables for the child and leaves this process as it was.
    const std::string command =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ") + VELKOR_PROGRAM +
        " 2>&1";
    FILE* program = popen(command.c_str(), "r");
    ASSERT_NE(program, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, program))
        output += buffer;
    const int status = pclose(program);
    // pclose gives a wait status, whose exit code has meaning just when the program ended by
    // itself.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(output, NoDisplayMessage(VELKOR_PROGRAM));
    EXPECT_EQ(output.find('\n'), output.size() - 1);
    EXPECT_NE(output.find(std::string("xvfb-run ") + VELKOR_PROGRAM), std::string::npos);
}

}  // namespace
}  // namespace velkor
