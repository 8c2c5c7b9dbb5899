#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>

namespace corv::stitching {

// Hands the indices 0 .. count - 1 (tiles, rows or grid points) to worker threads under a mutex.
// The first exception a worker reports is kept and cancels the queue; the caller rethrows it
// after joining the workers.
class TileIndexQueue {
public:
    // progress(fraction done) is asked at every pop; false cancels the queue.
    explicit TileIndexQueue(std::uint64_t count, std::function<bool(float)> progress = {})
        : count_(count), progress_(std::move(progress))
    {
    }

    // The next index; false when none is left or the queue was cancelled.
    bool next(std::uint64_t& index)
    {
        std::lock_guard lock(mutex_);
        if (cancelled_ || next_ >= count_)
            return false;
        if (progress_ && !progress_(static_cast<float>(next_) / static_cast<float>(count_))) {
            cancelled_ = true;
            return false;
        }
        index = next_++;
        return true;
    }
    // Keeps the first exception and cancels the queue.
    void fail(std::exception_ptr error)
    {
        std::lock_guard lock(mutex_);
        if (!error_)
            error_ = std::move(error);
        cancelled_ = true;
    }
    bool cancelled() const
    {
        std::lock_guard lock(mutex_);
        return cancelled_;
    }
    void rethrowIfFailed() const
    {
        std::lock_guard lock(mutex_);
        if (error_)
            std::rethrow_exception(error_);
    }

private:
    mutable std::mutex mutex_;
    std::uint64_t count_;
    std::uint64_t next_ = 0;
    std::function<bool(float)> progress_;
    bool cancelled_ = false;
    std::exception_ptr error_;
};

} // namespace corv::stitching
