// velkor-standin.exe: the stand-in chat client as a Windows program of its own, on one of the
// scenario worlds (velkor-standin --world NAME), answering questions about its world through its
// world link (see world_link.h) until it is asked to quit.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "standin/standin.h"
#include "tests/cross/world_link.h"
#include "tests/scenarios/scenario_worlds.h"
#include "win32/backend.h"
#include "win32/edge.h"

namespace velkor::test {
namespace {

standin::StandIn* standInOfLink = nullptr;

::HWND HandleFrom(const std::string& number)
{
    return reinterpret_cast<::HWND>(static_cast<std::uintptr_t>(std::stoull(number)));
}

std::string ControlText(::HWND control)
{
    // One character more than the length, because WM_GETTEXT counts the closing null in the room
    // it is given. For "Send" the buffer holds 5, the call returns 4, and the resize drops the
    // null.
    std::string text(static_cast<size_t>(::SendMessageA(control, WM_GETTEXTLENGTH, 0, 0)) + 1,
                     '\0');
    text.resize(static_cast<size_t>(
        ::SendMessageA(control, WM_GETTEXT, text.size(), reinterpret_cast<::LPARAM>(text.data()))));
    return text;
}

std::vector<std::string> Answer(standin::StandIn& standIn, const std::vector<std::string>& question)
{
    standin::World& world = standIn.GetWorld();
    const std::string verb = question.empty() ? "" : question[0];
    // A missing argument reads as an empty string, so that a short question does not index past
    // its end.
    const auto argument = [&](size_t i) {
        return i < question.size() ? question[i] : std::string();
    };
    if (verb == "lines-said-by")
        return world.LinesSaidBy(argument(1));
    if (verb == "icons-pressed")
        return world.IconsPressed();
    if (verb == "open-windows")
        return world.OpenWindows();
    if (verb == "commands-run") {
        std::vector<std::string> ids;
        for (unsigned id : world.CommandsRun())
            ids.push_back(std::to_string(id));
        return ids;
    }
    if (verb == "chat-lines") {
        std::vector<std::string> lines;
        // Outside a room the answer is empty, the same as for a room where nobody has spoken.
        if (const standin::Room* room = world.CurrentRoom())
            for (const standin::ChatLine& line : room->lines)
                lines.push_back(line.sender + ":\t" + line.text);
        return lines;
    }
    if (verb == "text-of")
        return {ControlText(HandleFrom(argument(1)))};
    if (verb == "is-checked")
        return {::SendMessageA(HandleFrom(argument(1)), BM_GETCHECK, 0, 0) == BST_CHECKED ? "1"
                                                                                          : "0"};
    if (verb == "member-says") {
        world.MemberSays(argument(1), argument(2));
        standIn.Refresh();
        return {};
    }
    // Falls through to the empty answer, so the asker still gets its reply before Run's loop ends.
    // An unknown verb or an empty question ends the same way.
    if (verb == "quit")
        win32::QuitMessageLoop(0);
    return {};
}

::LRESULT CALLBACK LinkProcedure(::HWND window, ::UINT message, ::WPARAM wParam, ::LPARAM lParam)
{
    if (message != WM_COPYDATA || !standInOfLink)
        return ::DefWindowProcA(window, message, wParam, lParam);
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    // Copied by its length, since cbData says where the data ends; the sender's block may be read
    // just while this message is handled.
    const std::string question(static_cast<const char*>(data->lpData), data->cbData);
    std::string answer = JoinFields(
        Answer(*standInOfLink, SplitFields(question, kQuestionSeparator)), kAnswerSeparator);
    // The reply goes to the window named in wParam before this message returns, so the asker has
    // its answer once its own SendMessage is back.
    COPYDATASTRUCT reply{0, static_cast<::DWORD>(answer.size()), answer.data()};
    ::SendMessageA(reinterpret_cast<::HWND>(wParam), WM_COPYDATA,
                   reinterpret_cast<::WPARAM>(window), reinterpret_cast<::LPARAM>(&reply));
    return TRUE;
}

::HWND OpenWorldLink()
{
    ::WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = LinkProcedure;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kWorldLinkClass;
    ::RegisterClassA(&windowClass);
    // A message-only window is not drawn and is not found among the top-level ones. A failed
    // registration shows here as a null handle, which Run reports.
    return ::CreateWindowExA(0, kWorldLinkClass, "", 0, 0, 0, 0, 0, win32::MessageOnlyParent(),
                             nullptr, windowClass.hInstance, nullptr);
}

int Run(int argc, char** argv)
{
    const std::string_view worldName =
        argc == 3 && std::string_view(argv[1]) == "--world" ? argv[2] : "";
    std::optional<standin::World> world = ScenarioWorld(worldName);
    if (!world) {
        std::fprintf(stderr, "usage: velkor-standin --world NAME (a world of the scenarios)\n");
        return 2;
    }
    standin::StandIn standIn(*world);
    standInOfLink = &standIn;
    if (!OpenWorldLink()) {
        std::fprintf(stderr, "velkor-standin: the world link did not open\n");
        return 1;
    }
    const int code = win32::RunMessageLoop();
    // The link window is still there while standIn is destroyed on return, so later questions must
    // no longer reach it.
    standInOfLink = nullptr;
    return code;
}

}  // namespace
}  // namespace velkor::test

int main(int argc, char** argv) { return velkor::test::Run(argc, argv); }
