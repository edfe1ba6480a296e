/*
 * Keeps one vector per kind of event and appends to it, so each list reads in the order its events
 * came, though nothing tells the order between two lists. The open windows alone also shrink:
 * closing one takes its caption out again, so that list shows the present and not the past.
 */
#include "standin/world_record.h"

#include <algorithm>
#include <utility>

namespace velkor::standin {

void WorldRecord::NoteInstantMessageSent(InstantMessage message)
{
    imsSent_.push_back(std::move(message));
}

void WorldRecord::NoteMailSent(SentMail mail) { mailSent_.push_back(std::move(mail)); }

void WorldRecord::NoteMailDeleted(Mail mail) { mailDeleted_.push_back(std::move(mail)); }

void WorldRecord::NoteKeywordVisited(std::string keyword)
{
    keywordsVisited_.push_back(std::move(keyword));
}

void WorldRecord::NoteCommandRun(unsigned id) { commandsRun_.push_back(id); }

void WorldRecord::NoteWindowOpened(std::string caption)
{
    openWindows_.push_back(std::move(caption));
}

void WorldRecord::NoteWindowClosed(std::string_view caption)
{
    // Captions may repeat: with "A", "B", "A" open, closing "A" removes only the first, so
    // IsOpen("A") stays true. A caption not in the list changes nothing.
    const auto it = std::ranges::find(openWindows_, caption);
    if (it != openWindows_.end())
        openWindows_.erase(it);
}

bool WorldRecord::IsOpen(std::string_view caption) const
{
    return std::ranges::find(openWindows_, caption) != openWindows_.end();
}

void WorldRecord::NoteIconPressed(std::string caption)
{
    iconsPressed_.push_back(std::move(caption));
}

void WorldRecord::NotePopupOpened(PopupOpened popup) { popupsOpened_.push_back(popup); }

}  // namespace velkor::standin
