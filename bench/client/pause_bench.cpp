// How much of a core a Pause of 1 second uses on the real clock, with the stand-in client signed
// on and taking its turn at every DoEvents, as in the desktop program. The counter core_percent is
// the process's CPU time over the wall time of the pause; it should stay under 3%.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include <memory>
#include "base/do_events.h"
#include "client/pause.h"

#include "sim/backend.h"
#include "standin/standin.h"

namespace velkor {
namespace {

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void PauseOneSecond(benchmark::State& state)
{
    sim::Backend backend;
    standin::World world =
        standin::World().SignedOnAs("Velkor").InRoom("Town Square", {"Guest1", "Guest2"});
    std::unique_ptr<standin::StandIn> client;
    const DWORD process =
        backend.Windows().StartProcess([&] { client = std::make_unique<standin::StandIn>(world); });
    const ScopedEventPump pump(backend.Pump());
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const double cpuStart = ProcessCpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        Pause(1.0);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        cpu += ProcessCpuSeconds() - cpuStart;
    }
    state.counters["core_percent"] = 100 * cpu / wall;
    backend.Windows().RunAsProcess(process, [&] { client.reset(); });
}

BENCHMARK(PauseOneSecond)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velkor
