#pragma once

#include "utils/Log.h"
#include "utils/concurrentQueue.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace corv::utils {

struct PipelineExecutorSettings {
    // 1 = Sequential (one thread carries each item through the whole chain); anything else = Parallel.
    int mode = 0;
    std::string name;
    bool collectStatistics = false;
};

// Welford's running mean and sum of squared deviations.
struct RunningStatistic {
    std::uint64_t count = 0;
    double mean = 0.0;
    double sumSq = 0.0;

    void add(double x)
    {
        count += 1;
        const double d = x - mean;
        mean += d / static_cast<double>(count);
        sumSq += d * (x - mean);
    }
    double standardDeviation() const { return count == 0 ? 0.0 : std::sqrt(sumSq / static_cast<double>(count)); }
};

// Per worker thread; durations in milliseconds, timestamps in nanoseconds of the steady clock.
struct StepThreadStatistics {
    RunningStatistic waitPop;
    RunningStatistic active;
    RunningStatistic waitPush;
    std::int64_t taskStart = 0;
    std::int64_t taskEnd = 0;
    std::int64_t iterationEnd = 0;
};
// The stitching executor's name for it.
using StepThreadTiming = StepThreadStatistics;

namespace pipeline_detail {

template <class T>
struct IsTaskList : std::false_type {};
template <class T, class A>
struct IsTaskList<std::vector<T, A>> : std::true_type {};
template <class T>
inline constexpr bool kIsTaskList = IsTaskList<std::remove_cv_t<T>>::value;

inline std::int64_t steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline void record(RunningStatistic& statistic, std::int64_t from, std::int64_t to)
{
    const double milliseconds = static_cast<double>(to - from) / 1e6;
    statistic.add(milliseconds < 0.0 ? 0.0 : milliseconds);
}

} // namespace pipeline_detail

// Runs a chain queue 0, tasks 0, queue 1, ..., tasks N-1, queue N. Step i pops from queue i, runs one of
// its tasks (bool(input, output&)) and pushes the output into queue i + 1. The executor borrows the
// queues and tasks: they must outlive it. Construction starts every thread.
template <class... Chain>
class PipelineExecutor {
    static_assert(sizeof...(Chain) >= 3 && sizeof...(Chain) % 2 == 1,
                  "a pipeline is queue, tasks, queue [, tasks, queue]...");

public:
    using Settings = PipelineExecutorSettings;
    enum Mode : int { Parallel = 0, Sequential = 1 };

    PipelineExecutor(Settings settings, Chain&... chain) : settings_(std::move(settings))
    {
        collectStatistics = settings_.collectStatistics;
        try {
            if (settings_.mode == Sequential) {
                // The cancel actions of queues 1..N exist before the runner starts: the runner adding
                // them while cancel() reads the list from another thread would be a data race (a crash).
                // Queue 0 gets none in this mode: a close leaves the items not yet taken in it.
                registerCancelActionsAfterFirst(chain...);
                threadCounts[0] = 1;
                threadGroups[0].emplace_back([this, &chain...] { sequentialWorker(chain...); });
            } else {
                iterateCreateParallelStep(0, chain...);
            }
        } catch (...) {
            cancel();
            joinThreads();
            throw;
        }
    }

    PipelineExecutor(const PipelineExecutor&) = delete;
    PipelineExecutor& operator=(const PipelineExecutor&) = delete;

    ~PipelineExecutor()
    {
        for (std::size_t step = 0; step < kStepCount; ++step) {
            if (finishedThreads[step].load() < threadCounts[step]) {
                CORV_LOG(corv::log::Warning) << "Destroying unfinished PipelineExecutor, and its queues.";
                cancel();
                break;
            }
        }
        joinThreads();
    }

    // Waits for every thread; a second call returns at once. From one of the executor's own threads it
    // throws std::system_error (resource deadlock would occur).
    void joinThreads()
    {
        for (auto& group : threadGroups) {
            for (auto& thread : group) {
                if (thread.joinable()) thread.join();
            }
            group.clear();
        }
    }

    // Finishes every queue with discard: blocked threads wake, pops drain to false, pushes fail.
    void cancel()
    {
        for (const auto& action : cancelActions) action();
    }
    // The stitching run's name for cancel.
    void closeQueues() { cancel(); }

    std::string statisticsReport(const std::string& title, int level) const
    {
        if (!collectStatistics) return {};
        std::string table = statisticsTable();
        if (level >= 0 && level <= corv::log::Debug) {
            CORV_LOG(level) << title << "\n" << table;
        }
        return table;
    }

private:
    // The tests read the per-thread timings without a public accessor.
    friend struct PipelineExecutorProbe;

    // Table of per-thread timings; empty when statistics are off. Read only after joinThreads().
    std::string statisticsTable() const
    {
        if (!collectStatistics) return {};
        std::ostringstream table;
        table << "step" << " " << "thread" << " | " << "count" << " |" << "  wait-pop avg (sd) ms |"
              << "    active avg (sd) ms |" << " wait-push avg (sd) ms |" << "\n";
        table << std::fixed << std::setprecision(3);
        for (std::size_t step = 0; step < kStepCount; ++step) {
            for (std::size_t thread = 0; thread < statistics[step].size(); ++thread) {
                const auto& s = statistics[step][thread];
                table << std::setw(4) << step << " " << std::setw(6) << thread << " | " << std::setw(5)
                      << s.active.count;
                for (const RunningStatistic* r : {&s.waitPop, &s.active, &s.waitPush}) {
                    table << " | " << std::setw(9) << r->mean << " (" << std::setw(9) << r->standardDeviation()
                          << ")";
                }
                table << " |" << "\n";
            }
        }
        return table.str();
    }

    template <class Queue>
    void registerCancelAction(Queue& queue)
    {
        cancelActions.emplace_back([&queue] { queue.setFinished(true); });
    }

    template <class First, class Tasks, class... Rest>
    void registerCancelActionsAfterFirst(First&, Tasks&, Rest&... rest)
    {
        registerAllCancelActions(rest...);
    }

    template <class Queue, class Tasks, class... Rest>
    void registerAllCancelActions(Queue& queue, Tasks&, Rest&... rest)
    {
        registerCancelAction(queue);
        registerAllCancelActions(rest...);
    }
    template <class Queue>
    void registerAllCancelActions(Queue& queue)
    {
        registerCancelAction(queue);
    }

    // ---- parallel mode ----

    template <class In, class Tasks, class Out, class... Rest>
    void iterateCreateParallelStep(std::size_t step, In& in, Tasks& tasks, Out& out, Rest&... rest)
    {
        registerCancelAction(in);
        if constexpr (pipeline_detail::kIsTaskList<Tasks>) {
            if (tasks.empty()) throw std::runtime_error("Cannot create null task");
            threadCounts[step] = tasks.size();
            statistics[step].assign(tasks.size(), StepThreadStatistics{});
            for (std::size_t i = 0; i < tasks.size(); ++i) {
                auto& task = tasks[i];
                threadGroups[step].emplace_back(
                    [this, &in, &task, &out, step, i] { stepWorker(step, i, in, task, out); });
            }
        } else {
            threadCounts[step] = 1;
            statistics[step].assign(1, StepThreadStatistics{});
            threadGroups[step].emplace_back([this, &in, &tasks, &out, step] { stepWorker(step, 0, in, tasks, out); });
        }
        iterateCreateParallelStep(step + 1, out, rest...);
    }

    template <class Last>
    void iterateCreateParallelStep(std::size_t step, Last& last)
    {
        registerCancelAction(last);
        if (step != kStepCount) throw std::runtime_error("Wrong Parallel PipelineExecutor");
    }

    template <class Input, class Task, class Output>
    bool runStepTask(std::size_t step, Input& input, Task& task, Output& output)
    {
        try {
            return static_cast<bool>(task(std::move(input), output));
        } catch (const std::exception& e) {
            exceptionCaught.exchange(true);
            CORV_LOG(corv::log::Error) << "Pipeline " << settings_.name << ", step " << step
                                       << " task threw exception: " << e.what();
        } catch (...) {
            exceptionCaught.exchange(true);
            CORV_LOG(corv::log::Error) << "Pipeline " << settings_.name << ", Step " << step
                                       << " task throw unknown exception";
        }
        return false;
    }

    // One step thread's loop. The executor's members keep the executor's own names: the stitching
    // pipeline's `threw` is exceptionCaught, its `finishedWorkers` and `workerCounts` are
    // finishedThreads and threadCounts, its `timingEnabled` is collectStatistics, and each
    // thread's StepThreadTiming holds the wait (waitPop), run (active) and push (waitPush) triples
    // with the start (taskStart), end (taskEnd) and last-done (iterationEnd) time points.
    template <class In, class Task, class Out>
    void stepWorker(std::size_t step, std::size_t threadIndex, In& in, Task& task, Out& out)
    {
        using pipeline_detail::record;
        using pipeline_detail::steadyNanoseconds;
        typename In::value_type input{};
        typename Out::value_type output{};
        auto& stats = statistics[step][threadIndex];
        try {
            while (in.pop(input)) {
                if (collectStatistics) {
                    stats.taskStart = steadyNanoseconds();
                    if (stats.waitPush.count > 0) record(stats.waitPop, stats.iterationEnd, stats.taskStart);
                }
                const bool ok = runStepTask(step, input, task, output);
                if (collectStatistics) {
                    stats.taskEnd = steadyNanoseconds();
                    record(stats.active, stats.taskStart, stats.taskEnd);
                }
                bool leave = false;
                if (ok) {
                    leave = !out.push(std::move(output));
                } else {
                    failed.exchange(true);
                    in.setFinished(true);
                }
                if (collectStatistics) {
                    stats.iterationEnd = steadyNanoseconds();
                    record(stats.waitPush, stats.taskEnd, stats.iterationEnd);
                }
                if (leave) break;
            }
        } catch (const std::exception& e) {
            CORV_LOG(corv::log::Error) << "Pipeline " << settings_.name << ", step " << step
                                       << " exception outside of task: " << e.what();
            exceptionCaught.exchange(true);
            failed.exchange(true);
            in.setFinished(true);
        } catch (...) {
            // Anything not derived from std::exception would otherwise leave the worker thread and
            // end the program through std::terminate; it stops the run like any other failure.
            CORV_LOG(corv::log::Error) << "Pipeline " << settings_.name << ", step " << step
                                       << " exception outside of task: unknown exception";
            exceptionCaught.exchange(true);
            failed.exchange(true);
            in.setFinished(true);
        }
        if (finishedThreads[step].fetch_add(1) + 1 >= threadCounts[step]) {
            // End of stream travels down; producers still blocked upstream are released.
            out.setFinished(false);
            in.setFinished(true);
        }
    }

    // ---- sequential mode ----

    void sequentialWorker(Chain&... chain)
    {
        try {
            while (iterateRunSequentialStep(0, chain...)) {
            }
        } catch (const std::exception& e) {
            noteRunnerException(e.what());
        } catch (...) {
            noteRunnerException(nullptr);
        }
        // Finishing a queue takes its mutex, which can throw; every queue after the first must end
        // all the same, or the run would wait on the final queue for ever. Finishing again is
        // harmless, so a throw is logged like the chain's and the finishing repeated.
        for (;;) {
            try {
                finishQueuesAfterFirst(chain...);
                break;
            } catch (const std::exception& e) {
                noteRunnerException(e.what());
            } catch (...) {
                noteRunnerException(nullptr);
            }
        }
        finishedThreads[0].exchange(1);
    }

    void noteRunnerException(const char* text)
    {
        if (text) {
            CORV_LOG(corv::log::Error) << "PipelineExecutor threw: " << text;
        } else {
            CORV_LOG(corv::log::Error) << "PipelineExecutor threw unkown exception";
        }
        exceptionCaught.exchange(true);
        failed.exchange(true);
    }

    template <class First, class Tasks, class... Rest>
    void finishQueuesAfterFirst(First&, Tasks&, Rest&... rest)
    {
        finishEach(rest...);
    }
    template <class Queue, class Tasks, class... Rest>
    void finishEach(Queue& queue, Tasks&, Rest&... rest)
    {
        queue.setFinished(false);
        finishEach(rest...);
    }
    template <class Queue>
    void finishEach(Queue& queue)
    {
        queue.setFinished(false);
    }

    // Carries one item through steps step..N-1; false ends the run.
    template <class In, class Tasks, class Out, class... Rest>
    bool iterateRunSequentialStep(std::size_t step, In& in, Tasks& tasks, Out& out, Rest&... rest)
    {
        using Output = typename Out::value_type;
        auto* task = &tasks;
        if constexpr (pipeline_detail::kIsTaskList<Tasks>) {
            if (tasks.empty()) {
                CORV_LOG(corv::log::Warning) << "Pipeline " << settings_.name << ", Step " << step
                                             << " has empty task vector";
                // No task can carry the item on: the run ends as a failure instead of spinning.
                failed.exchange(true);
                in.setFinished(true);
                return false;
            }
            if (tasks.size() > 1) {
                CORV_LOG(corv::log::Warning) << "Pipeline " << settings_.name << ", Step " << step
                                             << " has multiple taskers but only the first will be run";
            }
        }
        auto& stepTask = [&]() -> auto& {
            if constexpr (pipeline_detail::kIsTaskList<Tasks>) {
                return (*task)[0];
            } else {
                return *task;
            }
        }();
        if constexpr (sizeof...(Rest) == 0) {
            // The last queue is drained by the caller on another thread, so even a hand-off queue
            // is pushed into directly.
            return runStep(step, in, stepTask, out);
        } else {
            if (out.capacity == 0) {
                // A single thread cannot both push into and pop from a hand-off queue.
                ConcurrentQueue<Output> relay(1);
                if (!runStep(step, in, stepTask, relay)) return false;
                return iterateRunSequentialStep(step + 1, relay, rest...);
            }
            if (!runStep(step, in, stepTask, out)) return false;
            return iterateRunSequentialStep(step + 1, out, rest...);
        }
    }

    // One item through one step: pop it, run the task, push its result; a task that fails stops
    // the run and finishes the input with discard. Exceptions outside the task reach the caller.
    template <class In, class Task, class Out>
    bool runStep(std::size_t step, In& in, Task& task, Out& out)
    {
        typename In::value_type input{};
        if (!in.pop(input)) return false;
        typename Out::value_type output{};
        if (!runStepTask(step, input, task, output)) {
            failed.exchange(true);
            in.setFinished(true);
            return false;
        }
        return out.push(std::move(output));
    }

    static constexpr std::size_t kStepCount = (sizeof...(Chain) - 1) / 2;

    Settings settings_;
    bool collectStatistics = false;
    std::array<std::vector<StepThreadStatistics>, kStepCount> statistics{};

public:
    // Read after joinThreads(): the run succeeded when `failed` is false.
    std::atomic<bool> failed{false};
    std::atomic<bool> exceptionCaught{false};

private:
    std::array<std::vector<std::thread>, kStepCount> threadGroups{};
    std::array<std::atomic<std::uint64_t>, kStepCount> finishedThreads{};
    std::array<std::uint64_t, kStepCount> threadCounts{};
    std::vector<std::function<void()>> cancelActions;
};

template <class... Chain>
PipelineExecutor(PipelineExecutorSettings, Chain&...) -> PipelineExecutor<Chain...>;

} // namespace corv::utils
