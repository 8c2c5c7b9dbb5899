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
#include <type_traits>
#include <utility>
#include <vector>

namespace corv::utils {

// What the worker threads of one parallelForEach call share. cursor, done and firstError change only
// under mutex; the progress callback is called with mutex held, so calls never overlap. The task
// is the caller's record: every worker calls its own copy of it with each item it takes.
template <class Iterator, class Context>
struct ParallelForEachJob {
    Iterator cursor;  // the next element to hand out
    Iterator end;
    Context& context;
    std::mutex mutex;
    std::exception_ptr firstError; // the first failure (or cancellation) wins
    double* progress = nullptr; // fraction of the elements whose work has finished
    double step = 0.0;          // 1 / n
    ProgressCallback progressCallback;
};

// The body of one worker thread: copies the context, then takes one element at a time until the
// elements run out, the callback refuses or something failed. Never throws: a failure of the copy,
// the work or the callback is stored in job.firstError (unless one is there already) and stops the
// hand-out.
template <class Iterator, class Context>
void parallelForEachWorker(ParallelForEachJob<Iterator, Context>& job) noexcept
{
    std::unique_lock lock(job.mutex);
    try {
        Context own = job.context;
        for (;;) {
            if (job.cursor == job.end) return;
            if (job.progressCallback && !job.progressCallback(static_cast<float>(*job.progress))) {
                job.cursor = job.end;
                if (!job.firstError) job.firstError = std::make_exception_ptr(CanceledException());
                return;
            }
            Iterator element = job.cursor;
            ++job.cursor;
            lock.unlock();
            own(*element);
            lock.lock();
            *job.progress += job.step;
        }
    } catch (...) {
        if (!lock.owns_lock()) lock.lock();
        if (!job.firstError) job.firstError = std::current_exception();
        job.cursor = job.end;
    }
}

namespace parallel_detail {

// The loop behind every form of parallelForEach: every worker copies the context (under the
// loop's lock) before its first element and calls its copy with each element.
template <class Iterator, class Context>
void runForEach(const ProgressCallback& progress, std::size_t maxThreads, Iterator first, Iterator last,
                Context& context)
{
    const auto n = static_cast<std::size_t>(std::distance(first, last));
    if (n == 0) return;
    const double step = 1.0 / static_cast<double>(n);
    const std::size_t threads = std::min(maxThreads, n);
    if (threads < 2) {
        double done = 0.0;
        Context own = context;
        for (; first != last; ++first) {
            if (progress && !progress(static_cast<float>(done))) throw CanceledException();
            own(*first);
            done += step;
        }
        return;
    }

    double done = 0.0;
    ParallelForEachJob<Iterator, Context> job{first, last, context, {}, {}, &done, step, progress};

    std::vector<std::thread> pool;
    pool.reserve(threads);
    try {
        for (std::size_t i = 0; i < threads; ++i) pool.emplace_back([&job] { parallelForEachWorker(job); });
    } catch (...) {
        // A thread could not be started: stop handing out elements, let the started ones drain.
        {
            std::lock_guard lock(job.mutex);
            job.cursor = job.end;
        }
        for (auto& thread : pool) thread.join();
        throw;
    }
    for (auto& thread : pool) thread.join();
    job.progressCallback = nullptr;
    if (job.firstError) std::rethrow_exception(job.firstError);
}

// The plain form's context: every copy calls the caller's one task.
template <class Task>
struct SharedTask {
    Task* task;
    template <class Element>
    void operator()(Element&& element) const { (*task)(std::forward<Element>(element)); }
};

// The per-thread-state form's context: a copy makes its own state, so scratch buffers are never
// shared; the caller's record has none.
template <class MakeState, class Task>
struct StatefulTask {
    using State = std::invoke_result_t<MakeState&>;
    MakeState* makeState;
    Task* task;
    std::optional<State> state;

    StatefulTask(MakeState& make, Task& work) : makeState(&make), task(&work) {}
    StatefulTask(const StatefulTask& other) : makeState(other.makeState), task(other.task), state((*makeState)()) {}
    StatefulTask& operator=(const StatefulTask&) = delete;
    template <class Element>
    void operator()(Element&& element) { (*task)(*state, std::forward<Element>(element)); }
};

} // namespace parallel_detail

// Runs task(element) for every element of [first, last) on up to maxThreads threads that take one
// element at a time. Before each element the progress callback (when set) gets the fraction finished
// so far (never 1); false ends the loop with CanceledException. The first exception of a task is
// rethrown after every thread has ended. With fewer than two threads everything runs on the caller's
// thread, in order.
template <class Iterator, class Task>
void parallelForEach(const ProgressCallback& progress, std::size_t maxThreads, Iterator first, Iterator last, Task&& task)
{
    parallel_detail::SharedTask<std::remove_reference_t<Task>> context{&task};
    parallel_detail::runForEach(progress, maxThreads, first, last, context);
}

// The same loop with one state per worker thread: makeState() runs once per thread (once in all on
// the caller's thread below two threads), under the loop's lock, and task(state, element) gets that
// thread's state, so scratch buffers are never shared. A throwing makeState() counts as a task failure.
template <class Iterator, class MakeState, class Task>
void parallelForEach(const ProgressCallback& progress, std::size_t maxThreads, Iterator first, Iterator last,
                     MakeState&& makeState, Task&& task)
{
    parallel_detail::StatefulTask<std::remove_reference_t<MakeState>, std::remove_reference_t<Task>> context(makeState,
                                                                                                            task);
    parallel_detail::runForEach(progress, maxThreads, first, last, context);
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

// The same loop with the progress callback and the thread count first.
template <class Body>
void parallelFor(const ProgressCallback& progress, std::size_t threads, std::size_t first, std::size_t end, Body&& body)
{
    parallelFor(first, end, threads, std::forward<Body>(body), progress);
}

} // namespace corv::utils
