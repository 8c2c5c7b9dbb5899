/*
 * Runs a numbered batch of work items on a thread pool while the calling thread waits and reports
 * progress. runStep starts run() on a separate thread and polls the state; run() asks
 * prepare_steps for the item count, queues one runItem per index and publishes Finished, Failed or
 * Stopped as the end state. stateMutex_ guards the state, the counters, the error text and the
 * cancel callback, while controlMutex_ guards the run/stop request alone. A stop is cooperative:
 * the request is noticed at the polls of run(), and items already running are waited for.
 */
#include "kwarel_calibration_processing/Worker.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "kwarel_calibration_ioutils/CalibrationLog.h"
#include "kwarel_calibration_ioutils/ResourceProbes.h"
#include "kwarel_calibration_ioutils/Timing.h"
#include "kwarel_calibration_processing/ThreadPool.h"
#include "kwarel_calibration_types/FailureMessages.h"

namespace kwarel::calibration {

namespace {
// runStep can return up to this long after the run has ended, since it sleeps between two looks at
// the state.
constexpr auto kCallerPoll = std::chrono::milliseconds(500);
constexpr auto kWorkerPoll = std::chrono::milliseconds(100);
// The source line the step's start line is recorded with, the same in every build.
constexpr uint64_t kStartLineSourceLine = 248;
// Text of a run whose pool failed through an exception without a text.
constexpr const char* kThreadFailureText = "Error during thread execution";

bool isTerminal(Worker::State state) {
  return state == Worker::State::Finished || state == Worker::State::Failed || state == Worker::State::Stopped;
}
}  // namespace

Worker::Worker(uint64_t threadBudget) : threadBudget_(threadBudget), cancel_([] { return false; }) {}

Worker::~Worker() { stop(); }

// May be called during a run: run() copies the callback afresh at each poll, so a new one takes
// effect at the next poll.
void Worker::setCancelCallback(std::function<bool()> cancel) {
  std::lock_guard lock(stateMutex_);
  cancel_ = std::move(cancel);
}

std::string Worker::errorMessage() const {
  std::lock_guard lock(stateMutex_);
  return errorText_;
}

void Worker::requestStop() {
  {
    std::lock_guard lock(controlMutex_);
    request_ = Request::Stop;
  }
  controlChanged_.notify_all();
}

bool Worker::stopRequested() const {
  std::lock_guard lock(controlMutex_);
  return request_ == Request::Stop;
}

void Worker::stop() {
  requestStop();
  if (thread_ && thread_->joinable()) thread_->join();  // from the worker thread: resource deadlock
  thread_.reset();
}

void Worker::setState(State state) {
  std::lock_guard lock(stateMutex_);
  state_ = state;
}

bool Worker::runStep(const std::string& name, uint64_t threadCount, const std::function<void(int)>& progress) {
  try {
    const int64_t start = currentTicks();
    progress(0);

    bool follow;
    {
      std::lock_guard lock(stateMutex_);
      follow = state_ == State::Running;
    }
    // A call that finds the state Running attaches to that run and only watches it. Otherwise the
    // old thread is joined first, because replacing a std::thread that is still joinable ends the
    // process.
    if (!follow) {
      stop();  // joins the thread of an earlier run
      {
        std::lock_guard lock(controlMutex_);
        // Has to come after stop(), which leaves the request at Stop; the new run would otherwise
        // end as Stopped at its first check.
        request_ = Request::Run;
      }
      controlChanged_.notify_all();
      {
        // Marked running before the thread starts so that the polls below never see the end
        // state of an earlier run.
        std::lock_guard lock(stateMutex_);
        state_ = State::Running;
        doneCount_ = 0;
        itemCount_ = 0;
      }
      thread_ = std::make_unique<std::thread>([this, threadCount] { run(threadCount); });
    }

    // An empty name drops only this start line; the later messages are still written.
    if (!name.empty()) logNotice().setLocation(SourceLocation(sourceBaseName(__FILE__), kStartLineSourceLine)) << name;

    std::optional<uint64_t> lastDone;
    State finalState;
    for (;;) {
      uint64_t done;
      {
        std::unique_lock lock(stateMutex_);
        if (isTerminal(state_)) {
          finalState = state_;
          break;
        }
        done = doneCount_;
      }
      // Reports only when the count has moved, so a long item doesn't repeat the same line every
      // half second.
      if (!lastDone || *lastDone != done) {
        lastDone = done;
        uint64_t items;
        {
          std::lock_guard lock(stateMutex_);
          items = itemCount_;
        }
        if (items != 0) {
          logInfo() << name << " [" << done << "/" << items << "] elapsed " << elapsedText(start, true) << " ...";
          // With 3 of 8 items done this is 37.5, reported as 38.
          progress(static_cast<int>(std::lround(done * 100.0 / static_cast<double>(std::max<uint64_t>(items, 1)))));
        }
      }
      std::this_thread::sleep_for(kCallerPoll);
    }

    // The end state is published from inside run(), so the thread may still be finishing; the join
    // makes sure it is gone before runStep returns.
    if (thread_ && thread_->joinable()) thread_->join();

    if (finalState == State::Failed) logError() << name << " failed!";
    if (finalState == State::Stopped) logError() << name << " stopped!";
    if (finalState != State::Finished) {
      const std::string error = errorMessage();
      if (!error.empty()) logError() << failure::workerStep(name, error);
      return false;
    }
    logInfo() << ">>>" << name << "<<< done in " << elapsedText(start, true) << " / " << elapsedMinutes(start)
              << " min.";
    progress(100);
    return true;
  } catch (const std::exception& error) {
    logError() << failure::workerStep(name, error.what());
    return false;
  }
}

void Worker::runItem(uint64_t index, uint64_t threadCount) {
  // Splits the thread budget among the pool threads: a budget of 16 with 4 threads gives each item
  // 4, and a budget of 4 with 8 threads would give 0 and is raised to 1.
  OmpThreadCountScope ompThreads(static_cast<int>(std::max<uint64_t>(1, threadBudget_ / std::max<uint64_t>(1, threadCount))));
  // A false result becomes an exception so that it takes the same way as a throwing item;
  // doneCount_ then stays as it was.
  if (!do_step(index)) throw std::runtime_error("failed to run a step!");
  std::lock_guard lock(stateMutex_);
  ++doneCount_;
}

void Worker::run(uint64_t threadCount) {
  try {
    {
      std::lock_guard lock(stateMutex_);
      errorText_.clear();
      doneCount_ = 0;
      itemCount_ = 0;
      state_ = State::Running;
    }
    uint64_t items = 0;
    if (!prepare_steps(items)) {
      setState(State::Failed);
      return;
    }
    {
      std::lock_guard lock(stateMutex_);
      itemCount_ = items;
    }
    if (stopRequested()) {
      setState(State::Stopped);
      return;
    }

    // Held so that it can be shut down (its threads joined) at the moments the run gives.
    std::optional<ThreadPool> held(std::in_place, std::max<uint64_t>(threadCount, 1));
    ThreadPool& pool = *held;
    // The default priorities 0, -1, -2, ... start the items in index order.
    for (uint64_t i = 0; i < items; ++i) pool.enqueue([this, i, threadCount] { runItem(i, threadCount); });
    // Refers to the pool inside held, so it must not be called after held.reset().
    const auto waitIdle = [&pool] {
      std::unique_lock lock(pool.mutex);
      pool.done.wait(lock, [&pool] { return pool.queuedCount == 0 && pool.runningCount == 0; });
    };

    // Ends when no item is queued, not when all are done. With 0 items it ends at once and the run
    // finishes normally. From then on cancel is no longer asked, and the last running items
    // complete.
    for (;;) {
      {
        std::lock_guard lock(pool.mutex);
        if (pool.queuedCount == 0) break;
      }
      // Copied out so that the callback runs without stateMutex_ held; it can then call
      // errorMessage() or setCancelCallback() without deadlock.
      std::function<bool()> cancel;
      {
        std::lock_guard lock(stateMutex_);
        cancel = cancel_;
      }
      if (cancel && cancel()) requestStop();
      if (stopRequested()) {
        {
          std::lock_guard lock(pool.mutex);
          pool.stop = true;
        }
        pool.workAvailable.notify_all();
        waitIdle();
        setState(State::Stopped);
        held.reset();
        return;
      }
      std::this_thread::sleep_for(kWorkerPoll);
    }

    waitIdle();
    bool stoppedByItself = false;
    std::string text;
    {
      std::lock_guard lock(pool.mutex);
      stoppedByItself = pool.stop;
      text = pool.errorText;
    }
    // Only a failed task stops the pool here, also one whose exception had no text.
    if (stoppedByItself) {
      {
        std::lock_guard lock(stateMutex_);
        // Stored before the state turns Failed, so that a caller who sees the end state also finds
        // the text.
        errorText_ = text.empty() ? std::string(kThreadFailureText) : std::move(text);
      }
      setState(State::Failed);
      held.reset();
      return;
    }
    held.reset();
    setState(State::Finished);
  } catch (const std::exception& error) {
    {
      std::lock_guard lock(stateMutex_);
      errorText_ = failure::workerLoop(error.what());
    }
    setState(State::Failed);
  }
}

}  // namespace kwarel::calibration
