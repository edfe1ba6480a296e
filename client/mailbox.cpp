#include "client/mailbox.h"

#include <algorithm>
#include <string>

#include "base/do_events.h"
#include "base/encoding.h"
#include "client/client_windows.h"
#include "client/window_actions.h"
#include "platform/user32.h"
#include "platform/win_constants.h"
#include "text/replace.h"

namespace velkor {
namespace {

constexpr char16_t kTab = u'\t';
Text WithoutNuls(Text text) { return ReplaceText(text, Text(1, u'\0'), u""); }

// The subject field of an item's text: after the second tab, or all of it with fewer than two.
Text SubjectField(const Text& item)
{
    const size_t first = item.find(kTab);
    const size_t second = first == Text::npos ? Text::npos : item.find(kTab, first + 1);
    return WithoutNuls(second == Text::npos ? item : item.substr(second + 1));
}

Text SenderField(const Text& item)
{
    const size_t first = item.find(kTab);
    if (first == Text::npos)
        return {};
    const size_t second = item.find(kTab, first + 1);
    if (second == Text::npos)  // no subject field: the sender runs to the terminating NUL
        return WithoutNuls(item.substr(first + 1));
    return item.substr(first + 1, second - first - 1);
}

// The field of item index of the list, or the empty text for an index outside it.
template <class Field>
Text ReadField(MailList list, int index, Field field)
{
    const HWND tree = FindMailList(list);
    if (index < 0 || index >= CountListItems(tree))
        return {};
    return field(ReadMailItem(tree, index));
}

}  // namespace

HWND FindMailbox() { return Resolve(kMailbox); }

HWND FindSavedMailWindow() { return Resolve(kSavedMail); }

HWND FindMailList(MailList list)
{
    return Resolve(list == MailList::Saved ? kSavedMailList
                                           : kMailboxLists[static_cast<size_t>(list)]);
}

int CountMail(MailList list) { return CountListItems(FindMailList(list)); }

int CountListItems(HWND list)
{
    if (!list)
        return 0;
    return std::max(0, static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0)));
}

void OpenMail(MailList list, int index)
{
    const HWND tree = FindMailList(list);
    if (index < 0 || index >= CountListItems(tree))
        return;
    SelectListItem(tree, index);
    PressKey(tree, VK_RETURN, Delivery::Posted);
}

void ListMailSubjects(MailList list, ListBox& target)
{
    const HWND tree = FindMailList(list);
    const int count = CountListItems(tree);
    for (int index = 0; index < count; ++index) {
        DoEvents();
        target.AddItem(SubjectField(ReadMailItem(tree, index)));
    }
}

Text GetMailSender(MailList list, int index) { return ReadField(list, index, SenderField); }

Text GetMailSubject(MailList list, int index) { return ReadField(list, index, SubjectField); }

Text ReadMailItem(HWND tree, int index)
{
    const LRESULT length = SendMessageA(tree, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0)  // LB_ERR: no such item
        return {};
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(tree, LB_GETTEXT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(buffer.data()));
    return AnsiToText(buffer);
}

int CountMailPage1() { return CountMail(MailList::Page1); }
int CountMailPage2() { return CountMail(MailList::Page2); }
int CountMailPage3() { return CountMail(MailList::Page3); }
int CountSavedMail() { return CountMail(MailList::Saved); }

void OpenMailPage1(int index) { OpenMail(MailList::Page1, index); }
void OpenMailPage2(int index) { OpenMail(MailList::Page2, index); }
void OpenMailPage3(int index) { OpenMail(MailList::Page3, index); }
void OpenSavedMail(int index) { OpenMail(MailList::Saved, index); }

void ListMailPage1Subjects(ListBox& list) { ListMailSubjects(MailList::Page1, list); }
void ListMailPage2Subjects(ListBox& list) { ListMailSubjects(MailList::Page2, list); }
void ListMailPage3Subjects(ListBox& list) { ListMailSubjects(MailList::Page3, list); }
void ListSavedMailSubjects(ListBox& list) { ListMailSubjects(MailList::Saved, list); }

Text GetMailPage1Sender(int index) { return GetMailSender(MailList::Page1, index); }
Text GetSavedMailSender(int index) { return GetMailSender(MailList::Saved, index); }
Text GetMailPage1Subject(int index) { return GetMailSubject(MailList::Page1, index); }
Text GetSavedMailSubject(int index) { return GetMailSubject(MailList::Saved, index); }

}  // namespace velkor
