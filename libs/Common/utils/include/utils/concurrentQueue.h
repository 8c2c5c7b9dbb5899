#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <limits>
#include <mutex>
#include <utility>

namespace corv::utils {

// Blocking FIFO between two pipeline steps. Capacity 0 makes it a hand-off queue: a push passes
// only while a consumer announced itself in pop. The largest capacity never blocks a push.
template <class T>
class ConcurrentQueue {
public:
    using value_type = T;
    static constexpr std::uint64_t kUnbounded = std::numeric_limits<std::uint64_t>::max();

    explicit ConcurrentQueue(std::uint64_t capacity = kUnbounded) : capacity_(capacity) {}
    ConcurrentQueue(const ConcurrentQueue&) = delete;
    ConcurrentQueue& operator=(const ConcurrentQueue&) = delete;

    // Leaves the item with the caller and answers false once the queue is finished.
    bool push(T&& item)
    {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] {
                return finished_ || items_.size() < capacity_ || waitingConsumers > 0;
            });
            if (waitingConsumers > 0) --waitingConsumers;
            if (finished_) return false;
            items_.push_back(std::move(item));
        }
        changed_.notify_all();
        return true;
    }

    // A finished queue still hands out what it holds; only finished and empty answers false.
    bool pop(T& item)
    {
        std::unique_lock lock(mutex_);
        if (capacity_ == 0) {
            ++waitingConsumers;
            changed_.notify_one();
        }
        changed_.wait(lock, [&] { return finished_ || !items_.empty(); });
        if (items_.empty()) return false;
        item = std::move(items_.front());
        items_.pop_front();
        lock.unlock();
        changed_.notify_all();
        return true;
    }

    void setFinished(bool discardPending = false)
    {
        std::deque<T> discarded;
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
            if (discardPending) discarded.swap(items_);
        }
        changed_.notify_all();
        // The discarded items are destroyed here, outside the lock.
    }

    std::uint64_t capacity() const { return capacity_; }
    bool isFinished() const
    {
        std::lock_guard lock(mutex_);
        return finished_;
    }
    std::size_t size() const
    {
        std::lock_guard lock(mutex_);
        return items_.size();
    }

private:
    const std::uint64_t capacity_;
    bool finished_ = false;
    std::deque<T> items_;
    std::uint64_t waitingConsumers = 0;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
};

} // namespace corv::utils
