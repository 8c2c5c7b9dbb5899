#pragma once

#include "stitching/ParallelWorkers.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <numeric>
#include <thread>
#include <type_traits>
#include <vector>

namespace corv::stitching {

// Hands work items (tiles, rows, grid points) to worker threads under a mutex, from the highest
// down. Every reportEvery-th pop reports the done fraction; a false answer, or the first worker
// exception, cancels the queue; the owner rethrows that exception after joining the workers.
// Item: an index, or a pair or triple of 64-bit values.
template <class Item = std::uint64_t>
class TileIndexQueue {
public:
    // An empty progress callback reports nothing: a queue whose caller passed no listener (the
    // tile mapping's progress is optional) would otherwise cancel itself at its first report with
    // bad_function_call and drop the rest of its work.
    explicit TileIndexQueue(std::function<bool(float)> progress = {}) : progress_(std::move(progress)) {}

    // The items first .. first + count - 1, replacing any left.
    void fill(std::uint64_t count, std::uint64_t first = 0)
    {
        static_assert(std::is_integral_v<Item>, "consecutive items are indices");
        std::lock_guard lock(mutex_);
        items_.resize(count);
        std::iota(items_.begin(), items_.end(), static_cast<Item>(first));
        total_ = items_.size();
        reportEvery_ = std::max<std::size_t>(1, total_ / 500);
    }
    // A copy of the given items in their order, replacing any left.
    void fill(const std::vector<Item>& items)
    {
        std::lock_guard lock(mutex_);
        items_ = items;
        total_ = items_.size();
        reportEvery_ = std::max<std::size_t>(1, total_ / 500);
    }

    // The next item; false when none is left, the queue was cancelled, or progress said stop
    // (the item is then taken but left unprocessed).
    bool pop(Item& item)
    {
        std::lock_guard lock(mutex_);
        if (cancelled_ || items_.empty())
            return false;
        item = items_.back();
        items_.pop_back();
        const std::size_t remaining = items_.size();
        if (remaining % reportEvery_ != 0 || !progress_) // no listener: see the constructor
            return true;
        try {
            const bool go = progress_(static_cast<float>(total_ - remaining) / static_cast<float>(total_));
            cancelled_ = !go;
            return go;
        } catch (...) {
            if (!failure_)
                failure_ = std::current_exception();
            cancelled_ = true;
            return false;
        }
    }
    // Keeps the first exception and cancels the queue.
    void fail(std::exception_ptr error)
    {
        std::lock_guard lock(mutex_);
        if (!failure_)
            failure_ = std::move(error);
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
        if (failure_)
            std::rethrow_exception(failure_);
    }

private:
    std::size_t total_ = 0;
    std::size_t reportEvery_ = 1;
    bool cancelled_ = false;
    mutable std::mutex mutex_;
    std::vector<Item> items_;
    std::function<bool(float)> progress_;
    std::exception_ptr failure_;
};

// Runs worker(index) for the indices 0 .. threads - 1 on as many threads (on the calling thread
// for 1, not at all for 0) and joins them. An exception leaving a worker is kept by the queue as
// its failure (the first one only) and cancels it; rethrowing it is the caller's task.
template <class Item, class Worker>
void runParallel(TileIndexQueue<Item>& queue, std::size_t threads, Worker&& worker)
{
    auto guarded = [&](std::size_t index) {
        try {
            worker(index);
        } catch (...) {
            queue.fail(std::current_exception());
        }
    };
    runOnThreads(threads, guarded);
}

} // namespace corv::stitching
