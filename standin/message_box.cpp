// The client's message box, built as a modeless dialog of the system's classes: "#32770"
// captioned "America Online" holding an icon ("Static"), its buttons ("Button", each with the
// answer's identifier), then the text ("Static"). A client that fills its boxes late shows a
// placeholder first.
#include <memory>

#include "platform/user32.h"
#include "platform/win_constants.h"
#include "standin/areas.h"
#include "standin/controls.h"
#include "standin/standin.h"

namespace velkor::standin {
namespace {

constexpr char kCaption[] = "America Online";
// What a box that is filled late shows first: fifteen characters.
constexpr char kPlaceholder[] = "Checking member";
constexpr int kFirstOtherButton = 100;

int ButtonId(const std::string& caption, int position)
{
    static const std::pair<const char*, int> kKnown[] = {
        {"OK", IDOK}, {"Cancel", IDCANCEL}, {"&Yes", IDYES}, {"&No", IDNO}};
    for (const auto& [text, id] : kKnown)
        if (caption == text)
            return id;
    return kFirstOtherButton + position;
}

class MessageBoxWindow : public ClientWindow {
public:
    MessageBoxWindow(StandIn& standIn, std::vector<std::string> buttons,
                     std::function<void(const std::string&)> onAnswer)
        : ClientWindow(standIn, DefaultHandling::Subclassed),
          buttons_(std::move(buttons)),
          onAnswer_(std::move(onAnswer))
    {
    }

    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DESTROY)
            GetStandIn().GetWorld().Record().NoteWindowClosed(kCaption);
        if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
            return Default(window, message, wParam, lParam);
        if (GetStandIn().GetWorld().Misbehaviours().boxStays)
            return 0;
        std::string answer;
        for (size_t i = 0; i < buttons_.size(); ++i)
            if (ButtonId(buttons_[i], static_cast<int>(i)) == LOWORD(wParam))
                answer = buttons_[i];
        const auto onAnswer = onAnswer_;  // the box and this state go with DestroyWindow
        DestroyWindow(window);
        if (onAnswer)
            onAnswer(answer);
        return 0;
    }

private:
    std::vector<std::string> buttons_;
    std::function<void(const std::string&)> onAnswer_;
};

}  // namespace

HWND ShowMessageBox(StandIn& standIn, const std::string& text,
                    const std::vector<std::string>& buttons,
                    std::function<void(const std::string& button)> onAnswer)
{
    const HWND box = standIn.Make("#32770", kCaption, nullptr);
    standIn.Make("Static", "", box, nullptr, SS_ICON);
    for (size_t i = 0; i < buttons.size(); ++i)
        standIn.Make("Button", buttons[i], box, nullptr, BS_PUSHBUTTON, {},
                     ButtonId(buttons[i], static_cast<int>(i)));
    const double late = standIn.GetWorld().Misbehaviours().fillsBoxesLate;
    const HWND label = standIn.Make("Static", late > 0 ? kPlaceholder : text, box);
    if (late > 0)
        standIn.Later(late, [label, text] {
            if (IsWindow(label))
                SetWindowTextA(label, text.c_str());
        });
    standIn.Subclass(box,
                     std::make_unique<MessageBoxWindow>(standIn, buttons, std::move(onAnswer)));
    standIn.GetWorld().Record().NoteWindowOpened(kCaption);
    return box;
}

}  // namespace velkor::standin
