// The chat area: the Welcome window and the chat room. The room's "AOL Child" holds, in this
// order, the transcript ("RICHCNTL"), the input box (a second "RICHCNTL"; Enter says its line),
// the people list ("_AOL_Listbox": its item data are the addresses of the people's records in the
// client's memory, its item texts are empty, as an owner-drawn list's are; a double click opens
// the selected member's window), two icons, the people count ("_AOL_Static"), and the font and
// size boxes.
#include <memory>

#include "platform/user32.h"
#include "platform/win_constants.h"
#include "standin/areas.h"
#include "standin/controls.h"
#include "standin/painting.h"
#include "standin/people_records.h"
#include "standin/standin.h"

namespace velkor::standin {
namespace {

constexpr char kLineBreak[] = "\r\n";
constexpr char kChatRoom[] = "chat room";  // by this name among the windows opened once

// Where the room sits in the MDI client, and its transcript, input box, people list and people
// count in the room.
constexpr RECT kRoomBounds{8, 8, 748, 508};
constexpr RECT kTranscriptBounds{8, 8, 548, 368};
constexpr RECT kInputBounds{8, 376, 548, 456};
constexpr RECT kPeopleBounds{556, 8, 724, 368};
constexpr RECT kPeopleCountBounds{556, 376, 724, 400};

// The people list: its items are records, not names (see above); a person sees the names.
class PeopleList : public ListBox {
public:
    using ListBox::ListBox;

    void Show(std::vector<std::string> names, std::vector<ListItem> items)
    {
        names_ = std::move(names);
        SetItems(std::move(items));
        Redraw();
    }

    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_PAINT)
            return ListBox::Handle(window, message, wParam, lParam);
        PaintLines(window, names_);
        return 0;
    }

private:
    std::vector<std::string> names_;
};

std::string PeopleCount(size_t count) { return std::to_string(count) + " people here"; }

class ChatRoomFrame : public Frame {
public:
    explicit ChatRoomFrame(StandIn& standIn)
        : Frame(standIn, DefaultHandling::MdiChild),
          records_(standIn.GetWorld().Misbehaviours().recordsPointAnywhere)
    {
    }

    void Build(HWND room)
    {
        StandIn& standIn = GetStandIn();
        transcript_ = standIn.Make("RICHCNTL", "", room, std::make_unique<TextBox>(standIn), 0,
                                   kTranscriptBounds);
        standIn.Make("RICHCNTL", "", room,
                     std::make_unique<TextBox>(standIn, "", [this](TextBox& input) { Say(input); }),
                     0, kInputBounds);
        people_ =
            standIn.Make("_AOL_Listbox", "", room,
                         std::make_unique<PeopleList>(standIn, std::vector<ListItem>{},
                                                      [this](int index) { OpenPerson(index); }),
                         0, kPeopleBounds);
        for (int icon = 0; icon < 2; ++icon)
            standIn.Make("_AOL_Icon", "", room, std::make_unique<Icon>(standIn, [] {}));
        count_ = standIn.Make("_AOL_Static", PeopleCount(0), room, std::make_unique<Label>(standIn),
                              0, kPeopleCountBounds);
        standIn.Make("Edit", "", standIn.Make("_AOL_Combobox", "", room));
        standIn.Make("_AOL_FontCombo", "", room);
    }

    void Show(HWND room, const Room& shown)
    {
        StandIn& standIn = GetStandIn();
        if (shown.name != shownName_) {
            shownName_ = shown.name;
            SetWindowTextA(room, shown.name.c_str());
            shownLines_ = 0;
            if (auto* transcript = standIn.StateOf<TextBox>(transcript_))
                transcript->SetText("");
        }
        if (auto* transcript = standIn.StateOf<TextBox>(transcript_)) {
            std::string text = transcript->Text();
            for (; shownLines_ < shown.lines.size(); ++shownLines_) {
                if (!text.empty())
                    text += kLineBreak;
                text += shown.lines[shownLines_].sender + ":\t" + shown.lines[shownLines_].text;
            }
            transcript->SetText(std::move(text));
        }
        if (shown.people != shownPeople_) {
            shownPeople_ = shown.people;
            std::vector<ListItem> items;
            for (const std::string& name : shownPeople_)
                items.push_back({"", records_.For(name)});
            if (auto* people = standIn.StateOf<PeopleList>(people_))
                people->Show(shownPeople_, std::move(items));
            SetWindowTextA(count_, PeopleCount(shownPeople_.size()).c_str());
        }
    }

private:
    void Say(TextBox& input)
    {
        if (GetStandIn().GetWorld().Say(input.Text())) {
            input.SetText("");
            GetStandIn().Refresh();
        }
    }

    void OpenPerson(int index)
    {
        if (index >= 0 && static_cast<size_t>(index) < shownPeople_.size())
            GetStandIn().Answer(
                [&standIn = GetStandIn(), name = shownPeople_[static_cast<size_t>(index)]] {
                    OpenMemberWindow(standIn, name);
                });
    }

    PeopleRecords records_;
    HWND transcript_ = nullptr;
    HWND people_ = nullptr;
    HWND count_ = nullptr;
    std::string shownName_;
    size_t shownLines_ = 0;
    std::vector<std::string> shownPeople_;
};

}  // namespace

void OpenWelcomeWindow(StandIn& standIn)
{
    const HWND welcome = standIn.OpenMdiChild("Welcome, " + standIn.GetWorld().ScreenName() + "!");
    standIn.Make("_AOL_Icon", "", welcome, std::make_unique<Icon>(standIn, [] {}));
    standIn.Make("_AOL_Static", "You have mail", welcome);
}

void ShowChatRoom(StandIn& standIn)
{
    const Room* room = standIn.GetWorld().CurrentRoom();
    if (!room)
        return;
    HWND window = standIn.OpenedOnce(kChatRoom);
    if (!window) {
        auto frame = std::make_unique<ChatRoomFrame>(standIn);
        ChatRoomFrame& state = *frame;
        window = standIn.OpenMdiChild(room->name, std::move(frame), kRoomBounds);
        if (!window)
            return;
        standIn.NoteOpenedOnce(kChatRoom, window);
        state.Build(window);
    }
    if (auto* frame = standIn.StateOf<ChatRoomFrame>(window))
        frame->Show(window, *room);
}

}  // namespace velkor::standin
