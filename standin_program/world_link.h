// How another program (a cross-process test) asks the stand-in program (velkor-standin.exe) about
// its world: the program keeps a message-only window of the class kWorldLinkClass; the asker sends
// it WM_COPYDATA with a question (wParam: the asker's window for the answer) and, before that call
// returns, the program sends the answer back to that window as WM_COPYDATA. Questions are a verb
// and its arguments, answers a list of lines; both travel as the ANSI bytes the client keeps.
//
//   lines-said-by NAME    the lines the member said in the user's room
//   chat-lines            the lines of the user's room: sender, ":", a tab, the text
//   icons-pressed         the captions of the windows whose icons were pressed
//   open-windows          the captions of the client's open windows
//   commands-run          the identifiers of the menu commands run
//   instant-messages-sent the IMs sent: the addressee, ":", a tab, the text
//   text-of HWND          what the control holds (WM_GETTEXT as the client itself reads it)
//   is-checked HWND       "1" when the check box is checked, else "0"
//   is-ignored NAME       "1" when the user ticked "Ignore Member" for the member, else "0"
//   member-says NAME TEXT a member says a line in the user's room; the client shows it
//   quit                  the program ends
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velkor::standin {

constexpr char kWorldLinkClass[] = "Velkor World Link";

// Fields joined by separator, and split at it (an empty text has no fields).
std::string JoinFields(const std::vector<std::string>& fields, char separator);
std::vector<std::string> SplitFields(std::string_view text, char separator);

constexpr char kQuestionSeparator = '\t';
constexpr char kAnswerSeparator = '\n';

}  // namespace velkor::standin
