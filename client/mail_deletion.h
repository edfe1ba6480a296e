// Deleting mail from the mailbox's first page and from "Incoming/Saved Mail" as a user would:
// select the item, then click the window's delete icon. The client removes the selected item and
// the items behind it move up by one, so the walks test the same index again after each deletion.
// Senders and subjects are read afresh through the mailbox readers at every test.
//
// A click the client ignores would make a walk test the same index for ever; so after each click a
// walk waits for the list to lose an item, however slow the client, and stops, deleting nothing
// more, when it has not within kDeletionWaitSeconds or the wait limit, whichever ends first (a
// duplicate search still restores the caption). The wait limit bounds a whole walk.
#pragma once

#include "base/form.h"
#include "base/text.h"

namespace velkor {

constexpr double kDeletionWaitSeconds = 10;

// Deletes item index; an index outside the list, negative included, deletes nothing.
void DeleteMailPage1(int index);
void DeleteSavedMail(int index);

// Deletes every item of the first page whose sender is (is not) screenName, letter case aside.
// The bound of the walk is the count taken before it; an empty sender (also what an index past the
// end of the shrinking list reads) ends it.
void DeleteMailPage1From(const Text& screenName);
void DeleteMailPage1NotFrom(const Text& screenName);

// Deletes every item whose sender and subject are exactly those of an earlier item, comparing each
// item with every later one. With showProgress the form's caption tells which pair is tested:
//     first page   "Now checking #<i> for match with #<j>"
//     saved mail   "Checking #<i> with #<j>"
// and it is the caption from before the call afterwards. A list of fewer than two items is left as
// it is, the caption untouched.
void DeleteDuplicateMailPage1(Form& form, bool showProgress);
void DeleteDuplicateSavedMail(Form& form, bool showProgress);

}  // namespace velkor
