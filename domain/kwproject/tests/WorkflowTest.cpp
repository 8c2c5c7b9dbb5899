// Workflows: tasks on the global pool, counts and outcome, queued and chained tasks, aborts,
// cancellation, progress shares, contexts and typed results.
#include "kwproject/helpers/Workflow/Workflow.h"

#include "LayerTestSupport.h"

#include "core/ProgressService.h"
#include "utils/Log.h"

#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <any>
#include <atomic>
#include <chrono>
#include <sstream>
#include <thread>

using layer_testing::waitUntil;

namespace {

// Runs the workflow and the event loop until its completion ran; answers the report.
WorkflowReport runToEnd(WorkflowsManager& manager, const std::function<void(Workflow&)>& fill,
                        WorkflowSettings settings = {})
{
    // The completion fills this from inside the event loop. Should the wait run out, it stays
    // empty and the caller gets a default report after the failed expectation, instead of reading
    // an empty optional.
    std::optional<WorkflowReport> report;
    auto workflow = manager.createWorkflow(settings, nullptr, [&](const WorkflowReport& r) { report = r; });
    fill(*workflow);
    workflow->start();
    EXPECT_TRUE(waitUntil([&] { return report.has_value(); }, 30000));
    EXPECT_FALSE(workflow->isRunning());
    return report.value_or(WorkflowReport{});
}

// Registers itself as the progress target while it lives and takes itself out on destruction, so
// that no later report goes to a dead object. The steps it receives are added up, which gives the
// part of the enclosing display that a workflow has used.
class ProgressSum : public helpers::progress::ProgressTarget {
public:
    ProgressSum() { setTarget(this); }
    ~ProgressSum() override { setTarget(nullptr); }
    void startProgress(quint32) override { ++starts; }
    void setProgressMessage(const QString&) override {}
    void incrementProgress(float step) override
    {
        sum = sum + step;
        ++increments;
    }
    void completeProgress() override { ++completes; }
    void stopProgress() override {}
    std::atomic<float> sum{0.0f};
    std::atomic_int starts{0};
    std::atomic_int completes{0};
    std::atomic_int increments{0};
};

} // namespace

TEST(Workflow, OutcomeOfItsTasks)
{
    WorkflowsManager manager;
    // A workflow without tasks must still run its completion, or runToEnd would wait out its 30
    // seconds. Nothing failed, so the outcome is SUCCESS with all counts at 0.
    const WorkflowReport empty = runToEnd(manager, [](Workflow&) {});
    EXPECT_EQ(empty.result(), application::Result::SUCCESS);
    EXPECT_EQ(empty.succeeded + empty.failed + empty.canceled, 0);
    EXPECT_TRUE(empty.taskResults.empty());

    struct Case {
        std::vector<bool> outcomes;
        int succeeded, failed;
        application::Result result;
    };
    // A mixture of outcomes gives INCOMPLETE, and only failures throughout give FAILED.
    const Case cases[] = {
        {{true, false, true}, 2, 1, application::Result::INCOMPLETE},
        {{false, false}, 0, 2, application::Result::FAILED},
        {{true, true}, 2, 0, application::Result::SUCCESS},
    };
    for (const Case& c : cases) {
        const WorkflowReport report = runToEnd(manager, [&](Workflow& w) {
            for (bool outcome : c.outcomes)
                w.addTask({}, [outcome](WorkflowTask& task) {
                    // Each task writes one message whatever its outcome, so the report must hold
                    // as many messages as there are tasks: 3 for the first row, the failed one
                    // included.
                    task.messages() << (outcome ? "ok" : "failed");
                    return outcome;
                });
        });
        EXPECT_EQ(report.succeeded, c.succeeded);
        EXPECT_EQ(report.failed, c.failed);
        EXPECT_EQ(report.result(), c.result);
        EXPECT_EQ(report.messages.size(), c.outcomes.size());
    }

    // A body that throws is a failure; typed results keep the task order.
    const WorkflowReport typed = runToEnd(manager, [](Workflow& w) {
        w.addTask({}, [](WorkflowTask& t) { t.setResult(7); return true; });
        // The return type has to be written out: a body that only throws would otherwise be
        // deduced as void, the form used for asynchronous tasks, which end through finish().
        w.addTask({}, [](WorkflowTask&) -> bool { throw std::runtime_error("broken file"); });
        w.addTask({}, [](WorkflowTask& t) { t.setResult(QString("seven")); return true; });
    });
    EXPECT_EQ(typed.failed, 1);
    // The task that threw keeps its place, so there are 3 entries, while results<int>() picks out
    // just the 7 and resultPointers<QString>() just the one string.
    EXPECT_EQ(typed.taskResults.size(), 3u);
    EXPECT_EQ(typed.results<int>(), std::vector<int>{7});
    EXPECT_EQ(typed.resultPointers<QString>().size(), 1u);
    // A workflow that was never started can be asked for its report too, and does not count as
    // running.
    EXPECT_TRUE(manager.createWorkflow(nullptr, [](const WorkflowReport&) {})->report().taskResults.empty());
    EXPECT_FALSE(manager.hasRunningWorkflow());
}

TEST(Workflow, ResultsOfAnotherTypeAreLoggedAsCastingFailures)
{
    WorkflowsManager manager;
    const WorkflowReport report = runToEnd(manager, [](Workflow& w) {
        w.addTask({}, [](WorkflowTask& t) { t.setResult(7); return true; });
    });
    std::ostringstream log;
    corv::utils::logToConsole();
    // The log goes to a local stream, so the stream has to be taken out again before the test
    // ends. The level is put back as well, as later tests in the process would otherwise run with
    // Debug.
    corv::utils::setLogConsoleStream(&log);
    const int previous = corv::utils::logLevel();
    corv::utils::setLogLevel(corv::log::Debug);
    EXPECT_TRUE(report.resultPointers<QString>().empty());
    corv::utils::setLogLevel(previous);
    corv::utils::setLogConsoleStream(nullptr);
    // The text of std::bad_any_cast differs between standard libraries, so it is asked for here
    // instead of being written out.
    const std::string expected = std::string("WorkflowReport: casting failed. ") + std::bad_any_cast().what();
    EXPECT_NE(log.str().find(expected), std::string::npos) << log.str();
    EXPECT_EQ(log.str().find(" from "), std::string::npos) << log.str();
}

TEST(Workflow, QueuedTasksRunOneAtATimeAndAbortStopsTheRest)
{
    WorkflowsManager manager;
    // running counts the bodies that are inside at the moment, and overlap counts how often a body
    // found another one there. Strictly queued tasks leave overlap at 0.
    std::atomic_int running{0}, overlap{0};
    QStringList order;
    QMutex orderMutex;
    auto body = [&](const QString& name, bool outcome) {
        // The name and outcome are copied because the inner lambda outlives the call that makes
        // it. The counters, list and mutex are used by reference and live until runToEnd has
        // returned.
        return [&, name, outcome](WorkflowTask&) {
            if (++running > 1)
                ++overlap;
            // The pause gives a second task time to start while this one is inside, so tasks that
            // ran side by side would show up in overlap.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            {
                // Bodies run on pool threads, so the shared list needs the lock.
                QMutexLocker lock(&orderMutex);
                order << name;
            }
            --running;
            return outcome;
        };
    };
    const WorkflowReport queued = runToEnd(manager, [&](Workflow& w) {
        // The last argument, true, puts a task into the queue, where it starts only after the one
        // before it has ended. That makes the order a, b, c predictable.
        for (const char* name : {"a", "b", "c"})
            w.addTask(std::make_shared<WorkflowTask>(WorkflowTaskOptions{}, WorkflowTask::makeBody(body(name, true)), 1, 1.0f), true);
    });
    EXPECT_EQ(order, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(overlap, 0);
    EXPECT_EQ(queued.succeeded, 3);

    // A failing task with abortOnFailure: no queued task and no follow-up starts afterwards.
    order.clear();
    const WorkflowReport aborted = runToEnd(manager, [&](Workflow& w) {
        // The options are the weight, abort on failure and cancelable, in this order. The first
        // task is not queued, while the other two depend on it: one as its follow-up, one through
        // the queue.
        auto first = w.addTask({1.0f, true, false}, body("fails", false));
        first->then({}, body("follow-up", true));
        w.addTask(std::make_shared<WorkflowTask>(WorkflowTaskOptions{}, WorkflowTask::makeBody(body("queued", true)), 1, 1.0f), true);
    });
    EXPECT_EQ(order, QStringList{"fails"});
    // The two tasks that never started do not soften the outcome: with one failure and no success
    // it is FAILED.
    EXPECT_EQ(aborted.result(), application::Result::FAILED);

    // Without abortOnFailure the follow-up runs after a failure and reads its predecessor.
    std::optional<int> seen;
    const WorkflowReport chained = runToEnd(manager, [&](Workflow& w) {
        // The result is set although the task fails, and the follow-up must still be able to read
        // the 41.
        auto first = w.addTask({}, [](WorkflowTask& t) { t.setResult(41); return false; });
        first->then({}, [&](WorkflowTask& t) {
            seen = t.previousTask()->result<int>();
            return true;
        });
    });
    EXPECT_EQ(seen, 41);
    // One failure and one successful follow-up make a mixture, hence INCOMPLETE.
    EXPECT_EQ(chained.result(), application::Result::INCOMPLETE);
}

TEST(Workflow, AsynchronousTaskFinishedFromAnotherThread)
{
    WorkflowsManager manager;
    const WorkflowReport report = runToEnd(manager, [](Workflow& w) {
        w.addTask({}, [](WorkflowTask& task) {
            // The body returns at once and the detached thread goes on using the task by
            // reference, so the task has to stay alive until finish() is called.
            std::thread([&task] {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                // The result must be set before finish(): after that the workflow may complete and
                // its report be taken without it.
                task.setResult(QString("downloaded"));
                task.finish(true);
            }).detach();
        });
        // Finished before the body returns.
        w.addTask({}, [](WorkflowTask& task) { task.finish(false); });
    });
    EXPECT_EQ(report.succeeded, 1);
    EXPECT_EQ(report.failed, 1);
    EXPECT_EQ(report.results<QString>(), std::vector<QString>{"downloaded"});
}

// An asynchronous task that other work on Qt's shared pool finishes (a download whose answer is
// converted on the pool, say) ends even when the pool has one thread: the workflow's threads that
// wait give their places up meanwhile.
TEST(Workflow, TaskFinishedByPoolWorkEndsOnAOneThreadPool)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    // The global pool is shared by the whole process, so its thread count is kept here and put
    // back after the run.
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    WorkflowsManager manager;
    const WorkflowReport report = runToEnd(manager, [](Workflow& w) {
        // With one thread in the pool, this job can start only when the workflow's own thread has
        // given up its place. Otherwise each would wait for the other and the run would time out.
        w.addTask({}, [](WorkflowTask& task) { QThreadPool::globalInstance()->start([&task] { task.finish(true); }); });
        w.addTask({}, [](WorkflowTask& task) { QThreadPool::globalInstance()->start([&task] { task.finish(false); }); });
    });
    pool->setMaxThreadCount(threads);
    EXPECT_EQ(report.succeeded, 1);
    EXPECT_EQ(report.failed, 1);
}

TEST(Workflow, CancellingStopsCancelableTasksAndCountsTheRest)
{
    WorkflowsManager manager;
    std::optional<WorkflowReport> report;
    auto workflow = manager.createWorkflow(nullptr, [&](const WorkflowReport& r) { report = r; });
    workflow->cancel();  // idle: nothing
    std::atomic_bool sawStop{false}, started{false};
    // This task learns of the cancellation through its progress callback, which then answers
    // false. If that never happened, the loop would end after 500 * 5 ms = 2.5 s with true, and
    // sawStop would stay false.
    auto cancelable = workflow->addTask({1.0f, false, true}, [&](WorkflowTask& task) {
        auto progress = task.progressCallback();
        started = true;
        for (int i = 0; i < 500; ++i) {
            if (!progress(i / 500.0f)) {
                sawStop = true;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    });
    // This task cannot be cancelled. It waits for the first one to start and then 50 ms more, so
    // that it is likely to be still at work when cancel() is called.
    workflow->addTask({1.0f, false, false}, [&](WorkflowTask&) {
        while (!started)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return true;
    });
    QSignalSpy canceled(cancelable.get(), &WorkflowTask::canceled);
    workflow->start();
    // Cancelling before the body has begun would not test stopping a running task, so the test
    // waits for it.
    ASSERT_TRUE(waitUntil([&] { return started.load(); }, 10000));
    EXPECT_TRUE(manager.hasRunningWorkflow());
    workflow->cancel();
    workflow->cancel();  // already cancelled: nothing more
    ASSERT_TRUE(waitUntil([&] { return report.has_value(); }, 30000));
    EXPECT_TRUE(sawStop);
    EXPECT_EQ(canceled.count(), 1);
    // Both tasks count as cancelled, also the one that runs on regardless and returns true.
    EXPECT_EQ(report->canceled, 2);
    EXPECT_EQ(report->result(), application::Result::CANCELLED);
}

TEST(Workflow, ContextGoneCancelsWithoutCompletion)
{
    WorkflowsManager manager;
    auto* context = new QObject;
    bool completed = false;
    std::atomic_bool release{false};
    auto workflow = manager.createWorkflow(context, [&](const WorkflowReport&) { completed = true; });
    workflow->addTask({1.0f, false, true}, [&](WorkflowTask& task) {
        // In this test only cancellation ends the loop, so the workflow coming to its end shows
        // that deleting the context cancelled it.
        while (!release && !task.isCanceled())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return true;
    });
    workflow->start();
    delete context;
    EXPECT_TRUE(waitUntil([&] { return !workflow->isRunning(); }, 10000));
    // A completion still waiting in the event queue would be delivered here, before the check that
    // it never ran.
    QCoreApplication::processEvents();
    EXPECT_FALSE(completed);
    // The completion was dropped, but the counts can still be read from the workflow itself.
    EXPECT_GT(workflow->report().canceled, 0);
}

TEST(Workflow, ProgressSharesInsideAnEnclosingDisplay)
{
    ProgressSum sum;
    WorkflowsManager manager;
    WorkflowSettings settings;
    // In mode 2 the workflow adds its steps to a display that somebody else started, so it must
    // neither start nor complete that display. The starts and completes below therefore stay at 0.
    settings.progressMode = 2;
    settings.weight = 0.4f;
    runToEnd(manager, [](Workflow& w) {
        w.addTask({0.5f, false, false}, [](WorkflowTask& task) {
            auto progress = task.progressCallback();
            progress(0.5f);
            progress(0.25f);  // backwards: nothing
            return true;
        });
    }, settings);
    EXPECT_NEAR(sum.sum.load(), 0.2f, 1e-5);
    EXPECT_EQ(sum.starts, 0);
    EXPECT_EQ(sum.completes, 0);

    struct Case {
        float weight;
        float expected;
    };
    // Weights are limited to the range 0 to 1: 1.5 becomes 1 and -1 becomes 0.
    for (const Case c : {Case{1.5f, 1.0f}, Case{-1.0f, 0.0f}}) {
        WorkflowSettings s;
        s.progressMode = 2;
        s.weight = c.weight;
        EXPECT_EQ(Workflow(s).progressWeight(), c.expected);
    }
    WorkflowSettings none;  // mode 1: nothing reported
    // The target is still registered and holds the sum of the first run, so it is cleared. A sum
    // that stays at 0 then shows that nothing was reported.
    sum.sum = 0.0f;
    runToEnd(manager, [](Workflow& w) {
        w.addTask({}, [](WorkflowTask& t) { t.progressCallback()(0.7f); return true; });
    }, none);
    EXPECT_EQ(sum.sum.load(), 0.0f) << sum.increments;
}

TEST(Workflow, OwnProgressDisplayStartsCompletesAndCancels)
{
    ProgressService* progress = ProgressService::instance();
    // The spies have to be connected before the workflow starts, or they would miss the start
    // request.
    QSignalSpy started(progress, &ProgressService::requestStartProgress);
    QSignalSpy completed(progress, &ProgressService::requestCompleteProgress);
    QSignalSpy stopped(progress, &ProgressService::requestStopProgress);
    WorkflowsManager manager;
    WorkflowSettings settings;
    // Mode 0 gives the workflow a display of its own, driven through the ProgressService signals
    // watched above.
    settings.progressMode = 0;
    settings.progressMessage = "Exporting";
    runToEnd(manager, [](Workflow& w) { w.addTask({}, [](WorkflowTask&) { return true; }); }, settings);
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(started.first().at(0).toBool(), true);  // cancelable
    EXPECT_EQ(completed.count(), 1);

    // The display's cancel button cancels the workflow, which then stops the display.
    std::optional<WorkflowReport> report;
    auto workflow = manager.createWorkflow(settings, nullptr, [&](const WorkflowReport& r) { report = r; });
    workflow->addTask({1.0f, false, true}, [](WorkflowTask& task) {
        while (!task.isCanceled())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return false;
    });
    workflow->start();
    // The signal comes straight after the start, so the task may not have begun yet. The outcome
    // must be CANCELLED either way.
    emit progress->progressCancelled();
    ASSERT_TRUE(waitUntil([&] { return report.has_value(); }, 10000));
    EXPECT_EQ(report->result(), application::Result::CANCELLED);
    // The count covers both runs. The first ended by completing its display, so the one stop
    // belongs to the cancelled run.
    EXPECT_EQ(stopped.count(), 1);
}

// An asynchronous task waits for its body to finish it; once the task is cancelled its context is
// gone and nothing will. Destroying the workflow, and cancelling it, must not wait for ever.
TEST(Workflow, AsynchronousTaskNothingFinishesEndsWhenCancelledOrDestroyed)
{
    for (const bool destroy : {false, true}) {
        WorkflowsManager manager;
        std::optional<WorkflowReport> report;
        auto workflow = manager.createWorkflow(nullptr, [&](const WorkflowReport& r) { report = r; });
        std::atomic_bool started{false};
        // A body that returns nothing leaves its task open until finish() is called, which no code
        // here does. Only cancelling or destroying the workflow can end it.
        workflow->addTask({1.0f, false, true}, [&](WorkflowTask&) { started = true; });
        workflow->start();
        ASSERT_TRUE(waitUntil([&] { return started.load(); }, 10000)) << destroy;
        if (destroy) {
            std::atomic_bool gone{false};
            // If reset() blocked, the test thread could not report anything itself. So a second
            // thread waits up to 1000 * 10 ms = 10 s, then records the failure and ends the
            // process.
            std::thread watchdog([&] {
                for (int i = 0; i < 1000 && !gone; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (!gone) {
                    ADD_FAILURE() << "destroying the workflow waits for a task nothing finishes";
                    std::_Exit(1);
                }
            });
            workflow.reset();
            // This ends the watchdog's loop early. The thread must be joined before it goes out of
            // scope, since destroying a joinable std::thread terminates the program.
            gone = true;
            watchdog.join();
        } else {
            workflow->cancel();
            // The body is given its while to finish the task itself first.
            ASSERT_TRUE(waitUntil([&] { return report.has_value(); }, 60000));
            EXPECT_EQ(report->canceled, 1);
            EXPECT_EQ(report->result(), application::Result::CANCELLED);
        }
    }
}
