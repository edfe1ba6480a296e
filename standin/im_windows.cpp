// The instant-message area. "Send Instant Message" (opened by the IM link): the addressee
// ("_AOL_Edit"), the message ("RICHCNTL"), the font box of its formatting bar ("_AOL_FontCombo"),
// eleven icons: the ninth sends (the window closes, or the client's message box says the member
// cannot receive it), the tenth asks whether the member is online. The IM command screen names
// ("$IM_ON", "$IM_OFF", alone or with ", " and a name) switch the world's IM setting instead. A
// conversation window per member, captioned ">Instant Message From: " and the name: the
// conversation ("RICHCNTL", one line per message: sender, ":", a tab, a blank, the text, a carriage
// return), the reply box (a second "RICHCNTL"), nine icons: the ninth sends the reply, or shows
// the message box when the member cannot receive it.
#include <memory>

#include "platform/user32.h"
#include "standin/areas.h"
#include "standin/controls.h"
#include "standin/standin.h"

namespace velkor::standin {
namespace {

constexpr int kSendIcons = 11;
constexpr int kSendIcon = 9;
constexpr int kOnlineIcon = 10;
constexpr int kConversationIcons = 9;
constexpr char kConversationCaption[] = ">Instant Message From: ";

std::string ConversationText(const ImConversation& conversation)
{
    std::string text;
    for (const ChatLine& line : conversation.lines)
        text += line.sender + ":\t " + line.text + "\r";
    return text;
}

// Sends what message holds to the member; false (and the client says why) when it cannot go.
bool SendFrom(StandIn& app, const std::string& to, HWND message)
{
    auto* box = app.StateOf<TextBox>(message);
    if (!box)
        return false;
    if (app.GetWorld().SendInstantMessage(to, box->Text()) == ImResult::NotOnline) {
        ShowMessageBox(app,
                       to + " is not currently signed on or is not accepting Instant Messages.");
        return false;
    }
    return true;
}

void TellWhetherOnline(StandIn& app, const std::string& to)
{
    ShowMessageBox(app, app.GetWorld().CanReceiveIms(to)
                            ? to + " is online and able to receive Instant Messages."
                            : to + " is not currently signed on.");
}

class ConversationFrame : public Frame {
public:
    explicit ConversationFrame(StandIn& app) : Frame(app, DefaultHandling::MdiChild) {}
    HWND text = nullptr;
};

void ShowConversation(StandIn& app, const ImConversation& conversation)
{
    HWND& window = app.openOnce["IM " + conversation.with];
    if (!window) {
        auto frame = std::make_unique<ConversationFrame>(app);
        ConversationFrame& state = *frame;
        window = app.OpenMdiChild(kConversationCaption + conversation.with, std::move(frame));
        state.text = app.Make("RICHCNTL", "", window, std::make_unique<TextBox>(app));
        const HWND reply = app.Make("RICHCNTL", "", window, std::make_unique<TextBox>(app));
        for (int icon = 1; icon <= kConversationIcons; ++icon)
            app.Make("_AOL_Icon", "", window,
                     std::make_unique<Icon>(app, [&app, reply, with = conversation.with, icon] {
                         if (icon != kConversationIcons || !SendFrom(app, with, reply))
                             return;
                         app.StateOf<TextBox>(reply)->SetText("");
                         app.Refresh();
                     }));
    }
    if (auto* frame = app.StateOf<ConversationFrame>(window))
        if (auto* text = app.StateOf<TextBox>(frame->text))
            text->SetText(ConversationText(conversation));
}

}  // namespace

void OpenSendInstantMessage(StandIn& app, const std::string& to)
{
    const HWND window = app.OpenMdiChild("Send Instant Message");
    app.Make("_AOL_Edit", to, window, std::make_unique<TextBox>(app));
    const HWND message = app.Make("RICHCNTL", "", window, std::make_unique<TextBox>(app));
    app.Make("_AOL_FontCombo", "", window);
    for (int icon = 1; icon <= kSendIcons; ++icon)
        app.Make("_AOL_Icon", "", window,
                 std::make_unique<Icon>(app, [&app, window, to, message, icon] {
                     if (icon == kSendIcon)
                         app.Answer([&app, window, to, message] {
                             if (SendFrom(app, to, message))
                                 DestroyWindow(window);
                         });
                     else if (icon == kOnlineIcon)
                         app.Answer([&app, to] { TellWhetherOnline(app, to); });
                 }));
}

void ShowConversations(StandIn& app)
{
    World& world = app.GetWorld();
    for (const std::string& with : world.TakeUnshownConversations())
        if (const ImConversation* conversation = world.FindConversation(with))
            ShowConversation(app, *conversation);
    for (const ImConversation& conversation : world.Conversations())
        if (app.openOnce.count("IM " + conversation.with))
            ShowConversation(app, conversation);
}

}  // namespace velkor::standin
