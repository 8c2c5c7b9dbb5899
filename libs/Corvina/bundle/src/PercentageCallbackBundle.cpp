/*
 * Passes progress on to a callback, scaled to a range and limited to one report per interval.
 * Reports in between are dropped and answered with true, so work continues and a stop request
 * comes only from a forwarded one.
 */
#include "bundle/PercentageCallbackBundle.h"

#include <chrono>

namespace corv::bundle {

// One hour back, so that the first report is always forwarded.
PercentageCallbackBundle::PercentageCallbackBundle(std::function<bool(float)> callback)
    : callback(std::move(callback)), lastReport(now() - 36'000'000'000)
{
}

std::int64_t PercentageCallbackBundle::now()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void PercentageCallbackBundle::setRange(float from, float to)
{
    start = from;
    end = to;
}

// The functor refers to this object, which must outlive it.
std::function<bool(float)> PercentageCallbackBundle::getFunctor()
{
    return [this](float fraction) { return report(fraction); };
}

bool PercentageCallbackBundle::report(float fraction)
{
    // With a range of 20 to 60, a fraction of 0.5 becomes 40.
    const float value = start + (end - start) * fraction;
    const std::int64_t time = now();
    if (!(double(time - lastReport) / 10'000'000.0 > interval)) return true;
    bool carryOn = true;
    if (callback) carryOn = callback(value);
    cancelled = !carryOn;
    lastReport = time;
    return carryOn;
}

} // namespace corv::bundle
