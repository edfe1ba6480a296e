#include "tests/support/client_harness.h"

#include "platform/wait.h"
#include "platform/win_constants.h"

namespace velkor::testing {

ClientHarness::ClientHarness(sim::ClientLayout layout, std::function<void()> programEvents)
    : previousWaitLimit_(WaitLimit())
{
    client_.emplace(backend_.Windows(), std::move(layout));
    if (!programEvents)
        programEvents = [this] { events_.RunPending(); };
    backend_.InstallEventPump(std::move(programEvents));
    SetWaitLimit(kTestWaitLimitSeconds);
}

void ClientHarness::SetLatency(double seconds) { Windows().SetLatency(client_->Process(), seconds); }

namespace {

void DescribeTree(sim::WindowSystem& windows, HWND parent, int depth, std::vector<std::string>& lines)
{
    for (HWND window : std::vector<HWND>(windows.Children(parent))) {
        std::string text(static_cast<size_t>(windows.Send(window, WM_GETTEXTLENGTH, 0, 0)) + 1, '\0');
        text.resize(static_cast<size_t>(
            windows.Send(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
        lines.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') + windows.ClassName(window) +
                        " \"" + windows.Caption(window) + "\"" + (windows.IsVisible(window) ? "" : " hidden") +
                        " text \"" + text + "\" check " + std::to_string(windows.Send(window, BM_GETCHECK, 0, 0)));
        DescribeTree(windows, window, depth + 1, lines);
    }
}

}  // namespace

std::vector<std::string> ClientHarness::WindowTree()
{
    std::vector<std::string> lines;
    DescribeTree(Windows(), nullptr, 0, lines);
    return lines;
}

ClientHarness::~ClientHarness()
{
    SetWaitLimit(previousWaitLimit_);
    client_.reset();
}

}  // namespace velkor::testing
