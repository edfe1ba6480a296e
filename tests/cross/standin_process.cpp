#include "tests/cross/standin_process.h"

#include <cstdlib>

#include "standin_program/world_link.h"
#include "win32/edge.h"

namespace velkor::test {
namespace {

using standin::kWorldLinkClass;
using win32::Ours;
using win32::Real;

constexpr char kAnswersClass[] = "Velkor World Answers";
constexpr ::DWORD kStartMilliseconds = 20000;
constexpr ::UINT kAnswerMilliseconds = 10000;
constexpr ::DWORD kEndMilliseconds = 10000;

// The installed stand-in in the folder VELKOR_PROGRAM_FOLDER names, else the one beside this
// program.
std::string ProgramPath()
{
    if (const char* installed = std::getenv("VELKOR_PROGRAM_FOLDER"))
        return std::string(installed) + "\\velkor-standin.exe";
    char path[MAX_PATH] = {};
    const ::DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    // Keeps the last separator, so the program's name can be appended directly.
    folder.resize(folder.find_last_of("\\/") + 1);
    return folder + "velkor-standin.exe";
}

// The window that receives the answers: it copies each into the string at GWLP_USERDATA.
::LRESULT CALLBACK AnswersProcedure(::HWND window, ::UINT message, ::WPARAM wParam, ::LPARAM lParam)
{
    if (message != WM_COPYDATA)
        return ::DefWindowProcA(window, message, wParam, lParam);
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    auto* answer = reinterpret_cast<std::string*>(win32::WindowLong(window, GWLP_USERDATA));
    // The sender's data is valid just while this message is handled, so it is copied, by its byte
    // count and not up to a zero byte.
    answer->assign(static_cast<const char*>(data->lpData), data->cbData);
    return TRUE;
}

::HWND OpenAnswers(std::string* answer)
{
    ::WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = AnswersProcedure;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kAnswersClass;
    ::RegisterClassA(&windowClass);  // once per process; later calls find it registered
    const ::HWND window =
        ::CreateWindowExA(0, kAnswersClass, "", 0, 0, 0, 0, 0, win32::MessageOnlyParent(), nullptr,
                          windowClass.hInstance, nullptr);
    win32::SetWindowLong(window, GWLP_USERDATA, reinterpret_cast<::LONG_PTR>(answer));
    return window;
}

}  // namespace

void EndEarlierPrograms(const char* className, bool messageOnly)
{
    const ::HWND parent = messageOnly ? win32::MessageOnlyParent() : nullptr;
    while (const ::HWND window = ::FindWindowExA(parent, nullptr, className, nullptr)) {
        ::DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        const ::HANDLE process = ::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, owner);
        // Giving up here ends the loop: the window would still be there, and the next search would
        // find it again.
        if (!process)
            return;
        ::TerminateProcess(process, 1);
        ::WaitForSingleObject(process, kEndMilliseconds);
        ::CloseHandle(process);
    }
}

StandInProcess::StandInProcess(const std::string& world)
{
    EndEarlierPrograms(kWorldLinkClass, true);
    std::string commandLine = "\"" + ProgramPath() + "\" --world " + world;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &started))
        return;
    ::CloseHandle(started.hThread);
    process_ = Ours(started.hProcess);
    processId_ = started.dwProcessId;
    answers_ = Ours(OpenAnswers(&answer_));
    const ::DWORD start = ::GetTickCount();
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    while (::GetTickCount() - start < kStartMilliseconds) {
        const ::HWND link =
            ::FindWindowExA(win32::MessageOnlyParent(), nullptr, kWorldLinkClass, nullptr);
        ::DWORD owner = 0;
        // Another process may have a window of the same class, so the owner's id has to match.
        if (link && ::GetWindowThreadProcessId(link, &owner) && owner == processId_) {
            link_ = Ours(link);
            return;
        }
        // The 10 ms wait is also the pause between searches.
        if (::WaitForSingleObject(started.hProcess, 10) != WAIT_TIMEOUT)
            return;  // it ended before its link opened
    }
}

StandInProcess::~StandInProcess()
{
    // Asking comes first, while the answers window can still take a reply; a process that has not
    // ended after 10 seconds is terminated.
    if (link_)
        Ask({"quit"});
    if (process_) {
        if (::WaitForSingleObject(Real(process_), kEndMilliseconds) != WAIT_OBJECT_0)
            ::TerminateProcess(Real(process_), 1);
        ::CloseHandle(Real(process_));
    }
    // The window holds the address of answer_, so it has to go before that string does.
    if (answers_)
        ::DestroyWindow(Real(answers_));
}

std::vector<std::string> StandInProcess::Ask(const std::vector<std::string>& question)
{
    if (!link_)
        return {};
    std::string text = standin::JoinFields(question, standin::kQuestionSeparator);
    COPYDATASTRUCT data{0, static_cast<::DWORD>(text.size()), text.data()};
    // Cleared so that an earlier answer cannot be taken for this one. The reply has to arrive
    // before the send returns, as answer_ is read straight after; a timeout or failed send gives
    // an empty list.
    answer_.clear();
    ::DWORD_PTR result = 0;
    if (!::SendMessageTimeoutA(Real(link_), WM_COPYDATA, reinterpret_cast<::WPARAM>(Real(answers_)),
                               reinterpret_cast<::LPARAM>(&data), SMTO_ABORTIFHUNG,
                               kAnswerMilliseconds, &result))
        return {};
    return standin::SplitFields(answer_, standin::kAnswerSeparator);
}

}  // namespace velkor::test
