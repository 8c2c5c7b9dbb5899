#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corv::utils {

// Times one scope and logs "<name> took <ms> ms." at INFO when it ends.
class ScopedStopwatch {
public:
    explicit ScopedStopwatch(std::string name, bool logStart = false);
    ~ScopedStopwatch();
    ScopedStopwatch(const ScopedStopwatch&) = delete;
    ScopedStopwatch& operator=(const ScopedStopwatch&) = delete;

private:
    std::string name_;
    std::chrono::steady_clock::time_point start_;
};

// Accumulates the time of named laps (a key may run many times) and prints a summary table.
// Not synchronised: a collection and its laps belong to one thread at a time.
class StopwatchCollection {
public:
    class Lap {
    public:
        Lap(Lap&& other) noexcept;
        Lap& operator=(Lap&&) = delete;
        Lap(const Lap&) = delete;
        ~Lap();

    private:
        friend class StopwatchCollection;
        Lap(StopwatchCollection* collection, std::string key, bool log);
        StopwatchCollection* collection_;
        std::string key_;
        bool log_;
        // False for a lap started while another lap of its key ran: such a lap measures nothing.
        // Measuring it would set the running start back to 0 when it ends, and the first lap
        // would then add the whole time since the clock's epoch to the key's total.
        bool ownsStart_ = false;
    };

    StopwatchCollection(std::string name, bool verbose);
    ~StopwatchCollection();
    StopwatchCollection(const StopwatchCollection&) = delete;
    StopwatchCollection& operator=(const StopwatchCollection&) = delete;

    Lap startLap(const std::string& key);
    Lap startLap(const std::string& key, bool log);
    double totalMilliseconds(const std::string& key) const;
    // The name the pipeline and the image loading call totalMilliseconds by.
    double find(const std::string& key) const { return totalMilliseconds(key); }
    // (key, total milliseconds) in first-use order.
    std::vector<std::pair<std::string, double>> entries() const;
    // Logs the summary as one NOTICE statement and flushes the console.
    void printSummary() const;

private:
    // The collection's tests read the summary text.
    friend struct StopwatchCollectionProbe;
    // The text printSummary logs.
    std::string summary() const;
    std::string name_;
    std::map<std::string, std::int64_t> runningStarts_;  // steady-clock nanoseconds; 0: not running
    std::map<std::string, double> totals_;
    bool verbose_;
    std::vector<std::string> keyOrder_;
};

} // namespace corv::utils
