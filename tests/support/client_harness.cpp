#include "tests/support/client_harness.h"

#include "base/encoding.h"
#include "platform/user32.h"
#include "platform/wait.h"
#include "platform/win_constants.h"
#include "standin_program/worlds.h"

namespace velkor::test {

standin::World DefaultWorld() { return *standin::NamedWorld("town-square"); }

ClientHarness::ClientHarness(std::optional<standin::World> world,
                             std::function<void()> programEvents)
    : world_(std::move(world)),
      pump_(backend_.Pump(programEvents ? std::move(programEvents)
                                        : [this] { events_.RunPending(); }))
{
    if (world_ && world_->HoldsHiddenMenuWindow())
        Windows().HoldHiddenMenuWindow();
    if (world_)
        process_ = Windows().StartProcess(
            [this] { standIn_ = std::make_unique<standin::StandIn>(*world_); });
    // RefuseOpening takes the process id, so this has to follow StartProcess.
    if (world_ && world_->Misbehaviours().refusesOpening)
        Windows().RefuseOpening(process_);
}

// Does nothing without a client, so RunAtEveryLatency can also run a scenario on a harness that
// has no world.
void ClientHarness::SetLatency(double seconds)
{
    if (process_)
        Windows().SetLatency(process_, seconds);
}

namespace {

void DescribeTree(sim::WindowSystem& windows, HWND parent, int depth,
                  std::vector<std::string>& lines)
{
    for (HWND window : std::vector<HWND>(windows.Children(parent))) {
        // WM_GETTEXT needs room for the terminator but returns the length without it: for "abc"
        // the buffer is 4 long and is then cut back to 3.
        std::string text(static_cast<size_t>(windows.Send(window, WM_GETTEXTLENGTH, 0, 0)) + 1,
                         '\0');
        text.resize(static_cast<size_t>(
            windows.Send(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
        lines.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') +
                        windows.ClassName(window) + " \"" + windows.Caption(window) + "\"" +
                        (windows.IsVisible(window) ? "" : " hidden") + " text \"" + text +
                        "\" check " + std::to_string(windows.Send(window, BM_GETCHECK, 0, 0)));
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
    if (!process_)
        return;
    Windows().RunAsProcess(process_, [this] { standIn_.reset(); });
    Windows().EndProcess(process_);
}

void ClientHarness::FromOutside(const std::function<void(standin::World&)>& change)
{
    // Needs a running client, since world_ and standIn_ are both dereferenced. Refresh comes after
    // the change so that the windows show the new state.
    Windows().RunAsProcess(process_, [&] {
        change(*world_);
        standIn_->Refresh();
    });
}

std::string ClientHarness::TextOf(HWND control)
{
    std::string text;
    Windows().RunAsProcess(process_, [&] {
        text.resize(static_cast<size_t>(SendMessageA(control, WM_GETTEXTLENGTH, 0, 0)) + 1);
        text.resize(static_cast<size_t>(
            SendMessageA(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    });
    return text;
}

bool ClientHarness::IsChecked(HWND checkBox)
{
    bool checked = false;
    // Only BST_CHECKED counts; a box in the indeterminate state reads as not checked.
    Windows().RunAsProcess(
        process_, [&] { checked = SendMessageA(checkBox, BM_GETCHECK, 0, 0) == BST_CHECKED; });
    return checked;
}

std::vector<Text> ClientHarness::ChatLines() const
{
    std::vector<Text> lines;
    if (const standin::Room* room = world_ ? world_->CurrentRoom() : nullptr)
        for (const standin::ChatLine& line : room->lines)
            lines.push_back(AnsiToText(line.sender + ":\t" + line.text));
    return lines;
}

}  // namespace velkor::test
