// The mail area. Write Mail (the toolbar's second icon): recipients, a second line and the subject
// ("_AOL_Edit" three times), the body ("RICHCNTL"), the "_AOL_Combobox" and "_AOL_FontCombo",
// fourteen icons (the fourteenth sends) and the "Send Now" static; refused recipients open "Error"
// (its "_AOL_View": two heading lines, then "name - reason" per recipient; one such window, which
// a later refusal brings to the front with its own report); closing an unsent mail asks first. A
// read-mail window: the body ("RICHCNTL") and icons, the seventh forwarding the mail in a
// composition window whose subject is "Fwd: " and the mail's and whose twelfth icon sends.
#include <memory>

#include "platform/user32.h"
#include "platform/win_constants.h"
#include "standin/areas.h"
#include "standin/controls.h"
#include "standin/standin.h"

namespace velkor::standin {
namespace {
constexpr char kError[] = "Error";  // its caption, and its name among the windows opened once

constexpr int kComposeIcons = 14;
constexpr int kWriteMailSendIcon = 14;
constexpr int kForwardSendIcon = 12;
constexpr int kReadMailIcons = 8;
constexpr int kForwardIcon = 7;
constexpr char kErrorHeading[] = "The following recipients could not be sent this mail:\r\n\r\n";
constexpr char kAskBeforeClosing[] = "Do you want to send this mail before closing it?";

// A composition window: its controls, whether it was sent, and asking before an unsent one closes.
class ComposeFrame : public Frame {
public:
    explicit ComposeFrame(StandIn& standIn)
        : Frame(standIn, DefaultHandling::MdiChild,
                [this](HWND window) { return MayClose(window); })
    {
    }

    void Build(HWND window, const std::string& subject, int sendIcon)
    {
        StandIn& standIn = GetStandIn();
        for (HWND* edit : {&to_, &copies_, &subject_})
            *edit = standIn.Make("_AOL_Edit", "", window, std::make_unique<TextBox>(standIn));
        standIn.StateOf<TextBox>(subject_)->SetText(subject);
        body_ = standIn.Make("RICHCNTL", "", window, std::make_unique<TextBox>(standIn));
        standIn.Make("_AOL_Combobox", "", window);
        standIn.Make("_AOL_FontCombo", "", window);
        for (int icon = 1; icon <= kComposeIcons; ++icon)
            standIn.Make(
                "_AOL_Icon", "", window,
                std::make_unique<Icon>(standIn, [&standIn, window, icon, sendIcon] {
                    if (icon == sendIcon)
                        standIn.Answer([&standIn, window] { Act(standIn, window, "&Yes"); });
                }));
        standIn.Make("_AOL_Static", "Send Now", window);
    }

    // Sends the mail of the composition window ("&Yes"), or closes it unsent ("&No"), if it is
    // still open.
    static void Act(StandIn& standIn, HWND window, const std::string& answer)
    {
        auto* frame = standIn.StateOf<ComposeFrame>(window);
        if (!frame)
            return;
        frame->asking_ = false;
        if (answer == "&No")
            DestroyWindow(window);
        else if (answer == "&Yes")
            frame->Send(window);
    }

private:
    std::string Text(HWND control)
    {
        const auto* box = GetStandIn().StateOf<TextBox>(control);
        return box ? box->Text() : std::string();
    }

    void Send(HWND window)
    {
        const std::vector<Refusal> refused =
            GetStandIn().GetWorld().SendMail(Text(to_), Text(subject_), Text(body_));
        if (refused.empty()) {
            sent_ = true;
            DestroyWindow(window);
            return;
        }
        ShowError(GetStandIn(), refused);
    }

    // The one "Error" window, opened or brought to the front, reporting the latest refusal.
    static void ShowError(StandIn& standIn, const std::vector<Refusal>& refused)
    {
        std::string report = kErrorHeading;
        for (size_t i = 0; i < refused.size(); ++i)
            report += (i ? "\r\n" : "") + refused[i].screenName + " - " + refused[i].reason;
        const HWND error = standIn.OpenedOnce(kError);
        if (error) {
            SendMessageA(standIn.MdiClient(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(error), 0);
            SendMessageA(FindWindowExA(error, nullptr, "_AOL_View", nullptr), WM_SETTEXT, 0,
                         reinterpret_cast<LPARAM>(report.c_str()));
            return;
        }
        const HWND opened = standIn.OpenMdiChild(kError);
        standIn.NoteOpenedOnce(kError, opened);
        standIn.Make("_AOL_View", report, opened, std::make_unique<TextBox>(standIn));
    }

    bool MayClose(HWND window)
    {
        if (sent_ || asking_)
            return sent_;
        asking_ = true;
        ShowMessageBox(GetStandIn(), kAskBeforeClosing, {"&Yes", "&No", "Cancel"},
                       [&standIn = GetStandIn(), window](const std::string& answer) {
                           Act(standIn, window, answer);
                       });
        return false;
    }

    HWND to_ = nullptr, copies_ = nullptr, subject_ = nullptr, body_ = nullptr;
    bool sent_ = false;
    bool asking_ = false;
};

void OpenComposition(StandIn& standIn, const std::string& caption, const std::string& subject,
                     int sendIcon)
{
    auto frame = std::make_unique<ComposeFrame>(standIn);
    ComposeFrame& state = *frame;
    state.Build(standIn.OpenMdiChild(caption, std::move(frame)), subject, sendIcon);
}

}  // namespace

void OpenReadMail(StandIn& standIn, const Mail& mail)
{
    const HWND window = standIn.OpenMdiChild(mail.subject);
    standIn.Make("RICHCNTL", mail.body, window, std::make_unique<TextBox>(standIn));
    for (int icon = 1; icon <= kReadMailIcons; ++icon)
        standIn.Make("_AOL_Icon", "", window,
                     std::make_unique<Icon>(standIn, [&standIn, icon, subject = mail.subject] {
                         if (icon == kForwardIcon)
                             standIn.Answer([&standIn, subject] {
                                 OpenComposition(standIn, "Fwd: " + subject, "Fwd: " + subject,
                                                 kForwardSendIcon);
                             });
                     }));
}

void OpenWriteMail(StandIn& standIn)
{
    OpenComposition(standIn, "Write Mail", "", kWriteMailSendIcon);
}

}  // namespace velkor::standin
