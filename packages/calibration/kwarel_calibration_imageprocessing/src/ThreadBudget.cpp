#include "kwarel_calibration_imageprocessing/ThreadBudget.h"

#include "utils/parallelFor.h"

#include <omp.h>

#include <algorithm>

namespace kwarel::calibration {

namespace {

thread_local unsigned tBudget = 0; // 0: not set on this thread

} // namespace

unsigned threadBudget()
{
    if (tBudget == 0)
        return static_cast<unsigned>(std::max(1, omp_get_max_threads()));
    return tBudget;
}

ThreadBudgetScope::ThreadBudgetScope(unsigned threads) : previous_(tBudget)
{
    tBudget = std::max(1u, threads);
}

ThreadBudgetScope::~ThreadBudgetScope()
{
    tBudget = previous_;
}

void parallelTasks(std::size_t count, const std::function<void(std::size_t)>& body, unsigned maxThreads)
{
    if (count == 0)
        return;
    const unsigned budget = threadBudget();
    const auto threads = static_cast<unsigned>(std::min<std::size_t>({budget, count, std::max(1u, maxThreads)}));
    if (threads < 2) {
        for (std::size_t k = 0; k < count; ++k)
            body(k);
        return;
    }
    const unsigned inner = std::max(1u, budget / threads);
    corv::utils::parallelFor(0, count, threads, [&](std::size_t k) {
        ThreadBudgetScope scope(inner);
        body(k);
    });
}

} // namespace kwarel::calibration
