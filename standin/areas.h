// The stand-in's windows by area, each area in its own file: what opens them and what they do.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/win_types.h"
#include "standin/world_parts.h"

namespace velkor::standin {

class StandIn;

// chat_windows.cpp: the Welcome window and the chat room (transcript, input box, people list).
void OpenWelcomeWindow(StandIn& standIn);
// Opens the chat room of the world's current room, or shows a changed room in the open one.
void ShowChatRoom(StandIn& standIn);

// member_windows.cpp: the member window a double click on a people-list entry opens.
void OpenMemberWindow(StandIn& standIn, const std::string& screenName);

// keywords_menus.cpp: the toolbar with its keyword box, the menu bar, popup menus and commands.
void MakeToolbar(StandIn& standIn, HWND mainWindow, const RECT& bounds);
HMENU MakeMenuBar(const std::vector<Menu>& menus);
void RunCommand(StandIn& standIn, unsigned id);
void GoKeyword(StandIn& standIn, const std::string& keyword);
void Open(StandIn& standIn, Opens window);

// message_box.cpp: the client's message box "America Online" ("#32770"): an icon, the buttons,
// the text. A button closes it and tells onAnswer its caption; with the world's boxes that stay,
// it stays.
HWND ShowMessageBox(StandIn& standIn, const std::string& text,
                    const std::vector<std::string>& buttons = {"OK"},
                    std::function<void(const std::string& button)> onAnswer = {});

// im_windows.cpp: "Send Instant Message" and the conversation windows.
void OpenSendInstantMessage(StandIn& standIn, const std::string& to);
void ShowConversations(StandIn& standIn);

// mail_windows.cpp: Write Mail and the read-mail window of a mail.
void OpenWriteMail(StandIn& standIn);
void OpenReadMail(StandIn& standIn, const Mail& mail);

// mailbox_windows.cpp: the mailbox and "Incoming/Saved Mail".
void OpenMailbox(StandIn& standIn);
void OpenSavedMail(StandIn& standIn);

// preference_windows.cpp: the profile windows, Preferences and Parental Controls.
void OpenProfileRequest(StandIn& standIn);
void OpenPreferences(StandIn& standIn);
void OpenParentalControls(StandIn& standIn);

// A window of no particular area, made as the world describes it (see WindowShape).
HWND MakeShape(StandIn& standIn, const WindowShape& shape, HWND parent);

}  // namespace velkor::standin
