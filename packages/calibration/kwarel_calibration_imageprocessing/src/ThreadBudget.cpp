#include "kwarel_calibration_imageprocessing/ThreadBudget.h"

#include <omp.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kwarel::calibration {

namespace {

thread_local unsigned tBudget = 0; // 0: not set on this thread

// One call of parallelTasks: tasks are claimed one by one by the caller and its helpers.
struct Job {
    const std::function<void(std::size_t)>* body = nullptr;
    std::size_t count = 0;
    unsigned inner = 1;
    unsigned helpersWanted = 0; // helpers that may still join
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex mutex;
    std::condition_variable finished;
    std::size_t done = 0;
    std::exception_ptr error;

    // Claims and runs tasks until none is left.
    void work()
    {
        ThreadBudgetScope scope(inner);
        for (;;) {
            const std::size_t k = next.fetch_add(1);
            if (k >= count)
                return;
            std::exception_ptr caught;
            if (!failed.load()) {
                try {
                    (*body)(k);
                } catch (...) {
                    caught = std::current_exception();
                    failed = true;
                }
            }
            std::lock_guard lock(mutex);
            if (caught && !error)
                error = caught;
            if (++done == count)
                finished.notify_all();
        }
    }
};

// Helper threads kept for the whole run of the program; they sleep on a condition variable between
// jobs (never spinning), so the same threads and their per-thread buffers serve every step. Steps
// that run side by side (photos on their own workers, each spreading its loops) each get the
// helpers they ask for: the pool grows until every helper still wanted has an idle thread, not
// only as many as the largest single step.
class HelperPool {
public:
    static HelperPool& instance()
    {
        static HelperPool* pool = new HelperPool; // never destroyed: helpers may outlive static objects
        return *pool;
    }

    void offer(const std::shared_ptr<Job>& job, unsigned helpers)
    {
        std::lock_guard lock(mutex_);
        job->helpersWanted = helpers;
        queue_.push_back(job);
        wanted_ += helpers;
        while (idle_ < wanted_ && threads_.size() < kMaxHelpers) {
            threads_.emplace_back([this] { run(); });
            ++idle_;
        }
        wake_.notify_all();
    }

    // No helper joins the job after this.
    void withdraw(const std::shared_ptr<Job>& job)
    {
        std::lock_guard lock(mutex_);
        const auto it = std::find(queue_.begin(), queue_.end(), job);
        if (it == queue_.end())
            return;
        wanted_ -= job->helpersWanted;
        queue_.erase(it);
    }

private:
    static constexpr std::size_t kMaxHelpers = 255;

    void run()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return !queue_.empty(); });
            std::shared_ptr<Job> job = queue_.front();
            if (--job->helpersWanted == 0)
                queue_.pop_front();
            --wanted_;
            --idle_;
            lock.unlock();
            job->work();
            job.reset();
            lock.lock();
            ++idle_;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::vector<std::thread> threads_;
    std::size_t wanted_ = 0; // helpers the queued jobs still wait for
    std::size_t idle_ = 0;   // helper threads waiting for a job
};

} // namespace

unsigned threadBudget()
{
    if (tBudget == 0)
        return static_cast<unsigned>(std::max(1, omp_get_max_threads()));
    return tBudget;
}

ThreadBudgetScope::ThreadBudgetScope(unsigned threads) : previous_(tBudget), previousTeam_(omp_get_max_threads())
{
    tBudget = std::max(1u, threads);
    // The OpenMP loops of the image filters size their teams by it, so a task on a helper thread
    // does not start a full team of its own beside the others.
    omp_set_num_threads(static_cast<int>(tBudget));
}

ThreadBudgetScope::~ThreadBudgetScope()
{
    tBudget = previous_;
    omp_set_num_threads(previousTeam_);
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
    auto job = std::make_shared<Job>();
    job->body = &body;
    job->count = count;
    job->inner = std::max(1u, budget / threads);
    HelperPool& pool = HelperPool::instance();
    pool.offer(job, threads - 1);
    job->work();
    // Tasks still running belong to helpers that joined; the others never will.
    pool.withdraw(job);
    std::unique_lock lock(job->mutex);
    job->finished.wait(lock, [&] { return job->done == job->count; });
    if (job->error)
        std::rethrow_exception(job->error);
}

} // namespace kwarel::calibration
