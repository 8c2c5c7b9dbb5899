#pragma once

#include "utils/CanceledException.h"
#include "utils/progressCallback.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace corv::utils {

namespace parallel_detail {

struct NoState {};

// The loop behind both forms of parallelForEach: every worker makes its state with makeState()
// (under the loop's lock) before its first element and calls task(state, element).
template <class Iterator, class MakeState, class Task>
void runForEach(const ProgressCallback& progress, std::size_t maxThreads, Iterator first, Iterator last,
                MakeState&& makeState, Task&& task)
{
    const auto n = static_cast<std::size_t>(std::distance(first, last));
    if (n == 0) return;
    const double step = 1.0 / static_cast<double>(n);
    double done = 0.0;
    const std::size_t threads = std::min(maxThreads, n);
    if (threads < 2) {
        auto state = makeState();
        for (; first != last; ++first) {
            if (progress && !progress(static_cast<float>(done))) throw CanceledException();
            task(state, *first);
            done += step;
        }
        return;
    }

    std::mutex mutex;
    std::exception_ptr error;
    Iterator cursor = first;
    const ProgressCallback progressCopy = progress;
    auto worker = [&] {
        std::unique_lock lock(mutex);
        std::optional<decltype(makeState())> state;
        try {
            state.emplace(makeState());
        } catch (...) {
            if (!error) error = std::current_exception();
            cursor = last;
            return;
        }
        for (;;) {
            if (cursor == last) return;
            if (progressCopy && !progressCopy(static_cast<float>(done))) {
                cursor = last;
                if (!error) error = std::make_exception_ptr(CanceledException());
                return;
            }
            Iterator element = cursor;
            ++cursor;
            lock.unlock();
            try {
                task(*state, *element);
            } catch (...) {
                lock.lock();
                if (!error) error = std::current_exception();
                cursor = last;
                return;
            }
            lock.lock();
            done += step;
        }
    };

    std::vector<std::thread> pool;
    pool.reserve(threads);
    try {
        for (std::size_t i = 0; i < threads; ++i) pool.emplace_back(worker);
    } catch (...) {
        // A thread could not be started: stop handing out elements, let the started ones drain.
        {
            std::lock_guard lock(mutex);
            cursor = last;
        }
        for (auto& thread : pool) thread.join();
        throw;
    }
    for (auto& thread : pool) thread.join();
    if (error) std::rethrow_exception(error);
}

} // namespace parallel_detail

// Runs task(element) for every element of [first, last) on up to maxThreads threads that take one
// element at a time. Before each element the progress callback (when set) gets the fraction finished
// so far (never 1); false ends the loop with CanceledException. The first exception of a task is
// rethrown after every thread has ended. With fewer than two threads everything runs on the caller's
// thread, in order.
template <class Iterator, class Task>
void parallelForEach(const ProgressCallback& progress, std::size_t maxThreads, Iterator first, Iterator last, Task&& task)
{
    parallel_detail::runForEach(
        progress, maxThreads, first, last, [] { return parallel_detail::NoState{}; },
        [&task](parallel_detail::NoState&, auto&& element) { task(std::forward<decltype(element)>(element)); });
}

// The same loop with one state per worker thread: makeState() runs once per thread (once in all on
// the caller's thread below two threads), under the loop's lock, and task(state, element) gets that
// thread's state, so scratch buffers are never shared. A throwing makeState() counts as a task failure.
template <class Iterator, class MakeState, class Task>
void parallelForEach(const ProgressCallback& progress, std::size_t maxThreads, Iterator first, Iterator last,
                     MakeState&& makeState, Task&& task)
{
    parallel_detail::runForEach(progress, maxThreads, first, last, std::forward<MakeState>(makeState),
                                std::forward<Task>(task));
}

template <class Range, class Task>
void parallelForEach(const ProgressCallback& progress, std::size_t maxThreads, Range& range, Task&& task)
{
    parallelForEach(progress, maxThreads, std::begin(range), std::end(range), std::forward<Task>(task));
}

namespace parallel_detail {
// A forward iterator over an index range, so index loops share parallelForEach's scheduling.
struct IndexIterator {
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::size_t*;
    using reference = std::size_t;
    std::size_t index = 0;
    std::size_t operator*() const { return index; }
    IndexIterator& operator++()
    {
        ++index;
        return *this;
    }
    IndexIterator operator++(int)
    {
        auto old = *this;
        ++index;
        return old;
    }
    bool operator==(const IndexIterator&) const = default;
};
} // namespace parallel_detail

// body(index) for every index in [begin, end) on `threads` threads (inline below two).
template <class Body>
void parallelFor(std::size_t begin, std::size_t end, std::size_t threads, Body&& body,
                 const ProgressCallback& progress = {})
{
    if (end <= begin) return;
    parallelForEach(progress, threads, parallel_detail::IndexIterator{begin}, parallel_detail::IndexIterator{end},
                    std::forward<Body>(body));
}

} // namespace corv::utils
