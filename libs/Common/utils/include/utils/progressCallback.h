#pragma once

#include "utils/Log.h"
#include "utils/StatsPrinters.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace corv::utils {

// Fraction done in [0, 1]; answers false to ask for a stop. An empty callback reports nothing.
using ProgressCallback = std::function<bool(float)>;

// Maps x in [0, 1] of a sub-task onto [start, end] of `outer` (single precision). Empty when `outer` is.
inline ProgressCallback nestedProgress(ProgressCallback outer, float start, float end)
{
    if (!outer) return {};
    const float span = end - start;
    return [outer = std::move(outer), start, span](float x) { return outer(span * x + start); };
}

struct ProgressStep {
    const char* name;
    float start;  // fraction of the whole run at which the step begins
};

// Splits one progress callback into the fixed steps of a function and books how long each step
// really took, so the planned fractions can be compared with the actual ones (printAllStats).
// Steps provides: static constexpr const char* name; static constexpr std::array<ProgressStep, N> steps.
template <class Steps>
class ProgressSteps {
    static constexpr std::size_t kCount = std::tuple_size_v<decltype(Steps::steps)>;

public:
    struct Stats {
        std::mutex mutex;
        std::array<std::int64_t, kCount> stepSum{};
        std::int64_t total = 0;

        void print(corv::log::LogLevel level)
        {
            if (static_cast<int>(level) > logLevel() || level > corv::log::Debug) return;
            std::lock_guard lock(mutex);
            CORV_LOG(level) << "step stats for " << Steps::name;
            for (std::size_t i = 0; i < kCount; ++i) {
                CORV_LOG(level) << Steps::steps[i].name << ": " << Steps::steps[i].start << ", actual = "
                                << static_cast<float>(stepSum[i]) / static_cast<float>(total);
            }
        }
    };

    explicit ProgressSteps(ProgressCallback callback) : callback(std::move(callback))
    {
        stats();
        runStart = now();
    }
    ProgressSteps(const ProgressSteps&) = delete;
    ProgressSteps& operator=(const ProgressSteps&) = delete;

    ~ProgressSteps()
    {
        const std::int64_t end = now();
        for (auto start : stepStart) {
            if (start == 0) return;
        }
        auto& s = stats();
        std::lock_guard lock(s.mutex);
        for (std::size_t i = 0; i < kCount; ++i) s.stepSum[i] += stepStart[i] - runStart;
        s.total += end - runStart;
    }

    // Starts step `id` and answers the callback for its share of the run. Throws std::out_of_range
    // for an id past the table.
    ProgressCallback step(int id)
    {
        const auto i = static_cast<std::size_t>(id);
        if (i >= kCount) throw std::out_of_range("invalid array<T, N> subscript");
        stepStart[i] = now();
        const float end = i + 1 < kCount ? Steps::steps[i + 1].start : 1.0f;
        return nestedProgress(callback, Steps::steps[i].start, end);
    }

private:
    // The accumulated times read by the tests, through their probe.
    friend struct ProgressStepsProbe;

    static Stats& stats()
    {
        static Stats* instance = [] {
            static Stats s;
            registerStatsPrinter([](corv::log::LogLevel level) { s.print(level); });
            return &s;
        }();
        return *instance;
    }

    static std::int64_t now()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    ProgressCallback callback;
    std::int64_t runStart = 0;
    std::array<std::int64_t, kCount> stepStart{};
};

} // namespace corv::utils
