#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace corv::bundle {

// Maps a step's own progress onto its sub-range of the pipeline's progress and forwards at most one
// report per interval; remembers whether the last forwarded report asked to cancel. Used from one
// thread at a time: the thread that runs the step.
class PercentageCallbackBundle {
public:
    explicit PercentageCallbackBundle(std::function<bool(float)> callback);

    void setRange(float start, float end);
    void setRange(const std::pair<float, float>& range) { setRange(range.first, range.second); }
    // The progress function of the current range; it refers to this adaptor, which must outlive it.
    std::function<bool(float)> getFunctor();

    std::function<bool(float)> callback;
    double interval = 0.1; // seconds
    float start = 0.0f;
    float end = 1.0f;
    bool cancelled = false; // the last forwarded report returned false
    std::int64_t lastReport; // 100-ns ticks of the system clock

private:
    static std::int64_t now();
    bool report(float fraction);
};

} // namespace corv::bundle
