#include "bundle/PercentageCallbackBundle.h"

#include <chrono>

namespace corv::bundle {

PercentageCallbackBundle::PercentageCallbackBundle(std::function<bool(float)> callback)
    : callback(std::move(callback)), lastReport(now() - 36'000'000'000)
{
}

// Ticks of the steady clock: with the system clock a clock set back (a time server, a manual
// change) would hold every report back for as long as it went back.
std::int64_t PercentageCallbackBundle::now()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void PercentageCallbackBundle::setRange(float from, float to)
{
    std::lock_guard lock(mutex_);
    start = from;
    end = to;
}

std::function<bool(float)> PercentageCallbackBundle::getFunctor()
{
    return [this](float fraction) { return report(fraction); };
}

// Under the lock: the engines that get this function from the pipeline (rig alignment, the
// densification and surface-model packages) call it from their worker threads, and unguarded
// the range, the last report time and `cancelled` would be read and written at once.
bool PercentageCallbackBundle::report(float fraction)
{
    std::lock_guard lock(mutex_);
    const float value = start + (end - start) * fraction;
    const std::int64_t time = now();
    if (!(double(time - lastReport) / 10'000'000.0 > interval)) return true;
    lastReport = time;
    if (!callback) {
        cancelled = false;
        return true;
    }
    const bool carryOn = callback(value);
    cancelled = !carryOn;
    return carryOn;
}

} // namespace corv::bundle
