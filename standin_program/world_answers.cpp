/*
 * Turns a question, already split into fields, into the lines of its answer: the first field picks
 * the verb, the others are its arguments. Two verbs ask a live control by window message, one
 * makes a member speak, and the rest read what the World holds. An unknown verb and a verb with
 * nothing to tell both give no lines, so the asker cannot tell them apart.
 */
#include "standin_program/world_answers.h"

#include <cstdint>
#include <cstdlib>

#include "platform/user32.h"
#include "platform/win_constants.h"

namespace velkor::standin {
namespace {

HWND HandleFrom(const std::string& number)
{
    // Handles travel as decimal digits: std::stoull reads base 10 here, so "0x1F" would come out
    // as 0.
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::stoull(number)));
}

// What the control holds, as the client itself reads it.
std::string ControlText(HWND control)
{
    // One byte more than the length, because the size given to WM_GETTEXT counts the terminating
    // null while its result does not. For "abc" the buffer is 4 bytes and is then cut to 3;
    // cutting to the count really copied also covers a length that was reported too large.
    std::string text(static_cast<size_t>(SendMessageA(control, WM_GETTEXTLENGTH, 0, 0)) + 1, '\0');
    text.resize(static_cast<size_t>(
        SendMessageA(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

std::vector<std::string> Numbers(const std::vector<unsigned>& values)
{
    std::vector<std::string> numbers;
    for (unsigned value : values)
        numbers.push_back(std::to_string(value));
    return numbers;
}

std::vector<std::string> ChatLines(const World& world)
{
    std::vector<std::string> lines;
    // A user in no room gives no lines, the same answer as a silent room.
    if (const Room* room = world.CurrentRoom())
        for (const ChatLine& line : room->lines)
            lines.push_back(line.sender + ":\t" + line.text);
    return lines;
}

std::string Flag(bool set) { return set ? "1" : "0"; }

}  // namespace

std::vector<std::string> AnswerQuestion(StandIn& standIn, const std::vector<std::string>& question)
{
    World& world = standIn.GetWorld();
    const std::string verb = question.empty() ? "" : question[0];
    // A missing argument reads as an empty text, so a short question never indexes past its
    // fields.
    const auto argument = [&](size_t i) {
        return i < question.size() ? question[i] : std::string();
    };
    if (verb == "lines-said-by")
        return world.LinesSaidBy(argument(1));
    if (verb == "icons-pressed")
        return world.IconsPressed();
    if (verb == "open-windows")
        return world.OpenWindows();
    if (verb == "commands-run")
        return Numbers(world.CommandsRun());
    if (verb == "chat-lines")
        return ChatLines(world);
    if (verb == "text-of")
        return {ControlText(HandleFrom(argument(1)))};
    // Only BST_CHECKED counts, so a three-state box in its indeterminate state answers "0".
    if (verb == "is-checked")
        return {Flag(SendMessageA(HandleFrom(argument(1)), BM_GETCHECK, 0, 0) == BST_CHECKED)};
    if (verb == "instant-messages-sent")
        return InstantMessagesSentLines(world);
    if (verb == "is-ignored")
        return {Flag(world.IsIgnored(argument(1)))};
    if (verb == "mail-preference")
        return {Flag(world.MailPreference(std::atoi(argument(1).c_str())))};
    if (verb == "member-says") {
        world.MemberSays(argument(1), argument(2));
        // MemberSays changes only the world; the refresh lets the client show the new line before
        // the asker gets its reply, which has no lines.
        standIn.Refresh();
    }
    return {};
}

std::vector<std::string> InstantMessagesSentLines(const World& world)
{
    std::vector<std::string> lines;
    for (const InstantMessage& message : world.InstantMessagesSent())
        lines.push_back(message.to + ":\t" + message.text);
    return lines;
}

}  // namespace velkor::standin
