#pragma once

#include "utils/parallelFor.h"

#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

namespace corv::stitching {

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
