#pragma once

#include "qtgenerics/helpers/ObjectsQueueAsyncHandler.h"

#include <QFuture>
#include <QFutureInterface>
#include <QFutureWatcher>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class QTimerEvent;

namespace qtgenerics::services {

namespace detail {
// Writes "BackgroundService: runInThread failed: <what>" (or the unknown-exception form when
// `what` is null) to Qt's warning log.
void logRunInThreadFailure(const char* what);

// Runs `body` and reports whatever it throws, including an exception the task left in its
// future (Qt Concurrent wraps foreign exceptions in QUnhandledException).
template <typename Body>
void reportFailures(Body&& body)
{
    try {
        try {
            std::forward<Body>(body)();
        } catch (const QUnhandledException& wrapped) {
            if (wrapped.exception()) {
                std::rethrow_exception(wrapped.exception());
            }
            throw;
        }
    } catch (const QUnhandledException&) {
        logRunInThreadFailure(nullptr);
    } catch (const std::exception& error) {
        logRunInThreadFailure(error.what());
    } catch (...) {
        logRunInThreadFailure(nullptr);
    }
}
} // namespace detail

// Process-wide keeper of background work on the desktop side: job queues that follow the lifetime
// of an owner object, dedicated threads for long-lived worker objects, tasks on its own thread
// pool, and the wait for all of it at quit time (`stop`, then `onFinished`).
// Lives in the application's main thread and polls its state every 100 ms.
class BackgroundService : public QObject {
    Q_OBJECT
public:
    // The singleton, created thread-safely on first use and moved to the application's thread.
    static BackgroundService* instance();
    ~BackgroundService() override;

    // A job queue whose stop flag is set when `context` is destroyed; the service keeps a reference
    // until the queue is stopped and idle, so a job never outlives its queue.
    template <typename Input, typename Result>
    std::shared_ptr<helpers::ObjectsQueueAsyncHandler<Input, Result>> createObjectsQueueAsyncHandler(
        std::function<Result(Input)> processing, bool notifyLatestOnly, int maxPendingInputs, QObject* context)
    {
        auto handler = std::make_shared<helpers::ObjectsQueueAsyncHandler<Input, Result>>(
            std::move(processing), notifyLatestOnly, maxPendingInputs);
        registerHandler(context, handler);
        return handler;
    }

    // Gives `object` (no parent, living in the calling thread) a thread of its own for as long as
    // `context` lives; when the context is destroyed the object is deleted and its thread ends.
    void handleObjectInSeparateThread(QObject* object, QObject* context);
    // The context's own end of such an object, called before it goes: the object is deleted in its
    // thread (at once when the thread no longer runs) and the thread ends. Only a context that
    // goes without it, its object's thread still running, is warned about.
    void endObjectThread(QObject* object);

    // True while a registered queue runs a job, a dedicated or orphaned thread runs, or the
    // service's pool has active threads.
    bool hasRunningWork() const;

    // Stops every registered queue, asks every dedicated thread to quit and turns the service to
    // its stopping state; `onFinished` follows once no work is left.
    void stop();
    // The stopping flag, which the project service reads before it installs a loaded project.
    bool isStopping() const { return stopping; }

    // Blocks until the service's pool is idle and every dedicated thread whose owner is gone has
    // ended (its worker deleted). The application calls it at exit before it closes the store and
    // tears down GDAL: a map-image reader still ending in its thread would otherwise close its
    // dataset after the drivers are gone (a crash at exit). Threads of live owners keep running.
    void waitForDone();

    // Starts `task` on the service's pool. When it has finished, `completion` runs with its result
    // (nothing for a void task) in the thread of `context`, or in the calling thread without a
    // context. An exception of the task or of the completion is written to Qt's warning log and
    // skips the completion's remaining work. Without a pool the returned future is cancelled and
    // finished at once and neither the task nor the completion runs.
    template <typename Task, typename Completion>
    auto runInThread(QObject* context, Task task, Completion completion)
    {
        return start(context, std::move(task), std::move(completion));
    }
    template <typename Task>
    auto runInThread(QObject* context, Task task)
    {
        return start(context, std::move(task), [](auto&&...) {});
    }
    template <typename Task, typename Completion>
        requires(!std::is_convertible_v<Task, QObject*>)
    auto runInThread(Task task, QObject* context, Completion completion)
    {
        return start(context, std::move(task), std::move(completion));
    }
    template <typename Task, typename Completion>
        requires(!std::is_convertible_v<Task, QObject*> && !std::is_convertible_v<Completion, QObject*>)
    auto runInThread(Task task, Completion completion)
    {
        return start(nullptr, std::move(task), std::move(completion));
    }

signals:
    void onFinished();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    BackgroundService();

    void registerHandler(QObject* context, std::shared_ptr<helpers::AsyncTaskHandlerInterface> handler);
    bool hasRunningWorkLocked() const;
    void releaseContext(QObject* object, const std::shared_ptr<QThread>& thread, bool announced);

    template <typename Task, typename Completion>
    auto start(QObject* context, Task task, Completion completion)
    {
        using R = std::invoke_result_t<Task&>;
        QThreadPool* pool = threadPool.data();
        if (pool == nullptr) {
            QFutureInterface<R> cancelled;
            cancelled.reportStarted();
            cancelled.reportCanceled();
            cancelled.reportFinished();
            return cancelled.future();
        }
        QFuture<R> future = QtConcurrent::run(pool, std::move(task));
        auto* watcher = new QFutureWatcher<R>();
        // The finish step holds its own copy of the future, so it never touches the watcher,
        // which deletes itself later whatever becomes of the context.
        auto finish = [future, completion = std::move(completion)]() mutable {
            detail::reportFailures([&] {
                if constexpr (std::is_void_v<R>) {
                    future.waitForFinished();
                    completion();
                } else {
                    R value = future.result();
                    completion(std::move(value));
                }
            });
        };
        if (context != nullptr) {
            connect(watcher, &QFutureWatcherBase::finished, context, std::move(finish));
        } else {
            connect(watcher, &QFutureWatcherBase::finished, watcher, std::move(finish), Qt::DirectConnection);
        }
        connect(watcher, &QFutureWatcherBase::finished, watcher, &QObject::deleteLater);
        watcher->setFuture(future);
        return future;
    }

    std::atomic_bool stopping{false};
    QHash<QObject*, std::shared_ptr<helpers::AsyncTaskHandlerInterface>> handlers;
    QHash<QObject*, std::shared_ptr<QThread>> objectThreads;
    QHash<QObject*, std::shared_ptr<QThread>> orphanThreads;
    int timerId = 0;

public:
    // The service's own pool (not Qt's global one), its child; null only while the service is destroyed.
    QPointer<QThreadPool> threadPool;

private:
    mutable QMutex mutex;
};

} // namespace qtgenerics::services
