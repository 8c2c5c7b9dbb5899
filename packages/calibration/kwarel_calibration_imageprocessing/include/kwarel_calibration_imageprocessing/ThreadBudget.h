#pragma once

// How many threads one step of the calibration may use. Work over many photos or pairs runs them
// side by side, each on one thread; a step that runs alone spreads its own loops over the budget.
// Workers wait blocked, never spinning, so threads on a busy machine cost no time beyond their share.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace kwarel::calibration {

// Threads the calling thread may use: OpenMP's thread limit (OMP_NUM_THREADS) unless an enclosing
// parallel step lowered it.
unsigned threadBudget();

// Sets the calling thread's budget (at least 1), and its OpenMP team size with it, for the
// lifetime of the scope.
class ThreadBudgetScope {
public:
    explicit ThreadBudgetScope(unsigned threads);
    ~ThreadBudgetScope();
    ThreadBudgetScope(const ThreadBudgetScope&) = delete;
    ThreadBudgetScope& operator=(const ThreadBudgetScope&) = delete;

private:
    unsigned previous_;
    int previousTeam_;
};

// body(k) for every k in [0, count), on up to min(threadBudget(), count, maxThreads) threads that
// take one k at a time: the caller's thread and helpers kept for the program's lifetime (so
// per-thread buffers live on from one step to the next). Each body gets the budget
// threadBudget() / threads (at least 1), so nested steps do not multiply the threads. The first
// exception of a body is rethrown after all threads have ended.
void parallelTasks(std::size_t count, const std::function<void(std::size_t)>& body, unsigned maxThreads = ~0u);

} // namespace kwarel::calibration
