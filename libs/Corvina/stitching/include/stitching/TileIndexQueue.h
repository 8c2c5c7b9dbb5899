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
// exception, cancels the queue; the owner rethrows `failure` after joining the workers and reports
// success as not `cancelled`. Item: an index, or a pair or triple of 64-bit values.
template <class Item = std::uint64_t>
class TileIndexQueue {
public:
    explicit TileIndexQueue(std::function<bool(float)> progress = {}) : progress(std::move(progress)) {}

    // The items first .. first + count - 1, replacing any left.
    void fill(std::uint64_t count, std::uint64_t first = 0)
    {
        static_assert(std::is_integral_v<Item>, "consecutive items are indices");
        std::lock_guard lock(mutex);
        items.resize(count);
        std::iota(items.begin(), items.end(), static_cast<Item>(first));
        total = items.size();
        reportEvery = std::max<std::size_t>(1, total / 500);
    }
    // A copy of the given items in their order, replacing any left.
    void fill(const std::vector<Item>& given)
    {
        std::lock_guard lock(mutex);
        items = given;
        total = items.size();
        reportEvery = std::max<std::size_t>(1, total / 500);
    }

    // The next item; false when none is left, the queue was cancelled, or progress said stop
    // (the item is then taken but left unprocessed). An empty callback fails like a throwing one.
    bool pop(Item& item)
    {
        std::lock_guard lock(mutex);
        if (items.empty() || cancelled)
            return false;
        item = items.back();
        items.pop_back();
        const std::size_t remaining = items.size();
        if (remaining % reportEvery != 0)
            return true;
        try {
            const bool go = progress(static_cast<float>(total - remaining) / static_cast<float>(total));
            cancelled = !go;
            return go;
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
            cancelled = true;
            return false;
        }
    }

    std::size_t total = 0;
    std::size_t reportEvery = 1;
    bool cancelled = false;
    std::mutex mutex;
    std::vector<Item> items;
    std::function<bool(float)> progress;
    std::exception_ptr failure;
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
            std::lock_guard lock(queue.mutex);
            if (!queue.failure)
                queue.failure = std::current_exception();
            queue.cancelled = true;
        }
    };
    runOnThreads(threads, guarded);
}

} // namespace corv::stitching
