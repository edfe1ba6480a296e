// DeleteDuplicateMailPage1 on the stand-in client's mailbox: n items of which a tenth repeat an
// earlier item's sender and subject, so 500 items hold 50 duplicates. Every test of an item finds
// the mailbox again and reads the item from the client, so the time grows with the square of n;
// the counter messages is what the program sent and posted to the client in one search.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/do_events.h"
#include "base/form.h"
#include "client/mail_deletion.h"
#include "client/mailbox.h"
#include "platform/user32.h"
#include "platform/win_constants.h"
#include "sim/backend.h"
#include "standin/standin.h"

namespace velkor {
namespace {

constexpr unsigned kReadMail = 301;  // Mail > Read Mail

// n items, the last n / 10 of them copies of earlier ones, all shuffled the same way every run.
std::vector<standin::Mail> MailboxOf(int n)
{
    const int duplicates = n / 10;
    std::vector<standin::Mail> mails;
    for (int i = 0; i < n - duplicates; ++i)
        mails.push_back(
            {"5/1/99", "Member" + std::to_string(i % 37), "Subject " + std::to_string(i), "body"});
    std::mt19937 random(n);
    for (int i = 0; i < duplicates; ++i)
        mails.push_back(mails[random() % static_cast<unsigned>(n - duplicates)]);
    std::shuffle(mails.begin(), mails.end(), random);
    return mails;
}

void DeleteDuplicateMailPage1Bench(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    size_t messages = 0;
    int remaining = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sim::Backend backend;
        standin::World world =
            standin::World().SignedOnAs("Velkor").WithMail(standin::MailList::Page1, MailboxOf(n));
        std::unique_ptr<standin::StandIn> client;
        const DWORD process = backend.Windows().StartProcess(
            [&] { client = std::make_unique<standin::StandIn>(world); });
        const ScopedEventPump pump(backend.Pump());
        SendMessageA(FindWindowA("AOL Frame25", nullptr), WM_COMMAND, kReadMail, 0);
        backend.Windows().ClearRecord();
        MemoryForm form;
        state.ResumeTiming();

        DeleteDuplicateMailPage1(form, true);

        state.PauseTiming();
        messages = backend.Windows().Record().size();
        remaining = CountMailPage1();
        backend.Windows().RunAsProcess(process, [&] { client.reset(); });
        state.ResumeTiming();
    }
    state.counters["messages"] = static_cast<double>(messages);
    state.counters["remaining"] = remaining;
}

BENCHMARK(DeleteDuplicateMailPage1Bench)
    ->DenseRange(100, 500, 100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor
