// The mailbox: a tab control with three tab pages, a tree per page whose items are
// "date<tab>sender<tab>subject"; Enter on a tree opens the selected mail; the mailbox's seventh
// icon deletes page 1's selected mail. "Incoming/Saved Mail": a tree, its fourth icon deletes.
#include <memory>

#include "platform/user32.h"
#include "standin/areas.h"
#include "standin/controls.h"
#include "standin/standin.h"

namespace velkor::standin {
namespace {

constexpr int kMailboxIcons = 8;
constexpr int kMailboxDeleteIcon = 7;
constexpr int kSavedMailIcons = 5;
constexpr int kSavedMailDeleteIcon = 4;
// In the order of the MailList values, since OpenMailbox uses one page number both as the index
// here and as the list.
constexpr const char* kPageCaptions[] = {"New Mail", "Old Mail", "Sent Mail"};

// Item i stands for mail i of the list. Opening and deleting pass the item's index straight to the
// world, so no mail may be skipped or reordered here.
std::vector<ListItem> MailItems(const World& world, MailList list)
{
    std::vector<ListItem> items;
    for (const Mail& mail : world.MailIn(list))
        items.push_back({mail.date + "\t" + mail.sender + "\t" + mail.subject, 0});
    return items;
}

// A tree of a mail list: Enter opens the selected mail.
HWND MakeMailTree(StandIn& standIn, HWND parent, MailList list)
{
    return standIn.Make(
        "_AOL_Tree", "", parent,
        std::make_unique<ListBox>(
            standIn, MailItems(standIn.GetWorld(), list), [&standIn, list](int index) {
                // Looked up again at each opening, since the list may have changed after the items
                // were made; the test refuses -1 and an index past the end. The mail is copied
                // into the lambda, so it outlasts a change to the list.
                const auto& mails = standIn.GetWorld().MailIn(list);
                if (index >= 0 && static_cast<size_t>(index) < mails.size())
                    standIn.Answer([&standIn, mail = mails[static_cast<size_t>(index)]] {
                        OpenReadMail(standIn, mail);
                    });
            }));
}

// Icons of a mail window, of which one deletes the selected item of tree.
void MakeMailIcons(StandIn& standIn, HWND window, int count, int deleteIcon, HWND tree,
                   MailList list)
{
    // All the icons are made alike and know their number; those other than deleteIcon do nothing
    // when pressed.
    for (int icon = 1; icon <= count; ++icon)
        standIn.Make("_AOL_Icon", "", window,
                     std::make_unique<Icon>(standIn, [&standIn, icon, deleteIcon, tree, list] {
                         auto* items = standIn.StateOf<ListBox>(tree);
                         const Misbehaviour& misbehaviour = standIn.GetWorld().Misbehaviours();
                         if (icon != deleteIcon || !items || misbehaviour.clickRemovesNothing ||
                             misbehaviour.neverAnswers)
                             return;
                         // Fixed at the press: if 2 is selected now and the user moves to 0 before
                         // a late removal, index 2 is still the one deleted.
                         const int selected = items->Selection();
                         const auto remove = [&standIn, tree, list, selected] {
                             // Fetched again because a late removal may come after the window has
                             // closed; then the mail is not deleted either.
                             auto* shown = standIn.StateOf<ListBox>(tree);
                             // The tree is refilled only after the world has deleted the mail.
                             // Deleting the last of three clears the selection in SetItems;
                             // deleting the first leaves index 0 selected, now the next mail.
                             if (shown && selected >= 0 &&
                                 standIn.GetWorld().DeleteMail(list, static_cast<size_t>(selected)))
                                 shown->SetItems(MailItems(standIn.GetWorld(), list));
                         };
                         // A delay of 0 removes the mail within the click itself.
                         if (misbehaviour.removesMailLate > 0)
                             standIn.Later(misbehaviour.removesMailLate, remove);
                         else
                             remove();
                     }));
}

}  // namespace

void OpenMailbox(StandIn& standIn)
{
    const HWND window = standIn.OpenMdiChild(standIn.GetWorld().ScreenName() + "'s Online Mailbox");
    const HWND tabs = standIn.Make("_AOL_TabControl", "", window);
    HWND firstTree = nullptr;
    for (int page = 0; page < 3; ++page) {
        const HWND tree =
            MakeMailTree(standIn, standIn.Make("_AOL_TabPage", kPageCaptions[page], tabs),
                         static_cast<MailList>(page));
        // Keeps the tree of page 0 and ignores the later ones.
        firstTree = firstTree ? firstTree : tree;
    }
    // Tree and list must belong together, as the index selected in the one is deleted from the
    // other. The icon therefore acts on the first page whichever tab is in front.
    MakeMailIcons(standIn, window, kMailboxIcons, kMailboxDeleteIcon, firstTree, MailList::Page1);
}

void OpenSavedMail(StandIn& standIn)
{
    const HWND window = standIn.OpenMdiChild("Incoming/Saved Mail");
    // Here the tree sits directly in the window, with no tab page between.
    const HWND tree = MakeMailTree(standIn, window, MailList::Saved);
    MakeMailIcons(standIn, window, kSavedMailIcons, kSavedMailDeleteIcon, tree, MailList::Saved);
}

}  // namespace velkor::standin
