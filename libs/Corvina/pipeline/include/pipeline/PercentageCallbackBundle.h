#pragma once

#include "utils/progressCallback.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <utility>

namespace corv::bundle {

// Maps an engine call's 0-to-1 progress onto [start, end] of a run's callback, forwarding at most
// one report every 0.1 s (the first always), and remembers whether the callback asked to stop.
// The functor may be called from several threads at once.
class PercentageCallbackBundle {
public:
    explicit PercentageCallbackBundle(utils::ProgressCallback callback) : state_(std::make_shared<State>())
    {
        state_->callback = std::move(callback);
    }

    void setRange(float start, float end)
    {
        std::lock_guard lock(state_->mutex);
        state_->start = start;
        state_->end = end;
    }
    void setRange(std::pair<float, float> range) { setRange(range.first, range.second); }

    bool cancelled() const
    {
        std::lock_guard lock(state_->mutex);
        return state_->cancelled;
    }

    // The callable handed to the engine; it shares this object's state and may outlive it.
    utils::ProgressCallback getFunctor() const
    {
        return [state = state_](float fraction) {
            std::lock_guard lock(state->mutex);
            const auto now = std::chrono::steady_clock::now();
            if (now - state->lastReport < std::chrono::milliseconds(100)) return true;
            state->lastReport = now;
            if (!state->callback) return true;
            const bool goOn = state->callback(state->start + fraction * (state->end - state->start));
            if (!goOn) state->cancelled = true;  // a stop once asked stays asked
            return goOn;
        };
    }

private:
    struct State {
        mutable std::mutex mutex;
        utils::ProgressCallback callback;
        float start = 0.0f;
        float end = 1.0f;
        bool cancelled = false;
        std::chrono::steady_clock::time_point lastReport = std::chrono::steady_clock::now() - std::chrono::hours(1);
    };
    std::shared_ptr<State> state_;
};

} // namespace corv::bundle
