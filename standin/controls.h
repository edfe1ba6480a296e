// The stand-in's controls, one state class per kind, each answering the messages its classes
// answer on the client:
//   TextBox   "RICHCNTL", "_AOL_Edit", "_AOL_View": keeps its content itself (WM_SETTEXT,
//             WM_GETTEXT, WM_GETTEXTLENGTH; its caption stays what it was made with); WM_CHAR adds
//             a character, 8 takes one off, 13 is Enter; draws its lines as chat HTML
//   Label     "_AOL_Static" a person sees: draws its caption
//   ListBox   "_AOL_Listbox", "_AOL_Tree": the list-box messages; a double click or Enter opens the
//             selected item
//   CheckBox  "_AOL_Checkbox": BM_GETCHECK, BM_SETCHECK (any state but 0 checks it); a click or a
//             space press toggles it (in a world whose boxes take the focus on a first click, only
//             the presses after the first)
//   Icon      "_AOL_Icon", "_AOL_Glyph": a click (button down, then up) or a space press (key down,
//             then up) presses it
//   Frame     "AOL Child" and the client's other windows: WM_CLOSE asks it first, the world notes
//             it open while it is
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "standin/client_window.h"

namespace velkor::standin {

class TextBox : public ClientWindow {
public:
    TextBox(StandIn& standIn, std::string text = {}, std::function<void(TextBox&)> onEnter = {});

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::string text_;
    std::function<void(TextBox&)> onEnter_;
};

class Label : public ClientWindow {
public:
    using ClientWindow::ClientWindow;
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
};

struct ListItem {
    std::string text;
    LPARAM data = 0;
};

class ListBox : public ClientWindow {
public:
    // onOpen gets the selected index (-1 for none).
    ListBox(StandIn& standIn, std::vector<ListItem> items = {},
            std::function<void(int)> onOpen = {});

    void SetItems(std::vector<ListItem> items);
    const std::vector<ListItem>& Items() const { return items_; }
    int Selection() const { return selection_; }
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);

    std::vector<ListItem> items_;
    int selection_ = -1;
    std::function<void(int)> onOpen_;
};

// What a press begun on a control needs before its release counts: a button down or a space key
// down on the same control.
class Pressable : public ClientWindow {
public:
    using ClientWindow::ClientWindow;
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    virtual void Pressed() = 0;

private:
    bool armed_ = false;
};

class Icon : public Pressable {
public:
    Icon(StandIn& standIn, std::function<void()> onPress)
        : Pressable(standIn), onPress_(std::move(onPress))
    {
    }

protected:
    void Pressed() override;

private:
    std::function<void()> onPress_;
};

class CheckBox : public Pressable {
public:
    CheckBox(StandIn& standIn, bool checked = false, std::function<void(bool)> onChange = {});

    bool Checked() const { return checked_; }
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void Pressed() override;

private:
    void Set(bool checked);

    bool checked_;
    bool focused_;
    std::function<void(bool)> onChange_;
};

class Frame : public ClientWindow {
public:
    // onClose answers whether the window may close now (it may ask first and close later).
    Frame(StandIn& standIn, DefaultHandling defaults, std::function<bool(HWND)> onClose = {});

    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::function<bool(HWND)> onClose_;
    std::string noted_;
};

}  // namespace velkor::standin
