/*
 * Turns window messages into changes of the controls' state and into calls to their owners. Each
 * Handle answers the messages its control treats specially and leaves the others to Default.
 * TextBox and ListBox hold their content in the object, while Label reads its caption back from
 * Default whenever it paints. Input reaches the owner through callbacks that may be empty, so they
 * are tested before use. Pressable reduces a down and an up message to one Pressed call, which
 * Icon and CheckBox fill in. Frame keeps the world's record of open windows in step with its
 * caption.
 */
#include "standin/controls.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/user32.h"
#include "platform/win_constants.h"
#include "standin/painting.h"
#include "standin/standin.h"

namespace velkor::standin {
namespace {

// Copies text into a caller's buffer of capacity bytes, ended by a NUL; gives the bytes copied.
LRESULT CopyOut(const std::string& text, LPARAM buffer, size_t capacity)
{
    // Has to come before the subtraction below: with capacity 0, capacity - 1 would wrap round to
    // the largest size_t and the copy would run past the buffer.
    if (!buffer || capacity == 0)
        return 0;
    // One byte is kept for the NUL: "hello" into 4 bytes copies "hel" and gives 3.
    const size_t n = std::min(text.size(), capacity - 1);
    std::memcpy(reinterpret_cast<char*>(buffer), text.data(), n);
    reinterpret_cast<char*>(buffer)[n] = '\0';
    return static_cast<LRESULT>(n);
}

constexpr std::string_view kLineBreak = "\r\n";

// Splits text at each CR LF and keeps empty lines: "a\r\n\r\nb" gives "a", "" and "b". Empty text
// gives one empty line, so the result has at least one element.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        const size_t end = text.find(kLineBreak, start);
        // On the last line end is npos; end - start is then still at least the length left, and
        // substr stops at the end of the text.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return lines;
        start = end + kLineBreak.size();
    }
}

// True for both halves of a space press; the caller tests message again to tell down from up.
bool IsSpace(UINT message, WPARAM wParam)
{
    return (message == WM_KEYDOWN || message == WM_KEYUP) && wParam == VK_SPACE;
}

}  // namespace

TextBox::TextBox(StandIn& standIn, std::string text, std::function<void(TextBox&)> onEnter)
    : ClientWindow(standIn), text_(std::move(text)), onEnter_(std::move(onEnter))
{
}

void TextBox::SetText(std::string text)
{
    text_ = std::move(text);
    Redraw();
}

LRESULT TextBox::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCREATE: {  // the caption given at creation is the first content; the caption stays
                         // empty
        const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        // Text passed to the constructor wins over the creation caption.
        if (creation && creation->lpszName && text_.empty())
            text_ = creation->lpszName;
        // Zero here would make the window's creation fail.
        return 1;
    }
    case WM_SETTEXT:
        SetText(lParam ? reinterpret_cast<const char*>(lParam) : "");
        return 1;
    case WM_GETTEXT:
        // wParam is the buffer's size with the NUL counted in; the result leaves the NUL out.
        return CopyOut(text_, lParam, wParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(text_.size());
    case WM_CHAR:
        // Enter adds nothing to the text. Redraw still follows the callback, so onEnter_ must
        // leave this box alive.
        if (wParam == '\r') {
            if (onEnter_)
                onEnter_(*this);
        } else if (wParam == '\b') {
            if (!text_.empty())
                text_.pop_back();
        } else if (wParam >= ' ' && wParam <= 0xFF) {
            // Stored as a single byte; control characters other than Enter and backspace, a tab
            // for instance, change nothing.
            text_ += static_cast<char>(wParam);
        }
        Redraw();
        return 0;
    case WM_PAINT:
        PaintLines(window, Lines(text_));
        return 0;
    default:
        return Default(window, message, wParam, lParam);
    }
}

LRESULT Label::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        // WM_GETTEXT counts the NUL in the size it is given: "Send Now" needs 9 bytes and gives 8,
        // to which the resize then cuts the string.
        std::string caption(static_cast<size_t>(Default(window, WM_GETTEXTLENGTH, 0, 0)) + 1, '\0');
        caption.resize(static_cast<size_t>(
            Default(window, WM_GETTEXT, caption.size(), reinterpret_cast<LPARAM>(caption.data()))));
        PaintLines(window, {caption});
        return 0;
    }
    // Default must store the new caption before Redraw, since painting reads it from there.
    const LRESULT result = Default(window, message, wParam, lParam);
    if (message == WM_SETTEXT)
        Redraw();
    return result;
}

ListBox::ListBox(StandIn& standIn, std::vector<ListItem> items, std::function<void(int)> onOpen)
    : ClientWindow(standIn), items_(std::move(items)), onOpen_(std::move(onOpen))
{
}

// Keeps the selection by index, not by item: with selection 2, a new list of two items clears it,
// while selection 1 stays and may now mean another item.
void ListBox::SetItems(std::vector<ListItem> items)
{
    items_ = std::move(items);
    if (selection_ >= static_cast<int>(items_.size()))
        selection_ = -1;
}

LRESULT ListBox::Answer(UINT message, WPARAM wParam, LPARAM lParam)
{
    // wParam is unsigned, so an index of -1 arrives as a huge number and this one test refuses it
    // too.
    const bool valid = wParam < items_.size();
    switch (message) {
    case LB_GETCOUNT:
        return static_cast<LRESULT>(items_.size());
    case LB_GETTEXTLEN:
        return valid ? static_cast<LRESULT>(items_[wParam].text.size()) : LB_ERR;
    case LB_GETTEXT:  // the caller's buffer holds LB_GETTEXTLEN + 1 bytes, as on the platform
        return valid ? CopyOut(items_[wParam].text, lParam, items_[wParam].text.size() + 1)
                     : LB_ERR;
    case LB_GETITEMDATA:
        return valid ? items_[wParam].data : LB_ERR;
    case LB_SETCURSEL:
        // An index out of range, such as -1, clears the selection and still answers LB_ERR, as on
        // the platform.
        selection_ = valid ? static_cast<int>(wParam) : -1;
        return valid ? selection_ : LB_ERR;
    case LB_GETCURSEL:
        return selection_;
    case LB_DELETESTRING:
        if (!valid)
            return LB_ERR;
        // The selection follows its item: with 3 selected, deleting 1 makes it 2, deleting 3
        // clears it and deleting 4 leaves it.
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(wParam));
        if (selection_ == static_cast<int>(wParam))
            selection_ = -1;
        else if (selection_ > static_cast<int>(wParam))
            --selection_;
        return static_cast<LRESULT>(items_.size());
    default:
        return LB_ERR;
    }
}

LRESULT ListBox::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages in this range that Answer has no case for get LB_ERR and do not reach Default.
    if (message >= LB_DELETESTRING && message <= LB_GETITEMDATA)
        return Answer(message, wParam, lParam);
    // A double click opens the current selection; its position in lParam is not looked at.
    if (message == WM_LBUTTONDBLCLK || (message == WM_KEYDOWN && wParam == VK_RETURN)) {
        if (onOpen_)
            onOpen_(selection_);
        return 0;
    }
    return Default(window, message, wParam, lParam);
}

LRESULT Pressable::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A held space key repeats its key-down, which only arms again, so holding it gives one press,
    // at the release.
    if (message == WM_LBUTTONDOWN || (IsSpace(message, wParam) && message == WM_KEYDOWN)) {
        armed_ = true;
        return 0;
    }
    if (message == WM_LBUTTONUP || (IsSpace(message, wParam) && message == WM_KEYUP)) {
        // armed_ is cleared before the call, as the object may be gone after it; a second release
        // then does nothing.
        if (std::exchange(armed_, false))
            Pressed();  // may close the window: nothing of this object is used afterwards
        return 0;
    }
    return Default(window, message, wParam, lParam);
}

void Icon::Pressed()
{
    if (onPress_)
        onPress_();
}

CheckBox::CheckBox(StandIn& standIn, bool checked, std::function<void(bool)> onChange)
    : Pressable(standIn),
      checked_(checked),
      focused_(!standIn.GetWorld().Misbehaviours().firstClickFocuses),
      onChange_(std::move(onChange))
{
}

LRESULT CheckBox::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == BM_GETCHECK)
        return checked_ ? BST_CHECKED : BST_UNCHECKED;
    if (message == BM_SETCHECK) {
        Set(wParam != BST_UNCHECKED);
        return 0;
    }
    return Pressable::Handle(window, message, wParam, lParam);
}

void CheckBox::Pressed()
{
    // exchange gives the old value and leaves true: a box that starts unfocused spends its first
    // press on the focus and toggles from the second on.
    if (std::exchange(focused_, true))
        Set(!checked_);
}

// onChange_ is told of each call, even one that sets the state the box already had.
void CheckBox::Set(bool checked)
{
    checked_ = checked;
    if (onChange_)
        onChange_(checked_);
}

Frame::Frame(StandIn& standIn, DefaultHandling defaults, std::function<bool(HWND)> onClose)
    : ClientWindow(standIn, defaults), onClose_(std::move(onClose))
{
}

LRESULT Frame::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        if (const char* caption = reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpszName)
            noted_ = caption;
        GetStandIn().GetWorld().Record().NoteWindowOpened(noted_);
        return Default(window, message, wParam, lParam);
    case WM_SETTEXT: {
        // The record is told of a close under the old caption and an open under the new one, so
        // noted_ stays the name that WM_DESTROY must close.
        const LRESULT result = Default(window, message, wParam, lParam);
        GetStandIn().GetWorld().Record().NoteWindowClosed(noted_);
        noted_ = lParam ? reinterpret_cast<const char*>(lParam) : "";
        GetStandIn().GetWorld().Record().NoteWindowOpened(noted_);
        return result;
    }
    case WM_CLOSE:
        // After a refusal the owner can close later with DestroyWindow, which sends no WM_CLOSE
        // and so does not ask again.
        if (onClose_ && !onClose_(window))
            return 0;
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        // Noted here and not in WM_CLOSE, so that a direct DestroyWindow or the end of a parent
        // window is recorded too.
        GetStandIn().GetWorld().Record().NoteWindowClosed(noted_);
        return Default(window, message, wParam, lParam);
    default:
        return Default(window, message, wParam, lParam);
    }
}

}  // namespace velkor::standin
