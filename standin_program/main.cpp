// velkor-standin.exe: the stand-in chat client as a Windows program of its own, on one of its
// named worlds (velkor-standin --world NAME): a window a person can watch, and a world link
// (see world_link.h) that answers questions about its world until it is asked to quit.
#include <cstdio>
#include <string>
#include <string_view>

#include "standin/standin.h"
#include "standin_program/world_answers.h"
#include "standin_program/world_link.h"
#include "standin_program/worlds.h"
#include "win32/backend.h"
#include "win32/edge.h"

namespace velkor::standin {
namespace {

// The window procedure gets no StandIn from Windows, so it finds it here. Run sets this before the
// link window exists and clears it when the message loop ends, because the StandIn is a local of
// Run; while it is null, messages get the default handling.
StandIn* standInOfLink = nullptr;

std::vector<std::string> Answer(const std::vector<std::string>& question)
{
    // Handled here rather than in AnswerQuestion because it acts on the message loop and not on
    // the world. The asker still gets a reply, one of no bytes.
    if (!question.empty() && question[0] == "quit") {
        win32::QuitMessageLoop(0);
        return {};
    }
    return AnswerQuestion(*standInOfLink, question);
}

::LRESULT CALLBACK LinkProcedure(::HWND window, ::UINT message, ::WPARAM wParam, ::LPARAM lParam)
{
    if (message != WM_COPYDATA || !standInOfLink)
        return ::DefWindowProcA(window, message, wParam, lParam);
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    // The sender's bytes are valid only during this call, so they are copied. The length comes
    // from cbData, so the question needs no terminating null.
    const std::string question(static_cast<const char*>(data->lpData), data->cbData);
    std::string answer =
        JoinFields(Answer(SplitFields(question, kQuestionSeparator)), kAnswerSeparator);
    // The reply only points into answer. SendMessageA returns after the asker's window has handled
    // the message, so answer lives long enough; a posted message would outlive it.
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
    return ::CreateWindowExA(0, kWorldLinkClass, "", 0, 0, 0, 0, 0, win32::MessageOnlyParent(),
                             nullptr, windowClass.hInstance, nullptr);
}

void PrintUsage()
{
    std::string names;
    // Builds "a, b, c": the separator goes before each name but the first, which is recognised by
    // names still being empty.
    for (std::string_view name : WorldNames())
        names += (names.empty() ? "" : ", ") + std::string(name);
    std::fprintf(stderr, "usage: velkor-standin --world NAME\nworlds: %s\n", names.c_str());
}

int Run(int argc, char** argv)
{
    // Any command line but exactly "--world NAME" ends like an unknown name does: usage on stderr
    // and exit code 2.
    const std::string_view worldName =
        argc == 3 && std::string_view(argv[1]) == "--world" ? argv[2] : "";
    std::optional<World> world = NamedWorld(worldName);
    if (!world) {
        PrintUsage();
        return 2;
    }
    StandIn standIn(*world);
    standInOfLink = &standIn;
    // The link opens last, once the world and the pointer to it are ready, so the first question
    // can already be answered.
    if (!OpenWorldLink()) {
        std::fprintf(stderr, "velkor-standin: the world link did not open\n");
        return 1;
    }
    const int code = win32::RunMessageLoop();
    standInOfLink = nullptr;
    return code;
}

}  // namespace
}  // namespace velkor::standin

int main(int argc, char** argv) { return velkor::standin::Run(argc, argv); }
