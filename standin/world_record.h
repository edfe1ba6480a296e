// The record of what happened in a world through the client's windows, in order: what the user
// sent, deleted, visited and ran, the windows open, the icons pressed and the popup menus opened.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standin/world_parts.h"

namespace velkor::standin {

class WorldRecord {
public:
    void NoteInstantMessageSent(InstantMessage message);
    void NoteMailSent(SentMail mail);
    void NoteMailDeleted(Mail mail);
    void NoteKeywordVisited(std::string keyword);
    void NoteCommandRun(unsigned id);
    void NoteWindowOpened(std::string caption);
    void NoteWindowClosed(std::string_view caption);
    // An icon that does nothing else was pressed in the window of that caption.
    void NoteIconPressed(std::string caption);
    void NotePopupOpened(PopupOpened popup);

    const std::vector<InstantMessage>& InstantMessagesSent() const { return imsSent_; }
    const std::vector<SentMail>& MailSent() const { return mailSent_; }
    const std::vector<Mail>& MailDeleted() const { return mailDeleted_; }
    const std::vector<std::string>& KeywordsVisited() const { return keywordsVisited_; }
    const std::vector<unsigned>& CommandsRun() const { return commandsRun_; }
    const std::vector<std::string>& OpenWindows() const { return openWindows_; }
    bool IsOpen(std::string_view caption) const;
    const std::vector<std::string>& IconsPressed() const { return iconsPressed_; }
    const std::vector<PopupOpened>& PopupsOpened() const { return popupsOpened_; }

private:
    std::vector<InstantMessage> imsSent_;
    std::vector<SentMail> mailSent_;
    std::vector<Mail> mailDeleted_;
    std::vector<std::string> keywordsVisited_;
    std::vector<unsigned> commandsRun_;
    std::vector<std::string> openWindows_;
    std::vector<std::string> iconsPressed_;
    std::vector<PopupOpened> popupsOpened_;
};

}  // namespace velkor::standin
