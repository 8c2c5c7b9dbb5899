#pragma once

#include "qtgenerics/helpers/AsyncTaskHandlerInterface.h"
#include "qtgenerics/helpers/ObjectsQueueAsyncHandlerInternal.h"

#include <QMutexLocker>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace qtgenerics::helpers {

// Reports a processing function that threw; the job goes on with the next waiting input.
void logQueueProcessingFailure(const char* what);

// Runs one processing function on a stream of inputs on Qt's global thread pool, one input at a
// time, in arrival order. While a job runs, new inputs wait; with a positive `maxPendingInputs`
// a new input beyond the limit replaces the newest waiting one, so with a limit of 1 only the
// latest request waits behind the running job (latest request wins).
template <typename Input, typename Result>
class ObjectsQueueAsyncHandler : public ObjectsQueueAsyncHandlerInternal, public AsyncTaskHandlerInterface {
public:
    using Processing = std::function<Result(Input)>;

    ObjectsQueueAsyncHandler(Processing processingFunction, bool notifyLatestOnlyOption, int maxPendingInputsOption)
        : processing(std::move(processingFunction))
        , notifyLatestOnly(notifyLatestOnlyOption)
        , maxPendingInputs(maxPendingInputsOption)
    {
    }

    // Stops taking waiting inputs and waits until the running job has finished its current input.
    ~ObjectsQueueAsyncHandler() override
    {
        stopRequested = true;
        QFuture<void> future;
        {
            QMutexLocker locker(&mutex);
            future = jobFuture;
        }
        future.waitForFinished();
        QMutexLocker locker(&mutex);
        pendingInputs.clear();
    }

    ObjectsQueueAsyncHandler(const ObjectsQueueAsyncHandler&) = delete;
    ObjectsQueueAsyncHandler& operator=(const ObjectsQueueAsyncHandler&) = delete;

    // Hands an input to the queue; called from the owner's thread. A stopped, idle queue still
    // runs one job for a new input.
    void enqueue(Input input)
    {
        QMutexLocker locker(&mutex);
        if (running) {
            if (maxPendingInputs <= 0 || static_cast<int>(pendingInputs.size()) < maxPendingInputs) {
                pendingInputs.push_back(std::move(input));
            } else {
                pendingInputs.back() = std::move(input);
            }
            return;
        }
        running = true;
        jobFuture = QtConcurrent::run(QThreadPool::globalInstance(),
                                      [this, first = std::move(input)]() mutable { processQueue(std::move(first)); });
    }

    // A copy of the latest result (default-constructed until the first job ended).
    Result result() const
    {
        QMutexLocker locker(&mutex);
        return latestResult;
    }

    // Drops the oldest waiting inputs until at most `keep` wait; the running job is not touched.
    void dropPending(int keep)
    {
        QMutexLocker locker(&mutex);
        const std::size_t limit = keep > 0 ? static_cast<std::size_t>(keep) : 0;
        while (pendingInputs.size() > limit) {
            pendingInputs.pop_front();
        }
    }

    // Lets the owner read or replace waiting inputs (oldest first) under the queue's mutex: the
    // polygon search merges a new edit into the first waiting one.
    template <typename Visitor>
    void withPendingInputs(Visitor&& visitor)
    {
        QMutexLocker locker(&mutex);
        std::forward<Visitor>(visitor)(pendingInputs);
    }

    // Waits for the job that runs or ran last (tests and orderly shut-down).
    void waitForIdle() const
    {
        QFuture<void> future;
        {
            QMutexLocker locker(&mutex);
            future = jobFuture;
        }
        future.waitForFinished();
    }

private:
    void processQueue(Input input)
    {
        for (;;) {
            std::optional<Result> value;
            // A throwing processing function must not leave `running` set: the background service
            // would then wait for this queue for ever at quit time.
            try {
                value.emplace(processing(std::move(input)));
            } catch (const std::exception& error) {
                logQueueProcessingFailure(error.what());
            } catch (...) {
                logQueueProcessingFailure(nullptr);
            }

            bool notify = false;
            if (value) {
                QMutexLocker locker(&mutex);
                latestResult = std::move(*value);
                notify = !(notifyLatestOnly && !pendingInputs.empty());
            }
            if (notify) {
                emit resultUpdated();
            }

            QMutexLocker locker(&mutex);
            if (pendingInputs.empty() || stopRequested) {
                running = false;
                return;
            }
            input = std::move(pendingInputs.front());
            pendingInputs.pop_front();
        }
    }

    Processing processing;
    bool notifyLatestOnly;
    int maxPendingInputs;
    Result latestResult{};
    std::deque<Input> pendingInputs;
};

} // namespace qtgenerics::helpers
