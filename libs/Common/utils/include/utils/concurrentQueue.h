#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>

namespace corv::utils {

template <class...>
class PipelineExecutor;

// Blocking FIFO between two pipeline steps. Capacity 0 makes it a hand-off queue: a push passes
// only while a consumer announced itself in pop.
template <class T>
class ConcurrentQueue {
public:
    using value_type = T;

    explicit ConcurrentQueue(std::uint64_t capacity) : capacity(capacity) {}
    ConcurrentQueue(const ConcurrentQueue&) = delete;
    ConcurrentQueue& operator=(const ConcurrentQueue&) = delete;

    // Leaves the item with the caller and answers false once the queue is finished.
    bool push(T&& item)
    {
        {
            std::unique_lock lock(this->mutex);
            changed.wait(lock, [&] {
                return finished || items.size() < capacity || waitingConsumers > 0;
            });
            if (waitingConsumers > 0) --waitingConsumers;
            if (finished) return false;
            items.push_back(std::move(item));
        }
        changed.notify_all();
        return true;
    }

    // A finished queue still hands out what it holds; only finished and empty answers false.
    bool pop(T& item)
    {
        std::unique_lock lock(this->mutex);
        if (capacity == 0) {
            ++waitingConsumers;
            changed.notify_one();
        }
        changed.wait(lock, [&] { return finished || !items.empty(); });
        if (items.empty()) return false;
        item = std::move(items.front());
        items.pop_front();
        lock.unlock();
        changed.notify_all();
        return true;
    }

    void setFinished(bool discardPending = false)
    {
        std::deque<T> discarded;
        {
            std::lock_guard lock(this->mutex);
            finished = true;
            if (discardPending) discarded.swap(items);
        }
        changed.notify_all();
        // The discarded items are destroyed here, outside the lock.
    }

private:
    // The sequential runner looks at `capacity` to replace a hand-off queue for one call.
    template <class...>
    friend class PipelineExecutor;
    // The tests read the state without a public accessor.
    friend struct ConcurrentQueueProbe;

    const std::uint64_t capacity;
    bool finished = false;
    std::deque<T> items;
    std::uint64_t waitingConsumers = 0;
    mutable std::mutex mutex;
    std::condition_variable changed;
};

} // namespace corv::utils
