/*
 * Plays a chat client inside the simulated window system: a layout of window descriptions becomes
 * the windows of one simulated process, and messages to them change state or run the layout's
 * reactions. Open creates a window first and then stores its state in controls_, keyed by handle.
 * The class name picks a Kind, and the Kind picks the window procedure. The procedures look the
 * state up for each message and pass what they don't handle to PlainProc, which drops the entry on
 * WM_DESTROY. Reactions are outside code that may close windows, so state pointers must not be
 * used after one has run.
 */
#include "sim/aol_client.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "base/encoding.h"
#include "platform/win_constants.h"

namespace velkor::sim {
namespace {

// A people-list record as the client keeps it: the entry (its item data points here) holds the
// address of the name block at kNameBlockAt; the name block holds the screen name at kNameAt, in at
// most kNameBytes bytes, ended by a NUL when shorter.
constexpr std::uint32_t kEntrySize = 28;
constexpr std::uint32_t kNameBlockAt = 24;
constexpr std::uint32_t kNameBlockSize = 32;
constexpr std::uint32_t kNameAt = 6;
constexpr std::uint32_t kNameBytes = 16;

constexpr char kTranscriptBreak[] = "\r\n";

// The classes every chat room holds; the first "RICHCNTL" is its transcript.
constexpr const char* kChatRoomClasses[] = {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"};

}  // namespace

AolClient::AolClient(WindowSystem& windows, ClientLayout layout)
    : windows_(windows), layout_(std::move(layout)), process_(windows.CreateProcess())
{
    // The newest top-level window comes first in the walk, so opening in reverse leaves the first
    // described window in front. The menu bar comes afterwards because it needs the main window to
    // exist.
    for (const WindowSpec& description : layout_.windows | std::views::reverse)
        Open(description, nullptr);
    if (!layout_.menuBar.empty())
        windows_.SetMenu(MainWindow(), windows_.Menus().Create(layout_.menuBar));
}

AolClient::~AolClient() { windows_.EndProcess(process_); }

void AolClient::SetLatency(double seconds) { windows_.SetLatency(process_, seconds); }

// Looked up by class on each call and not stored, so no stale handle is kept when the frame goes
// away.
HWND AolClient::MainWindow() const { return windows_.FindTopLevel("AOL Frame25", nullptr); }

HWND AolClient::MdiClient() const { return windows_.FindChild(MainWindow(), nullptr, "MDIClient", nullptr); }

// The Kind decides both the window procedure and where the text lives. Names missing from the
// table, such as "_AOL_Static" and "AOL Child", are Plain and keep their text as the caption.
// System marks a class that the window system itself provides.
AolClient::Kind AolClient::KindOf(const std::string& className)
{
    static const std::pair<const char*, Kind> kinds[] = {
        {"AOL Frame25", Kind::Frame},      {"RICHCNTL", Kind::TextBox},
        {"_AOL_Edit", Kind::TextBox},      {"Edit", Kind::TextBox},
        {"_AOL_View", Kind::TextBox},      {"MDIClient", Kind::System},
        {"_AOL_Listbox", Kind::List},
        {"_AOL_Tree", Kind::List},         {"_AOL_Checkbox", Kind::CheckBox},
        {"_AOL_Icon", Kind::Button},       {"_AOL_Glyph", Kind::Button},
        {"Button", Kind::Button},          {"#32768", Kind::PopupMenu},
    };
    for (const auto& [name, kind] : kinds)
        if (SameClassName(name, className))
            return kind;
    return Kind::Plain;
}

// Kind::System has no entry, so at() would throw for it; EnsureClass filters it out first. The
// returned procedure holds this, so it may run only while the client object lives.
WindowProc AolClient::ProcFor(Kind kind)
{
    using Member = LRESULT (AolClient::*)(HWND, UINT, WPARAM, LPARAM);
    static const std::map<Kind, Member> procs = {
        {Kind::Plain, &AolClient::PlainProc},       {Kind::Frame, &AolClient::FrameProc},
        {Kind::TextBox, &AolClient::TextBoxProc},   {Kind::List, &AolClient::ListProc},
        {Kind::CheckBox, &AolClient::CheckBoxProc}, {Kind::Button, &AolClient::ButtonProc},
        {Kind::PopupMenu, &AolClient::PopupMenuProc},
    };
    const Member proc = procs.at(kind);
    return [this, proc](HWND w, UINT m, WPARAM wp, LPARAM lp) { return (this->*proc)(w, m, wp, lp); };
}

// Runs for each window opened. The result of registering is ignored: the procedure depends on the
// class name alone, so registering a name again has nothing new to add.
void AolClient::EnsureClass(const std::string& className)
{
    const Kind kind = KindOf(className);
    if (kind != Kind::System)
        windows_.RegisterClassA(className, process_, ProcFor(kind));
}

// Opens a description and, recursively, its children. When the window cannot be created the result
// is null, and neither state nor children are made.
HWND AolClient::Open(const WindowSpec& description, HWND parent)
{
    EnsureClass(description.className);
    const DWORD style = (description.visible ? WS_VISIBLE : 0) | (parent ? WS_CHILD : WS_POPUP);
    const HWND window = windows_.CreateWindowExA(0, description.className.c_str(), description.caption.c_str(),
                                                 style, 0, 0, 0, 0, parent, nullptr, process_);
    if (!window)
        return nullptr;
    ControlState control;
    if (KindOf(description.className) == Kind::TextBox)
        control.content = description.caption;
    control.checked = description.checked;
    control.onEnter = description.onEnter;
    control.onPress = description.onPress;
    // An entry with a recordName gets a record written into the client's memory and carries its
    // address as item data; other entries carry their data as given.
    for (const ListEntry& entry : description.items)
        control.items.push_back(
            {entry.text, entry.recordName ? WritePeopleRecord(*entry.recordName) : entry.data});
    // Stored only now, so messages sent during creation find no entry; that is why the procedures
    // must cope with a null ControlOf. It also has to precede the children, so that the parent is
    // complete when they open.
    controls_[window] = std::move(control);
    // MDI children are walked newest first and other children in the order they were made.
    // Reversing only the former makes the walk follow the description in both cases.
    const bool frontFirst = SameClassName(description.className, "MDIClient");
    if (frontFirst)
        for (const WindowSpec& child : description.children | std::views::reverse)
            Open(child, window);
    else
        for (const WindowSpec& child : description.children)
            Open(child, window);
    return window;
}

// Gives the address of the entry, whose field at 24 points to the name block. For "Bob" the block
// holds '#' in bytes 0 to 5, the letters in 6 to 8, NULs in 9 to 21 and '#' in 22 to 31. A longer
// name is cut to 16 bytes.
LPARAM AolClient::WritePeopleRecord(const std::string& name)
{
    ProcessMemory& memory = windows_.Memory(process_);
    const Address entry = memory.Allocate(kEntrySize);
    const Address block = memory.Allocate(kNameBlockSize);
    std::array<std::uint8_t, kNameBlockSize> bytes{};
    bytes.fill('#');  // what follows a name of all 16 bytes is not a NUL
    std::fill_n(bytes.begin() + kNameAt, kNameBytes, std::uint8_t{0});
    std::copy_n(name.begin(), std::min<size_t>(name.size(), kNameBytes), bytes.begin() + kNameAt);
    memory.Write(block, bytes);
    memory.WriteUint32(entry + kNameBlockAt, block);
    return static_cast<LPARAM>(entry);
}

void AolClient::Later(std::function<void()> action) { windows_.PostTask(process_, std::move(action)); }

// An identifier without a reaction is ignored. The reaction is copied before it runs, so the
// callable stays alive whatever it does to the table.
void AolClient::RunCommand(UINT id)
{
    const auto it = layout_.commands.find(id);
    if (it == layout_.commands.end())
        return;
    const Reaction reaction = it->second;
    reaction(*this, MainWindow());
}

HWND AolClient::ShowPopupMenu(const std::vector<MenuEntry>& entries)
{
    const HWND popup = Open(Control("#32768"), nullptr);
    // The path starts with the root menu alone and -1 for no highlighted item, which lets the
    // first arrow key land on the first or last item.
    if (ControlState* control = ControlOf(popup))
        control->menuPath = {{windows_.Menus().Create(entries), -1}};
    return popup;
}

// The first "AOL Child" in the walk that holds all the room classes at once; a window with only
// some of them, such as a transcript without a list, does not count. Null when there is none.
HWND AolClient::ChatRoom() const
{
    const HWND mdi = MdiClient();
    for (HWND child = windows_.FindChild(mdi, nullptr, "AOL Child", nullptr); child;
         child = windows_.FindChild(mdi, child, "AOL Child", nullptr))
        if (std::ranges::all_of(kChatRoomClasses, [&](const char* className) {
                return windows_.FindChild(child, nullptr, className, nullptr) != nullptr;
            }))
            return child;
    return nullptr;
}

// Splits the transcript at its breaks. For "a\r\nb" the first break is at 1, giving "a" and a new
// start of 3; the next search finds nothing, so min ends "b" at the size, 4. An empty transcript
// gives no lines, and a break at the very end adds no empty last line.
std::vector<Text> AolClient::ChatLines() const
{
    const std::string transcript = TextOf(windows_.FindChild(ChatRoom(), nullptr, "RICHCNTL", nullptr));
    std::vector<Text> lines;
    for (size_t start = 0; start < transcript.size();) {
        const size_t end = std::min(transcript.find(kTranscriptBreak, start), transcript.size());
        lines.push_back(AnsiToText(std::string_view(transcript).substr(start, end - start)));
        start = end + std::char_traits<char>::length(kTranscriptBreak);
    }
    return lines;
}

void AolClient::AppendChatLine(const std::string& sender, const std::string& line)
{
    AppendChatLine(ChatRoom(), sender, line);
}

void AolClient::AppendChatLine(HWND room, const std::string& sender, const std::string& line)
{
    const HWND transcript = windows_.FindChild(room, nullptr, "RICHCNTL", nullptr);
    if (!transcript)
        return;
    std::string text = TextOf(transcript);
    // The break goes in front of a new line and not after it, so the first line gets none.
    if (!text.empty())
        text += kTranscriptBreak;
    SetTextOf(transcript, text + sender + ":\t" + line);
    // Counted only when a line was really added; a missing transcript returns earlier.
    ++transcriptVersion_;
}

// Null for a window with no entry: one still being created, one already destroyed, or one that
// Open did not make.
const AolClient::ControlState* AolClient::ControlOf(HWND window) const
{
    const auto it = controls_.find(window);
    return it == controls_.end() ? nullptr : &it->second;
}

AolClient::ControlState* AolClient::ControlOf(HWND window)
{
    const auto it = controls_.find(window);
    return it == controls_.end() ? nullptr : &it->second;
}

// Text boxes keep their text in the control state and leave the caption empty; for other windows
// the caption is the text. SetTextOf makes the same choice, so the two must stay in step.
std::string AolClient::TextOf(HWND window) const
{
    const ControlState* control = ControlOf(window);
    return control && KindOf(windows_.ClassName(window)) == Kind::TextBox ? control->content
                                                                          : windows_.Caption(window);
}

void AolClient::SetTextOf(HWND window, std::string text)
{
    ControlState* control = ControlOf(window);
    if (control && KindOf(windows_.ClassName(window)) == Kind::TextBox)
        control->content = std::move(text);
    else
        windows_.SetCaption(window, std::move(text));
}

bool AolClient::IsChecked(HWND checkBox) const
{
    const ControlState* control = ControlOf(checkBox);
    return control && control->checked;
}

// -1 stands both for no selection and for a window without state.
int AolClient::Selection(HWND list) const
{
    const ControlState* control = ControlOf(list);
    return control ? control->selection : -1;
}

std::vector<std::string> AolClient::ItemTexts(HWND list) const
{
    std::vector<std::string> texts;
    if (const ControlState* control = ControlOf(list))
        for (const ListItem& item : control->items)
            texts.push_back(item.text);
    return texts;
}

// The member pointer picks onEnter or onPress, and an empty reaction does nothing. Callers change
// state such as a check mark before calling this and leave the control alone afterwards.
void AolClient::React(HWND window, Reaction ControlState::*which)
{
    const ControlState* control = ControlOf(window);
    if (!control || !(control->*which))
        return;
    const Reaction reaction = control->*which;  // the reaction may close the control
    reaction(*this, window);
}

LRESULT AolClient::PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The other procedures must let WM_DESTROY reach this point, or the entry would outlive its
    // window.
    if (message == WM_DESTROY)
        controls_.erase(window);
    return windows_.DefWindowProcA(window, message, wParam, lParam);
}

LRESULT AolClient::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        // The whole wParam is taken as the identifier, so a nonzero notification code in its high
        // word gives a different number from the bare command.
        RunCommand(static_cast<UINT>(wParam));
        return 0;
    }
    return PlainProc(window, message, wParam, lParam);
}

LRESULT AolClient::TextBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)  // the caption stays empty: Open makes the creation text the content
        return 1;
    ControlState* control = ControlOf(window);
    if (!control)
        return PlainProc(window, message, wParam, lParam);
    std::string& text = control->content;
    switch (message) {
    case WM_SETTEXT:
        text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        return 1;
    case WM_GETTEXT:
        return static_cast<LRESULT>(CopyToBuffer(text, reinterpret_cast<char*>(lParam), wParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(text.size());
    // Return runs the reaction and adds nothing to the text. Backspace in an empty box falls
    // through to the last test, which it fails because 8 is below the space character. Codes from
    // 0x20 to 0xFF are added as one byte.
    case WM_CHAR:
        if (wParam == '\r')
            React(window, &ControlState::onEnter);
        else if (wParam == '\b' && !text.empty())
            text.pop_back();
        else if (wParam >= ' ' && wParam <= 0xFF)
            text += static_cast<char>(wParam);
        return 0;
    default:
        return PlainProc(window, message, wParam, lParam);
    }
}

LRESULT AolClient::ListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ControlState* control = ControlOf(window);
    if (!control)
        return PlainProc(window, message, wParam, lParam);
    auto& items = control->items;
    // wParam is unsigned, so an index of -1 arrives as a huge number and counts as invalid.
    // LB_SETCURSEL with -1 therefore clears the selection and answers LB_ERR.
    const bool valid = wParam < items.size();
    switch (message) {
    case LB_GETCOUNT:
        return static_cast<LRESULT>(items.size());
    case LB_GETTEXTLEN:
        return valid ? static_cast<LRESULT>(items[wParam].text.size()) : LB_ERR;
    case LB_GETTEXT:  // the caller's buffer holds LB_GETTEXTLEN + 1 bytes, as on the platform
        if (!valid)
            return LB_ERR;
        return static_cast<LRESULT>(CopyToBuffer(items[wParam].text, reinterpret_cast<char*>(lParam),
                                                 items[wParam].text.size() + 1));
    case LB_GETITEMDATA:
        return valid ? items[wParam].data : LB_ERR;
    case LB_SETCURSEL:
        control->selection = valid ? static_cast<int>(wParam) : -1;
        return valid ? control->selection : LB_ERR;
    case LB_GETCURSEL:
        return control->selection;
    case LB_DELETESTRING:
        if (!valid)
            return LB_ERR;
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(wParam));
        // Keeps the selection on the same item. With item 3 selected, deleting item 1 moves it to
        // 2, deleting item 3 clears it, and deleting item 5 leaves it.
        if (control->selection == static_cast<int>(wParam))
            control->selection = -1;
        else if (control->selection > static_cast<int>(wParam))
            --control->selection;
        return static_cast<LRESULT>(items.size());
    // A double click runs the same reaction as Return. It ignores the click's position, so the
    // reaction has to go by the selection set before.
    case WM_LBUTTONDBLCLK:
        React(window, &ControlState::onEnter);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN)
            React(window, &ControlState::onEnter);
        return 0;
    default:
        return PlainProc(window, message, wParam, lParam);
    }
}

// Takes back the armed mark, so one press gives at most one click and a release without a press
// gives none.
bool AolClient::Release(HWND window)
{
    ControlState* control = ControlOf(window);
    if (!control || !control->armed)
        return false;
    control->armed = false;
    return true;
}

// The press only arms the button; the reaction runs on the release, so a sender must send both.
// Mouse and space share the one mark.
LRESULT AolClient::ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ControlState* control = ControlOf(window);
    const bool spaceKey = (message == WM_KEYDOWN || message == WM_KEYUP) && wParam == VK_SPACE;
    if (control && (message == WM_LBUTTONDOWN || (spaceKey && message == WM_KEYDOWN))) {
        control->armed = true;
        return 0;
    }
    if (message == WM_LBUTTONUP || (spaceKey && message == WM_KEYUP)) {
        if (Release(window))
            React(window, &ControlState::onPress);
        return 0;
    }
    return PlainProc(window, message, wParam, lParam);
}

LRESULT AolClient::CheckBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ControlState* control = ControlOf(window);
    if (control && message == BM_GETCHECK)
        return control->checked ? BST_CHECKED : BST_UNCHECKED;
    if (control && message == BM_SETCHECK) {
        // Setting the mark by message runs no reaction; only a click or a space press does.
        control->checked = wParam != BST_UNCHECKED;
        return 0;
    }
    // The release is handled here so that ButtonProc does not take it without toggling; the press
    // still goes there to be armed. Release gives true only when the state exists, so control is
    // not null inside. Toggling comes first, so the reaction sees the new mark.
    if (message == WM_LBUTTONUP || (message == WM_KEYUP && wParam == VK_SPACE)) {
        if (Release(window)) {
            control->checked = !control->checked;
            React(window, &ControlState::onPress);
        }
        return 0;
    }
    return ButtonProc(window, message, wParam, lParam);
}

void AolClient::MovePopup(HWND window, WPARAM key)
{
    ControlState* control = ControlOf(window);
    if (!control || control->menuPath.empty())
        return;
    MenuLevel& level = control->menuPath.back();
    const MenuTable& menus = windows_.Menus();
    const int count = menus.ItemCount(level.menu);
    if (count <= 0)
        return;
    if (key == VK_DOWN) {
        // From -1 this gives 0, the first item, and from the last item it wraps to 0.
        level.highlighted = (level.highlighted + 1) % count;
    } else if (key == VK_UP) {
        // The -1 case stands apart because the formula would miss the last item: with 4 items, (-1
        // + 3) % 4 is 2 and not 3. From 0 the formula wraps to 3 as intended.
        level.highlighted = level.highlighted < 0 ? count - 1 : (level.highlighted + count - 1) % count;
    } else if (key == VK_LEFT && control->menuPath.size() > 1) {
        // The parent level kept its highlight, so going back lands on the item that opened the
        // submenu. In the root menu this key does nothing.
        control->menuPath.pop_back();
    } else if (key == VK_ESCAPE) {
        // Destroying the popup erases its state, so control and level must not be used after this.
        windows_.DestroyWindow(window);
    } else if (key == VK_RIGHT || key == VK_RETURN) {
        if (level.highlighted < 0)
            return;
        if (const HMENU sub = menus.SubMenu(level.menu, level.highlighted)) {
            control->menuPath.push_back({sub, 0});
        } else if (key == VK_RETURN) {
            // Read before the window goes, since level lives in the state that WM_DESTROY erases.
            // The popup is gone by the time the command's reaction runs.
            const UINT id = menus.ItemId(level.menu, level.highlighted);
            windows_.DestroyWindow(window);
            RunCommand(id);
        }
    }
}

LRESULT AolClient::PopupMenuProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN) {
        MovePopup(window, wParam);
        return 0;
    }
    return PlainProc(window, message, wParam, lParam);
}

}  // namespace velkor::sim
