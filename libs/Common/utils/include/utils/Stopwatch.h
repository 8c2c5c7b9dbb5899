#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corv::utils {

// Times one scope and logs "<name> took <ms> ms." at INFO when it stops (destruction or stop()).
class ScopedStopwatch {
public:
    explicit ScopedStopwatch(std::string name, bool logStart = false);
    ~ScopedStopwatch();
    ScopedStopwatch(const ScopedStopwatch&) = delete;
    ScopedStopwatch& operator=(const ScopedStopwatch&) = delete;
    // Logs the duration now; later calls and the destructor log nothing more.
    void stop();

private:
    std::string name_;
    std::chrono::steady_clock::time_point start_;
    bool stopped_ = false;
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
        bool ownsStart_ = false;  // false for a lap started while another lap of its key ran
    };

    StopwatchCollection(std::string name, bool verbose);
    ~StopwatchCollection();
    StopwatchCollection(const StopwatchCollection&) = delete;
    StopwatchCollection& operator=(const StopwatchCollection&) = delete;

    Lap startLap(const std::string& key);
    Lap startLap(const std::string& key, bool log);
    double totalMilliseconds(const std::string& key) const;
    double find(const std::string& key) const { return totalMilliseconds(key); }
    // (key, total milliseconds) in first-use order.
    std::vector<std::pair<std::string, double>> entries() const;
    std::string summary() const;
    // Logs the summary as one NOTICE statement and flushes the console.
    void printSummary() const;

private:
    std::string name_;
    std::map<std::string, std::int64_t> runningStarts_;  // steady-clock nanoseconds; 0: not running
    std::map<std::string, double> totals_;
    bool verbose_;
    std::vector<std::string> keyOrder_;
};

} // namespace corv::utils
