#include "client/mail_deletion.h"

#include <string>

#include "base/do_events.h"
#include "base/encoding.h"
#include "base/letter_case.h"
#include "client/client_windows.h"
#include "client/mailbox.h"
#include "client/window_actions.h"
#include "platform/wait.h"

namespace velkor {
namespace {

// A list mail is deleted from: which one, its window's delete icon (from 1), and the two pieces of
// its progress caption around the first index.
struct DeletableList {
    MailList list;
    const WindowDescription& deleteIcon;
    const char16_t* progressBefore;
    const char16_t* progressBetween;
};

constexpr DeletableList kPage1{MailList::Page1, kMailboxDelete, u"Now checking #",
                               u" for match with #"};
constexpr DeletableList kSaved{MailList::Saved, kSavedMailDelete, u"Checking #", u" with #"};

// The list's tree and delete icon, found once for a whole walk; 0 for what is missing.
struct Controls {
    HWND tree;
    HWND icon;
};

Controls Locate(const DeletableList& deletable)
{
    return {FindMailList(deletable.list), Resolve(deletable.deleteIcon)};
}

// Selects item index and clicks the delete icon, letting pending events run after each; whether
// the list lost an item in the time a deletion is given.
bool DeleteAt(const Controls& controls, int index)
{
    const int before = CountListItems(controls.tree);
    SelectListItem(controls.tree, index);
    DoEvents();
    ClickWindow(controls.icon);
    DoEvents();
    const OperationDeadline deletion(kDeletionWaitSeconds);
    return WaitUntil([&] { return CountListItems(controls.tree) < before; });
}

enum class Verdict { Keep, Delete, EndWalk };

// Tests item index, deleting it and testing again (the next item has moved up) until the test
// keeps it. False when the walk is to end: the test says so, or a deletion did not happen in time.
template <class Test>
bool WeedAt(const Controls& controls, int index, Test test)
{
    for (;;) {
        switch (test()) {
        case Verdict::Keep:
            return true;
        case Verdict::EndWalk:
            return false;
        case Verdict::Delete:
            if (!DeleteAt(controls, index))
                return false;
            break;
        }
    }
}

void DeleteOne(const DeletableList& deletable, int index)
{
    const Controls controls = Locate(deletable);
    if (index < 0 || index >= CountListItems(controls.tree))
        return;
    SelectListItem(controls.tree, index);
    ClickWindow(controls.icon);
}

void DeletePage1BySender(const Text& screenName, bool deleteWhenSame)
{
    const OperationDeadline deadline;
    const Controls controls = Locate(kPage1);
    const int count = CountListItems(controls.tree);
    const Text name = LowerCase(screenName);
    for (int index = 0; index < count; ++index) {
        const bool goOn = WeedAt(controls, index, [&] {
            const Text sender = GetMailPage1Sender(index);
            if (sender.empty())
                return Verdict::EndWalk;
            return (LowerCase(sender) == name) == deleteWhenSame ? Verdict::Delete : Verdict::Keep;
        });
        if (!goOn)
            return;
    }
}

Text Progress(const DeletableList& deletable, int first, int tested)
{
    return deletable.progressBefore + AnsiToText(std::to_string(first)) +
           deletable.progressBetween + AnsiToText(std::to_string(tested));
}

// One search for repeats: the list, its controls and the count, both found before the search.
struct DuplicateSearch {
    const DeletableList& deletable;
    Controls controls;
    int count;
    Form& form;
    bool showProgress;

    // Compares item first with every later item up to the count, deleting those of the same sender
    // and subject; false when the search is to end.
    bool DeleteRepeatsOf(int first) const
    {
        DoEvents();
        const Text sender = GetMailSender(deletable.list, first);
        const Text subject = GetMailSubject(deletable.list, first);
        if (sender.empty())
            return false;
        for (int tested = first + 1; tested < count; ++tested) {
            const bool goOn = WeedAt(controls, tested, [&] {
                if (showProgress)
                    form.SetCaption(Progress(deletable, first, tested));
                const Text testedSender = GetMailSender(deletable.list, tested);
                const Text testedSubject = GetMailSubject(deletable.list, tested);
                return testedSender == sender && testedSubject == subject ? Verdict::Delete
                                                                          : Verdict::Keep;
            });
            if (!goOn)
                return false;
        }
        return true;
    }
};

void DeleteDuplicates(const DeletableList& deletable, Form& form, bool showProgress)
{
    const OperationDeadline deadline;
    const Controls controls = Locate(deletable);
    const DuplicateSearch search{deletable, controls, CountListItems(controls.tree), form,
                                 showProgress};
    if (search.count < 2)
        return;
    const Text caption = form.GetCaption();
    for (int first = 0; first + 1 < search.count; ++first)
        if (!search.DeleteRepeatsOf(first))
            break;
    form.SetCaption(caption);
}

}  // namespace

void DeleteMailPage1(int index) { DeleteOne(kPage1, index); }

void DeleteSavedMail(int index) { DeleteOne(kSaved, index); }

void DeleteMailPage1From(const Text& screenName) { DeletePage1BySender(screenName, true); }

void DeleteMailPage1NotFrom(const Text& screenName) { DeletePage1BySender(screenName, false); }

void DeleteDuplicateMailPage1(Form& form, bool showProgress)
{
    DeleteDuplicates(kPage1, form, showProgress);
}

void DeleteDuplicateSavedMail(Form& form, bool showProgress)
{
    DeleteDuplicates(kSaved, form, showProgress);
}

}  // namespace velkor
