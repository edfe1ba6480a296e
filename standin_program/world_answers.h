// The stand-in program's answers to the questions of its world link (see world_link.h), but for
// "quit", which ends the program's message loop.
#pragma once

#include <string>
#include <vector>

#include "standin/standin.h"

namespace velkor::standin {

// The answer's lines to a question (a verb and its arguments); none for a verb of none.
std::vector<std::string> AnswerQuestion(StandIn& standIn, const std::vector<std::string>& question);

// The instant messages the world's user sent, a line each: the addressee, ":", a tab, the text.
std::vector<std::string> InstantMessagesSentLines(const World& world);

}  // namespace velkor::standin
