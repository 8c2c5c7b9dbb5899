/*
 * Lets a test hold jobs at a known point: jobs block in arriveAndWait(), the test waits for their
 * arrival, then opens the gate.
 */
#pragma once

#include <condition_variable>
#include <mutex>

namespace qtgenerics::testing {

// Holds background jobs until the test opens it; counts the jobs that arrived.
class TestGate {
public:
    void arriveAndWait()
    {
        std::unique_lock lock(mutex_);
        ++arrived_;
        changed_.notify_all();
        // The condition guards against spurious wakeups and lets jobs pass at once when the gate
        // is already open.
        changed_.wait(lock, [this] { return open_; });
    }
    void waitForArrivals(int count)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return arrived_ >= count; });
    }
    void open()
    {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    int arrived()
    {
        std::lock_guard lock(mutex_);
        return arrived_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    int arrived_ = 0;
};

} // namespace qtgenerics::testing
