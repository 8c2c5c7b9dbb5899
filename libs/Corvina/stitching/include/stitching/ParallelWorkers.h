#pragma once

#include "utils/parallelFor.h"

#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace corv::stitching {

// Runs body on n threads and joins them in creation order; n = 1 runs it on the calling thread,
// n = 0 runs nothing. A body taking a std::size_t receives its thread's index (0 <= i < n). The
// body must not let exceptions out when n > 1: a thread cannot hand them to the caller.
template <class Body>
void runOnThreads(std::size_t n, Body&& body)
{
    auto run = [&body](std::size_t index) {
        if constexpr (std::is_invocable_v<Body&, std::size_t>)
            body(index);
        else
            body();
    };
    if (n == 0)
        return;
    if (n == 1) {
        run(0);
        return;
    }
    std::vector<std::thread> threads;
    threads.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        threads.emplace_back(run, i);
    for (auto& thread : threads)
        thread.join();
}

// utils::parallelForEach, with every worker thread calling its own copy of `prototype`, so that
// scratch buffers the task keeps are never shared. Progress before each element (never 1), false
// ends the loop with utils::CanceledException; the first task exception is rethrown after the
// join; below two threads everything runs on the caller's thread with one copy.
template <class Iterator, class Task>
void parallelForEach(const utils::ProgressCallback& progress, std::size_t maxThreads, Iterator first, Iterator last,
                     const Task& prototype)
{
    std::mutex mutex;
    std::unordered_map<std::thread::id, std::unique_ptr<Task>> copies;
    utils::parallelForEach(progress, maxThreads, first, last, [&](auto&& element) {
        Task* own = nullptr;
        {
            std::lock_guard lock(mutex);
            auto& slot = copies[std::this_thread::get_id()];
            if (!slot)
                slot = std::make_unique<Task>(prototype);
            own = slot.get();
        }
        (*own)(element);
    });
}

} // namespace corv::stitching
