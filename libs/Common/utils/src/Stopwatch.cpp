/*
 * Measures time on the steady clock and logs it. ScopedStopwatch reports its own lifetime from its
 * destructor. StopwatchCollection hands out Lap objects that write back into its maps when they
 * end, adding to a total per key. A Lap holds a plain pointer to its collection, so the collection
 * must outlive its laps.
 */
#include "utils/Stopwatch.h"

#include "utils/Log.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace corv::utils {
namespace {

std::int64_t nowNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void logDuration(const std::string& name, double milliseconds)
{
    if (milliseconds > 0.01) {
        CORV_LOG(corv::log::Info) << name << " took " << milliseconds << " ms.";
    } else {
        CORV_LOG(corv::log::Info) << name << " took " << milliseconds << " ms! Wow, that's fast!";
    }
}

} // namespace

ScopedStopwatch::ScopedStopwatch(std::string name, bool logStart)
    : name_(std::move(name)), start_(std::chrono::steady_clock::now())
{
    if (logStart) CORV_LOG(corv::log::Info) << name_ << " -started-.";
}

ScopedStopwatch::~ScopedStopwatch()
{
    // Below Info nothing would be shown, so the destructor leaves before reading the clock.
    if (logLevel() < corv::log::Info) return;
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start_;
    logDuration(name_, elapsed.count());
}

StopwatchCollection::Lap::Lap(StopwatchCollection* collection, std::string key, bool log)
    : collection_(collection), key_(std::move(key)), log_(log)
{
    if (!collection_) return;
    // A new key is created with start 0, and 0 means that no lap is running. The lap that sets the
    // start owns it; a second one for the same key meanwhile only logs a notice and adds no time.
    auto& start = collection_->runningStarts_[key_];
    if (start == 0) {
        start = nowNanoseconds();
        ownsStart_ = true;
    } else {
        CORV_LOG(corv::log::Info) << "Another stopwatch for key " << key_ << " already exists!";
    }
}

StopwatchCollection::Lap::Lap(Lap&& other) noexcept
    : collection_(std::exchange(other.collection_, nullptr)),
      key_(std::move(other.key_)),
      log_(other.log_),
      ownsStart_(other.ownsStart_)
{
}

StopwatchCollection::Lap::~Lap()
{
    if (!collection_ || !ownsStart_) return;
    auto& start = collection_->runningStarts_[key_];
    // Nanoseconds to milliseconds: 2500000 gives 2.5.
    const double elapsed = static_cast<double>(nowNanoseconds() - start) / 1e6;
    collection_->totals_[key_] += elapsed;
    // Back to 0, so the key can be timed again; laps of 2 ms and 3 ms add up to 5 ms.
    start = 0;
    if (log_) logDuration(key_, elapsed);
}

StopwatchCollection::StopwatchCollection(std::string name, bool verbose) : name_(std::move(name)), verbose_(verbose) {}

StopwatchCollection::~StopwatchCollection()
{
    if (verbose_) printSummary();
}

StopwatchCollection::Lap StopwatchCollection::startLap(const std::string& key)
{
    return startLap(key, verbose_);
}

StopwatchCollection::Lap StopwatchCollection::startLap(const std::string& key, bool log)
{
    if (totals_.find(key) == totals_.end()) keyOrder_.push_back(key);
    return Lap(this, key, log);
}

double StopwatchCollection::totalMilliseconds(const std::string& key) const
{
    const auto found = totals_.find(key);
    // A key whose first lap has not ended has no total yet and reads as 0.
    return found == totals_.end() ? 0.0 : found->second;
}

std::vector<std::pair<std::string, double>> StopwatchCollection::entries() const
{
    std::vector<std::pair<std::string, double>> list;
    list.reserve(keyOrder_.size());
    for (const auto& key : keyOrder_) list.emplace_back(key, totalMilliseconds(key));
    return list;
}

std::string StopwatchCollection::summary() const
{
    std::ostringstream text;
    text << name_ << " timing summary" << "\n" << "\n";
    text << std::left;
    double totalSeconds = 0.0;
    for (const auto& [key, milliseconds] : entries()) {
        const double seconds = milliseconds / 1000.0;
        totalSeconds += seconds;
        // setw holds for the next item only and must be repeated, while left, fixed and the
        // precision persist.
        text << std::setw(30) << key << std::fixed << std::setprecision(6) << seconds << " s" << "\n";
    }
    // Whole minutes are split off first: 125.5 s prints as 2 min 5.500000 s.
    const auto minutes = static_cast<long long>(std::trunc(totalSeconds / 60.0));
    text << std::setw(30) << "Total time" << minutes << " min " << std::fixed << std::setprecision(6)
         << totalSeconds - 60.0 * static_cast<double>(minutes) << " s" << "\n";
    return text.str();
}

void StopwatchCollection::printSummary() const
{
    CORV_LOG(corv::log::Notice) << summary();
    flushLog();
}

} // namespace corv::utils
