// The pieces a World is made of: members, rooms, mail, menus, instant messages, and the
// client's deliberate misbehaviour. Plain data; texts are bytes of the ANSI code page.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velkor::standin {

// A room holds at most this many people unless its description says otherwise.
constexpr int kRoomCapacity = 23;
constexpr int kMailPreferenceBoxes = 6;
constexpr char kNoSuchMember[] = "Not a known member";

enum class MemberIs { Online, Offline, RefusingIms };

struct Member {
    std::string screenName;
    bool online = true;
    bool acceptsIms = true;
    std::optional<std::string> profile;
};

struct ChatLine {
    std::string sender;
    std::string text;

    bool operator==(const ChatLine&) const = default;
};

struct Room {
    std::string name;
    int capacity = kRoomCapacity;
    std::vector<std::string> people;  // in people-list order
    std::vector<ChatLine> lines;

    bool Full() const { return static_cast<int>(people.size()) >= capacity; }
};

// The mailbox's three pages and the saved-mail window.
enum class MailList { Page1, Page2, Page3, Saved };
constexpr int kMailLists = 4;

struct Mail {
    std::string date;
    std::string sender;
    std::string subject;
    std::string body;

    bool operator==(const Mail&) const = default;
};

struct SentMail {
    std::string recipients;
    std::string subject;
    std::string body;

    bool operator==(const SentMail&) const = default;
};

struct Refusal {
    std::string screenName;
    std::string reason;

    bool operator==(const Refusal&) const = default;
};

struct InstantMessage {
    std::string to;
    std::string text;

    bool operator==(const InstantMessage&) const = default;
};

struct ImConversation {
    std::string with;
    std::vector<ChatLine> lines;
};

// The client windows a command can open.
enum class Opens {
    Nothing,
    WriteMail,
    Mailbox,
    SavedMail,
    Preferences,
    ProfileRequest,
    ParentalControls,
};

// A menu-bar item or a popup-menu entry: its text, its command identifier, what it opens.
struct Command {
    std::string text;
    unsigned id = 0;
    Opens opens = Opens::Nothing;
};

// An entry of a menu: a command, or a submenu (its text in command) when submenu is not empty.
struct PopupEntry {
    Command command;
    std::vector<PopupEntry> submenu;
};

// A menu of the menu bar.
struct Menu {
    std::string text;
    std::vector<PopupEntry> items;
};

// A toolbar icon's popup menu the client opened, and where the mouse pointer was meanwhile.
struct PopupOpened {
    int icon = 0;
    int pointerX = 0;
    int pointerY = 0;

    bool operator==(const PopupOpened&) const = default;
};

enum class EnterResult { Entered, Full };

// What the client does with a keyword typed into its keyword box.
struct KeywordResult {
    enum Kind { EnteredRoom, RoomFull, SendInstantMessage, ParentalControls, Visited } kind;
    std::string name;  // the room, or the addressee of the instant message
};

enum class ImResult { Sent, NotOnline, SwitchedOn, SwitchedOff };

// A window of no particular area, made as described: a class, a caption, its children, and for
// list controls their item texts.
struct WindowShape {
    std::string className;
    std::string caption;
    std::vector<WindowShape> children;
    std::vector<std::string> items;
};

// A window of className holding one control (of no caption) of each of the classes.
WindowShape Holding(std::string className, std::string caption,
                    const std::vector<std::string>& classes);

// Ways the client fails on purpose, so that the program's waits can be shown to end.
struct Misbehaviour {
    bool neverAnswers = false;          // what the user does opens, sends and removes nothing
    double opensWindowsLate = 0;        // seconds before a window asked for opens
    bool boxStays = false;              // a message box comes back as soon as it is dismissed
    bool clickRemovesNothing = false;   // delete icons do nothing
    double removesMailLate = 0;         // seconds after a delete click its item goes
    bool firstClickFocuses = false;     // a check box's first click only takes the focus
    bool memberWindowsStay = false;     // a member window stays open when asked to close
    bool recordsPointAnywhere = false;  // people-list item data lead nowhere
    std::optional<double> closesWindowsAfter;  // seconds before each window it opens closes again
    bool refusesOpening = false;               // no other process may open the client's process
    double fillsBoxesLate = 0;  // seconds a message box shows a placeholder before its text
    bool buildsWindowsControlByControl = false;  // a window opened gets its controls one by one
    // The profile, preferences and parental-controls boxes are modal dialogs, opened at once by
    // the click that asks for them, which is answered only when the box closes.
    bool opensModalDialogs = false;
};

}  // namespace velkor::standin
