#pragma once

// Base of the calibration steps made of many independent items. A derived class says how many
// items there are and how one is processed; runStep runs them on a pool driven from a thread of
// the worker's own, reports progress to the caller, writes the step's lines to the calibration
// log and honours the cancel check. Failures come back as false, never as exceptions.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace kwarel::calibration {

class Worker {
 public:
  enum class State : int32_t { Idle, Running, Finished, Failed, Stopped };
  enum class Request : int32_t { Run, Stop };

  explicit Worker(uint64_t threadBudget);
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  // Stops and joins a run still going. Items call into the derived class, so a derived class
  // whose run may outlive a runStep (a raising progress callback) calls stop() in its own
  // destructor as well.
  virtual ~Worker();

  // Runs one whole step; the progress callback receives whole percentages 0..100 on the calling
  // thread. True on success.
  bool runStep(const std::string& name, uint64_t threadCount, const std::function<void(int)>& progress);
  void setCancelCallback(std::function<bool()> cancel);
  // Asks the running step to stop and joins the worker thread.
  void stop();
  std::string errorMessage() const;

 protected:
  // Prepares a run and reports its number of items; false fails the step. Runs alone, on the
  // worker thread, before any item.
  virtual bool prepare_steps(uint64_t& itemCount) = 0;
  // Processes one item; false fails the step. Different items run at the same time.
  virtual bool do_step(uint64_t index) = 0;

 private:
  friend struct WorkerTestAccess;
  void run(uint64_t threadCount);
  void runItem(uint64_t index, uint64_t threadCount);
  void setState(State state);
  bool stopRequested() const;
  void requestStop();

  uint64_t threadBudget_;
  std::unique_ptr<std::thread> thread_;
  mutable std::mutex stateMutex_;
  mutable std::mutex controlMutex_;
  std::condition_variable controlChanged_;
  State state_ = State::Idle;
  Request request_ = Request::Run;
  uint64_t itemCount_ = 0;
  uint64_t doneCount_ = 0;
  std::string errorText_;
  std::function<bool()> cancel_;
};

}  // namespace kwarel::calibration
