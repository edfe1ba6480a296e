// Worlds with mail for the tests of the mail lists and their deletion, and the client's two mail
// windows opened as a user opens them, from the menu bar.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/form.h"
#include "platform/user32.h"
#include "platform/wait.h"
#include "platform/win_constants.h"
#include "tests/support/client_harness.h"
#include "tests/support/client_windows.h"

namespace velkor::test {

inline standin::Mail MailFrom(std::string sender, std::string subject)
{
    return {"5/1/99", std::move(sender), std::move(subject), "body"};
}

inline standin::World MailWorld(std::vector<standin::Mail> page1,
                                std::vector<standin::Mail> saved = {})
{
    return DefaultWorld()
        .WithMail(standin::MailList::Page1, std::move(page1))
        .WithMail(standin::MailList::Saved, std::move(saved));
}

// Opens "<screen name>'s Online Mailbox" and "Incoming/Saved Mail" (Mail > Read Mail, Mail >
// Incoming/Saved Mail), waits for both, then forgets the messages that took.
inline void OpenMailWindows(ClientHarness& harness)
{
    const HWND main = Resolve(kMainWindow);
    const std::string mailbox = harness.World().ScreenName() + "'s Online Mailbox";
    SendMessageA(main, WM_COMMAND, 301, 0);
    SendMessageA(main, WM_COMMAND, 303, 0);
    EXPECT_TRUE(WaitUntil([&] { return FindMdiChild(mailbox.c_str()) && Resolve(kSavedMail); }));
    harness.Windows().ClearRecord();
}

// A form that keeps every caption it is given, in order.
class CaptionLog : public MemoryForm {
public:
    explicit CaptionLog(const Text& caption) { MemoryForm::SetCaption(caption); }
    void SetCaption(const Text& caption) override
    {
        MemoryForm::SetCaption(caption);
        captions_.push_back(caption);
    }
    const std::vector<Text>& Captions() const { return captions_; }

private:
    std::vector<Text> captions_;
};

}  // namespace velkor::test
