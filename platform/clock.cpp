/*
 * Supplies the time of day from the machine's local clock or from an installed replacement, which
 * CurrentClock looks up on each call through one shared pointer.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>
#include <utility>

namespace velkor {
namespace {

Clock*& InstalledClock()
{
    static Clock* clock = nullptr;
    return clock;
}

}  // namespace

double SystemClock::SecondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    // The calendar fields hold whole seconds only, so the rest of now is added back as a fraction.
    const auto fraction = duration<double>(now - system_clock::from_time_t(seconds)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

void SystemClock::Sleep(double seconds)
{
    if (seconds > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

Clock& CurrentClock()
{
    static SystemClock system;
    Clock* installed = InstalledClock();
    return installed ? *installed : system;
}

Clock* InstallClock(Clock* clock) { return std::exchange(InstalledClock(), clock); }

double ElapsedSeconds(double start, double now)
{
    // From 86390 to 5 the difference is -86385, and adding a day gives 15 seconds.
    const double elapsed = now - start;
    return elapsed < 0 ? elapsed + kSecondsPerDay : elapsed;
}

}  // namespace velkor
