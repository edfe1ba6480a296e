// The mail area. Write Mail (the toolbar's second icon): recipients, a second line and the subject
// ("_AOL_Edit" three times), the body ("RICHCNTL"), the "_AOL_Combobox" and "_AOL_FontCombo",
// fourteen icons (the fourteenth sends) and the "Send Now" static; refused recipients open "Error"
// (its "_AOL_View": two heading lines, then "name - reason" per recipient); closing an unsent mail
// asks first. The mailbox: a tab control with three tab pages, a tree per page whose items are
// "date<tab>sender<tab>subject"; Enter on a tree opens the selected mail; the mailbox's seventh
// icon deletes page 1's selected mail. "Incoming/Saved Mail": a tree, its fourth icon deletes.
// A read-mail window: the body ("RICHCNTL") and icons, the seventh forwarding the mail in a
// composition window whose subject is "Fwd: " and the mail's and whose twelfth icon sends.
#include <memory>

#include "platform/user32.h"
#include "standin/areas.h"
#include "standin/controls.h"
#include "standin/standin.h"

namespace velkor::standin {
namespace {

constexpr int kComposeIcons = 14;
constexpr int kWriteMailSendIcon = 14;
constexpr int kForwardSendIcon = 12;
constexpr int kReadMailIcons = 8;
constexpr int kForwardIcon = 7;
constexpr int kMailboxIcons = 8;
constexpr int kMailboxDeleteIcon = 7;
constexpr int kSavedMailIcons = 5;
constexpr int kSavedMailDeleteIcon = 4;
constexpr const char* kPageCaptions[] = {"New Mail", "Old Mail", "Sent Mail"};
constexpr char kErrorHeading[] = "The following recipients could not be sent this mail:\r\n\r\n";
constexpr char kAskBeforeClosing[] = "Do you want to send this mail before closing it?";

std::vector<ListItem> MailItems(const World& world, MailList list)
{
    std::vector<ListItem> items;
    for (const Mail& mail : world.MailIn(list))
        items.push_back({mail.date + "\t" + mail.sender + "\t" + mail.subject, 0});
    return items;
}

// A composition window: its controls, whether it was sent, and asking before an unsent one closes.
class ComposeFrame : public Frame {
public:
    explicit ComposeFrame(StandIn& app)
        : Frame(app, DefaultHandling::MdiChild, [this](HWND window) { return MayClose(window); })
    {
    }

    void Build(HWND window, const std::string& subject, int sendIcon)
    {
        StandIn& app = App();
        for (HWND* edit : {&to_, &copies_, &subject_})
            *edit = app.Make("_AOL_Edit", "", window, std::make_unique<TextBox>(app));
        app.StateOf<TextBox>(subject_)->SetText(subject);
        body_ = app.Make("RICHCNTL", "", window, std::make_unique<TextBox>(app));
        app.Make("_AOL_Combobox", "", window);
        app.Make("_AOL_FontCombo", "", window);
        for (int icon = 1; icon <= kComposeIcons; ++icon)
            app.Make("_AOL_Icon", "", window,
                     std::make_unique<Icon>(app, [&app, window, icon, sendIcon] {
                         if (icon == sendIcon)
                             app.Answer([&app, window] { Act(app, window, "&Yes"); });
                     }));
        app.Make("_AOL_Static", "Send Now", window);
    }

    // Sends the mail of the composition window ("&Yes"), or closes it unsent ("&No"), if it is
    // still open.
    static void Act(StandIn& app, HWND window, const std::string& answer)
    {
        auto* frame = app.StateOf<ComposeFrame>(window);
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
        const auto* box = App().StateOf<TextBox>(control);
        return box ? box->Text() : std::string();
    }

    void Send(HWND window)
    {
        const std::vector<Refusal> refused =
            App().GetWorld().SendMail(Text(to_), Text(subject_), Text(body_));
        if (refused.empty()) {
            sent_ = true;
            DestroyWindow(window);
            return;
        }
        std::string report = kErrorHeading;
        for (size_t i = 0; i < refused.size(); ++i)
            report += (i ? "\r\n" : "") + refused[i].screenName + " - " + refused[i].reason;
        const HWND error = App().OpenMdiChild("Error");
        App().Make("_AOL_View", report, error, std::make_unique<TextBox>(App()));
    }

    bool MayClose(HWND window)
    {
        if (sent_ || asking_)
            return sent_;
        asking_ = true;
        ShowMessageBox(
            App(), kAskBeforeClosing, {"&Yes", "&No", "Cancel"},
            [&app = App(), window](const std::string& answer) { Act(app, window, answer); });
        return false;
    }

    HWND to_ = nullptr, copies_ = nullptr, subject_ = nullptr, body_ = nullptr;
    bool sent_ = false;
    bool asking_ = false;
};

void OpenComposition(StandIn& app, const std::string& caption, const std::string& subject,
                     int sendIcon)
{
    auto frame = std::make_unique<ComposeFrame>(app);
    ComposeFrame& state = *frame;
    state.Build(app.OpenMdiChild(caption, std::move(frame)), subject, sendIcon);
}

void OpenReadMail(StandIn& app, const Mail& mail)
{
    const HWND window = app.OpenMdiChild(mail.subject);
    app.Make("RICHCNTL", mail.body, window, std::make_unique<TextBox>(app));
    for (int icon = 1; icon <= kReadMailIcons; ++icon)
        app.Make("_AOL_Icon", "", window,
                 std::make_unique<Icon>(app, [&app, icon, subject = mail.subject] {
                     if (icon == kForwardIcon)
                         app.Answer([&app, subject] {
                             OpenComposition(app, "Fwd: " + subject, "Fwd: " + subject,
                                             kForwardSendIcon);
                         });
                 }));
}

// A tree of a mail list: Enter opens the selected mail.
HWND MakeMailTree(StandIn& app, HWND parent, MailList list)
{
    return app.Make(
        "_AOL_Tree", "", parent,
        std::make_unique<ListBox>(app, MailItems(app.GetWorld(), list), [&app, list](int index) {
            const auto& mails = app.GetWorld().MailIn(list);
            if (index >= 0 && static_cast<size_t>(index) < mails.size())
                app.Answer(
                    [&app, mail = mails[static_cast<size_t>(index)]] { OpenReadMail(app, mail); });
        }));
}

// Icons of a mail window, of which one deletes the selected item of tree.
void MakeMailIcons(StandIn& app, HWND window, int count, int deleteIcon, HWND tree, MailList list)
{
    for (int icon = 1; icon <= count; ++icon)
        app.Make("_AOL_Icon", "", window,
                 std::make_unique<Icon>(app, [&app, icon, deleteIcon, tree, list] {
                     auto* items = app.StateOf<ListBox>(tree);
                     if (icon != deleteIcon || !items ||
                         app.GetWorld().Misbehaviours().clickRemovesNothing)
                         return;
                     if (items->Selection() >= 0 &&
                         app.GetWorld().DeleteMail(list, static_cast<size_t>(items->Selection())))
                         items->SetItems(MailItems(app.GetWorld(), list));
                 }));
}

}  // namespace

void OpenWriteMail(StandIn& app) { OpenComposition(app, "Write Mail", "", kWriteMailSendIcon); }

void OpenMailbox(StandIn& app)
{
    const HWND window = app.OpenMdiChild(app.GetWorld().ScreenName() + "'s Online Mailbox");
    const HWND tabs = app.Make("_AOL_TabControl", "", window);
    HWND firstTree = nullptr;
    for (int page = 0; page < 3; ++page) {
        const HWND tree = MakeMailTree(app, app.Make("_AOL_TabPage", kPageCaptions[page], tabs),
                                       static_cast<MailList>(page));
        firstTree = firstTree ? firstTree : tree;
    }
    MakeMailIcons(app, window, kMailboxIcons, kMailboxDeleteIcon, firstTree, MailList::Page1);
}

void OpenSavedMail(StandIn& app)
{
    const HWND window = app.OpenMdiChild("Incoming/Saved Mail");
    const HWND tree = MakeMailTree(app, window, MailList::Saved);
    MakeMailIcons(app, window, kSavedMailIcons, kSavedMailDeleteIcon, tree, MailList::Saved);
}

}  // namespace velkor::standin
