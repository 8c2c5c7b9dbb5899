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
    try {
        for (std::size_t i = 0; i < n; ++i)
            threads.emplace_back(run, i);
    } catch (...) {
        // A thread that cannot be started (std::system_error, resource unavailable) must not leave
        // the started ones joinable: destroying a joinable std::thread calls std::terminate and the
        // whole program would end. They are joined first, then the caller gets the error.
        for (auto& thread : threads)
            thread.join();
        throw;
    }
    for (auto& thread : threads)
        thread.join();
}

// The work once for every id, on min(threads, ids) threads that take one id at a time from a
// shared cursor, every worker thread calling its own copy of `work`, so that scratch buffers the
// work keeps are never shared. Progress before each id (never 1), false ends the loop with
// utils::CanceledException; the first exception of the work is rethrown after the join; below two
// threads everything runs on the caller's thread with one copy.
template <class Work>
void parallelForEach(const utils::ProgressCallback& progress, std::size_t threads, const std::vector<std::size_t>& ids,
                     const Work& work)
{
    Work context = work;
    utils::parallel_detail::runForEach(progress, threads, ids.begin(), ids.end(), context);
}

} // namespace corv::stitching
