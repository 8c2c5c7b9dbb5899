/*
 * Runs the Worker base class through a configurable subclass and checks what one run leaves
 * behind: the return value of runStep, the final state, the error message, the log lines and the
 * progress values. The subclass supplies the item count and the items, and counts what was started
 * and completed. A sink attached to the log source for the length of a test collects the records,
 * and a small log stores the progress reports. Timed items keep runs long enough for failure,
 * cancellation or destruction to arrive while work is still queued.
 */
#include "../../kwarel_calibration_ioutils/tests/LogSourceTestAccess.h"
#include <gtest/gtest.h>

#include <omp.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "kwarel_calibration_ioutils/CalibrationLog.h"
#include "kwarel_calibration_processing/Worker.h"

using namespace kwarel::calibration;

namespace kwarel::calibration {
// The state of a run, read as the worker's own thread sees it.
struct WorkerTestAccess {
  static Worker::State state(const Worker& worker) {
    std::lock_guard lock(worker.stateMutex_);
    return worker.state_;
  }
};
}  // namespace kwarel::calibration

namespace {

// One mutex guards the records, so a run may log from another thread while the test reads. Readers
// get a copy and can iterate it without the lock.
class RecordingSink : public LogSink {
 public:
  void consume(const LogRecord& record) override {
    std::lock_guard lock(mutex_);
    records_.push_back(record);
  }
  std::vector<LogRecord> records() const {
    std::lock_guard lock(mutex_);
    return records_;
  }
  std::vector<std::string> texts(uint8_t level) const {
    std::vector<std::string> out;
    // Goes through records() without locking here: std::mutex is not recursive, so holding it
    // across that call would deadlock.
    for (const LogRecord& r : records())
      if (r.level == level) out.push_back(r.text);
    return out;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<LogRecord> records_;
};

// Declare it before the worker: locals are destroyed in reverse order, so the worker has stopped
// before the sink is removed. The sink member outlives the destructor body, so it is detached
// while still valid.
struct SinkScope {
  SinkScope() { kwarel::calibration::LogSourceTestAccess::addSink(logSource(), &sink); }
  ~SinkScope() { kwarel::calibration::LogSourceTestAccess::removeSink(logSource(), &sink); }
  RecordingSink sink;
};

// A configurable worker: how many items, which ones fail or raise, and how long each takes.
class TestWorker : public Worker {
 public:
  explicit TestWorker(uint64_t budget) : Worker(budget) {}
  // The run calls the overrides and uses the members below, so it has to end here; by the time the
  // base destructor runs, both are gone.
  ~TestWorker() override { stop(); }
  uint64_t items = 0;
  bool prepareResult = true;
  bool prepareThrows = false;
  // Item indices start at 0, so -1 matches none and switches the failure off.
  int64_t failingItem = -1;
  int64_t throwingItem = -1;
  std::string throwText = "bad item";
  std::chrono::milliseconds itemTime{0};

  std::atomic<int> started{0};
  std::atomic<int> completed{0};
  std::mutex mutex;
  std::set<uint64_t> seen;
  std::set<int> ompCounts;

 protected:
  bool prepare_steps(uint64_t& count) override {
    if (prepareThrows) throw std::runtime_error("");
    count = items;
    return prepareResult;
  }
  bool do_step(uint64_t index) override {
    // Counted before the sleep, while completed is counted after it. An item that throws raises
    // only started; one that returns false raises both.
    ++started;
    {
      std::lock_guard lock(mutex);
      seen.insert(index);
      // Read on the thread that runs the item, because the OpenMP thread limit is a per-thread
      // setting.
      ompCounts.insert(omp_get_max_threads());
    }
    std::this_thread::sleep_for(itemTime);
    if (static_cast<int64_t>(index) == throwingItem) throw std::runtime_error(throwText);
    ++completed;
    return static_cast<int64_t>(index) != failingItem;
  }
};

struct ProgressLog {
  std::vector<int> values;
  std::function<void(int)> callback() {
    // The callback holds a pointer to this log, so the log must outlive every call to it.
    return [this](int p) { values.push_back(p); };
  }
};

}  // namespace

TEST(Worker, RunsEveryItemAndReportsProgress) {
  SinkScope log;
  TestWorker worker(8);
  worker.items = 40;
  worker.itemTime = std::chrono::milliseconds(30);
  ProgressLog progress;
  ASSERT_TRUE(worker.runStep("Computing matches", 4, progress.callback()));
  EXPECT_EQ(worker.seen.size(), 40u);
  EXPECT_EQ(worker.ompCounts, (std::set<int>{2}));  // budget 8 over 4 pool threads
  ASSERT_GE(progress.values.size(), 2u);
  EXPECT_EQ(progress.values.front(), 0);
  EXPECT_EQ(progress.values.back(), 100);
  // Repeated values are allowed; only a step backwards fails.
  for (std::size_t i = 1; i < progress.values.size(); ++i) EXPECT_GE(progress.values[i], progress.values[i - 1]);

  const std::vector<LogRecord> records = log.sink.records();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.front().level, LevelNotice);
  EXPECT_EQ(records.front().text, "Computing matches");
  EXPECT_EQ(records.front().file, "Worker.cpp");
  EXPECT_EQ(records.front().line, 248u);
  // Only the opening notice carries a source position.
  for (std::size_t i = 1; i < records.size(); ++i) EXPECT_EQ(records[i].file, "") << records[i].text;
  const std::string last = log.sink.texts(LevelInfo).back();
  // rfind with position 0 tests for a prefix, which leaves the varying duration out of the
  // comparison.
  EXPECT_EQ(last.rfind(">>>Computing matches<<< done in ", 0), 0u) << last;
  EXPECT_NE(last.find(" min."), std::string::npos);
  EXPECT_TRUE(log.sink.texts(LevelError).empty());
}

TEST(Worker, FailuresEndAsFalseWithTheirLines) {
  struct Case {
    const char* label;
    bool prepareResult;
    bool prepareThrows;
    int64_t failing;
    int64_t throwing;
    std::string throwText;
    std::vector<std::string> errors;
    std::string message;
  };
  // A false from prepare_steps gives just the first error line and an empty message. The other
  // cases add a second line quoting the message, with a fallback text when the exception has none.
  const Case cases[] = {
      {"prepare false", false, false, -1, -1, "", {"step failed!"}, ""},
      {"item false", true, false, 3, -1, "", {"step failed!", ">>>step<<< failed with error (failed to run a step!)!"},
       "failed to run a step!"},
      {"item raises", true, false, -1, 2, "bad item", {"step failed!", ">>>step<<< failed with error (bad item)!"},
       "bad item"},
      {"item raises without text", true, false, -1, 2, "",
       {"step failed!", ">>>step<<< failed with error (Error during thread execution)!"},
       "Error during thread execution"},
      {"prepare raises without text", true, true, -1, -1, "",
       {"step failed!", ">>>step<<< failed with error (Exception in Worker)!"}, "Exception in Worker"},
  };
  for (const Case& c : cases) {
    SinkScope log;
    TestWorker worker(2);
    // 200 items of 2 ms on 2 threads need about 200 ms, so a failure at index 2 or 3 comes while
    // most items are still queued.
    worker.items = 200;
    worker.itemTime = std::chrono::milliseconds(2);
    worker.prepareResult = c.prepareResult;
    worker.prepareThrows = c.prepareThrows;
    worker.failingItem = c.failing;
    worker.throwingItem = c.throwing;
    worker.throwText = c.throwText;
    ProgressLog progress;
    EXPECT_FALSE(worker.runStep("step", 2, progress.callback())) << c.label;
    EXPECT_EQ(log.sink.texts(LevelError), c.errors) << c.label;
    EXPECT_EQ(worker.errorMessage(), c.message) << c.label;
    EXPECT_EQ(WorkerTestAccess::state(worker), Worker::State::Failed) << c.label;
    EXPECT_TRUE(std::find(progress.values.begin(), progress.values.end(), 100) == progress.values.end()) << c.label;
    if (c.failing >= 0 || c.throwing >= 0) {
      EXPECT_LT(worker.started.load(), 200) << c.label;  // the rest never start
    }
  }
}

TEST(Worker, CancelStopsQueuedItems) {
  SinkScope log;
  TestWorker worker(1);
  worker.items = 1000;
  // Uncancelled, 1000 items of 5 ms on one thread take at least 5 s; the canceller acts after 10
  // items, at roughly 50 ms.
  worker.itemTime = std::chrono::milliseconds(5);
  std::atomic<bool> cancel{false};
  worker.setCancelCallback([&] { return cancel.load(); });
  std::thread canceller([&] {
    while (worker.completed < 10) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    cancel = true;
  });
  ProgressLog progress;
  EXPECT_FALSE(worker.runStep("Computing keypoints", 1, progress.callback()));
  // A std::thread destroyed while still joinable terminates the program.
  canceller.join();
  EXPECT_EQ(WorkerTestAccess::state(worker), Worker::State::Stopped);
  EXPECT_LT(worker.started.load(), 1000);
  EXPECT_EQ(worker.started.load(), worker.completed.load());  // running items completed
  EXPECT_EQ(log.sink.texts(LevelError), (std::vector<std::string>{"Computing keypoints stopped!"}));
}

TEST(Worker, ZeroItemsEmptyNameAndZeroThreads) {
  SinkScope log;
  TestWorker worker(6);
  ProgressLog progress;
  ASSERT_TRUE(worker.runStep("", 0, progress.callback()));
  EXPECT_EQ(progress.values, (std::vector<int>{0, 100}));
  // An empty name suppresses the opening notice, but the closing line is still written, with
  // nothing between its brackets.
  EXPECT_TRUE(log.sink.texts(LevelNotice).empty());
  const auto infos = log.sink.texts(LevelInfo);
  ASSERT_EQ(infos.size(), 1u);  // no progress line without items
  EXPECT_EQ(infos[0].rfind(">>><<< done in ", 0), 0u);

  // The same worker serves a second step: counts reset, the whole budget per item with 0 threads.
  worker.items = 3;
  ASSERT_TRUE(worker.runStep("again", 0, progress.callback()));
  // The set is not cleared between runs; 3 is exact because the first run had no items.
  EXPECT_EQ(worker.seen.size(), 3u);
  EXPECT_EQ(worker.ompCounts, (std::set<int>{6}));
  worker.items = 5;
  // Index 4 is the last of the 5 items. The fourth run then shows that a failed worker can be used
  // again and that its old message is cleared.
  worker.failingItem = 4;
  EXPECT_FALSE(worker.runStep("third", 1, progress.callback()));
  worker.failingItem = -1;
  EXPECT_TRUE(worker.runStep("fourth", 1, progress.callback()));
  EXPECT_EQ(worker.errorMessage(), "");
}

TEST(Worker, EmptyProgressCallbackFailsWithoutStartingARun) {
  SinkScope log;
  TestWorker worker(1);
  worker.items = 5;
  EXPECT_FALSE(worker.runStep("step", 1, {}));
  EXPECT_EQ(worker.started.load(), 0);
  // The state stays Idle, not Failed, although the call returns false and logs an error.
  EXPECT_EQ(WorkerTestAccess::state(worker), Worker::State::Idle);
  const auto errors = log.sink.texts(LevelError);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind(">>>step<<< failed with error (", 0), 0u);
}

TEST(Worker, DestructionStopsALongRun) {
  // A progress callback that raises leaves the run going; destruction stops and joins it.
  auto worker = std::make_unique<TestWorker>(1);
  // At 1 ms each on one thread the items need at least 100 s, so a destructor that waited for all
  // of them would show as a very long test.
  worker->items = 100000;
  worker->itemTime = std::chrono::milliseconds(1);
  int calls = 0;
  EXPECT_FALSE(worker->runStep("step", 1, [&](int) {
    // The first report passes and the second throws; runStep turns the exception into false.
    if (++calls == 2) throw std::runtime_error("caller gone");
  }));
  worker.reset();
  // The check is that reset() returns at all.
  SUCCEED();
}
