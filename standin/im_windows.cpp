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
// A conversation by this and its member's name among the windows opened once.
constexpr char kConversation[] = "IM ";

std::string ConversationText(const ImConversation& conversation)
{
    std::string text;
    for (const ChatLine& line : conversation.lines)
        text += line.sender + ":\t " + line.text + "\r";
    return text;
}

// Sends what message holds to the member; false (and the client says why) when it cannot go.
bool SendFrom(StandIn& standIn, const std::string& to, HWND message)
{
    auto* box = standIn.StateOf<TextBox>(message);
    if (!box)
        return false;
    if (standIn.GetWorld().SendInstantMessage(to, box->Text()) == ImResult::NotOnline) {
        ShowMessageBox(standIn,
                       to + " is not currently signed on or is not accepting Instant Messages.");
        return false;
    }
    return true;
}

void TellWhetherOnline(StandIn& standIn, const std::string& to)
{
    ShowMessageBox(standIn, standIn.GetWorld().CanReceiveIms(to)
                                ? to + " is online and able to receive Instant Messages."
                                : to + " is not currently signed on.");
}

class ConversationFrame : public Frame {
public:
    explicit ConversationFrame(StandIn& standIn) : Frame(standIn, DefaultHandling::MdiChild) {}
    HWND text = nullptr;
};

void ShowConversation(StandIn& standIn, const ImConversation& conversation)
{
    HWND window = standIn.OpenedOnce(kConversation + conversation.with);
    if (!window) {
        auto frame = std::make_unique<ConversationFrame>(standIn);
        ConversationFrame& state = *frame;
        window = standIn.OpenMdiChild(kConversationCaption + conversation.with, std::move(frame));
        standIn.NoteOpenedOnce(kConversation + conversation.with, window);
        state.text = standIn.Make("RICHCNTL", "", window, std::make_unique<TextBox>(standIn));
        const HWND reply = standIn.Make("RICHCNTL", "", window, std::make_unique<TextBox>(standIn));
        for (int icon = 1; icon <= kConversationIcons; ++icon)
            standIn.Make(
                "_AOL_Icon", "", window,
                std::make_unique<Icon>(standIn, [&standIn, reply, with = conversation.with, icon] {
                    if (icon != kConversationIcons || !SendFrom(standIn, with, reply))
                        return;
                    standIn.StateOf<TextBox>(reply)->SetText("");
                    standIn.Refresh();
                }));
    }
    if (auto* frame = standIn.StateOf<ConversationFrame>(window))
        if (auto* text = standIn.StateOf<TextBox>(frame->text))
            text->SetText(ConversationText(conversation));
}

}  // namespace

void OpenSendInstantMessage(StandIn& standIn, const std::string& to)
{
    const HWND window = standIn.OpenMdiChild("Send Instant Message");
    standIn.Make("_AOL_Edit", to, window, std::make_unique<TextBox>(standIn));
    const HWND message = standIn.Make("RICHCNTL", "", window, std::make_unique<TextBox>(standIn));
    standIn.Make("_AOL_FontCombo", "", window);
    for (int icon = 1; icon <= kSendIcons; ++icon)
        standIn.Make("_AOL_Icon", "", window,
                     std::make_unique<Icon>(standIn, [&standIn, window, to, message, icon] {
                         if (icon == kSendIcon)
                             standIn.Answer([&standIn, window, to, message] {
                                 if (SendFrom(standIn, to, message))
                                     DestroyWindow(window);
                             });
                         else if (icon == kOnlineIcon)
                             standIn.Answer([&standIn, to] { TellWhetherOnline(standIn, to); });
                     }));
}

void ShowConversations(StandIn& standIn)
{
    World& world = standIn.GetWorld();
    for (const std::string& with : world.TakeUnshownConversations())
        if (const ImConversation* conversation = world.FindConversation(with))
            ShowConversation(standIn, *conversation);
    for (const ImConversation& conversation : world.Conversations())
        if (standIn.OpenedOnce(kConversation + conversation.with))
            ShowConversation(standIn, conversation);
}

}  // namespace velkor::standin
