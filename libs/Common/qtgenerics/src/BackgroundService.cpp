#include "qtgenerics/services/BackgroundService.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimerEvent>

#include <vector>

namespace qtgenerics::services {

namespace {
constexpr int pollIntervalMs = 100;
}

namespace detail {
void logRunInThreadFailure(const char* what)
{
    if (what != nullptr) {
        qWarning().noquote() << "BackgroundService: runInThread failed:" << what;
    } else {
        qWarning().noquote() << "BackgroundService: runInThread failed with unknown exception";
    }
}
} // namespace detail

BackgroundService* BackgroundService::instance()
{
    static BackgroundService service;
    return &service;
}

BackgroundService::BackgroundService()
{
    timerId = startTimer(pollIntervalMs, Qt::CoarseTimer);
    threadPool = new QThreadPool(this);
    if (QCoreApplication* application = QCoreApplication::instance()) {
        moveToThread(application->thread());
    }
}

BackgroundService::~BackgroundService()
{
    // Program exit: a QThread destroyed while it runs aborts the program, so each one is ended first.
    QHash<QObject*, std::shared_ptr<QThread>> threads;
    {
        QMutexLocker locker(&mutex);
        threads = objectThreads;
        threads.insert(orphanThreads);
        objectThreads.clear();
        orphanThreads.clear();
        handlers.clear();
    }
    for (const auto& thread : std::as_const(threads)) {
        thread->quit();
        thread->wait();
    }
    if (threadPool) {
        threadPool->waitForDone();
    }
}

void BackgroundService::registerHandler(QObject* context, std::shared_ptr<helpers::AsyncTaskHandlerInterface> handler)
{
    std::weak_ptr<helpers::AsyncTaskHandlerInterface> weak = handler;
    if (context != nullptr) {
        connect(context, &QObject::destroyed, this, [weak] {
            if (auto alive = weak.lock()) {
                alive->stopRequested = true;
            }
        });
    }
    QMutexLocker locker(&mutex);
    handlers.insert(context, std::move(handler));
}

void BackgroundService::handleObjectInSeparateThread(QObject* object, QObject* context)
{
    // A null object would be moved to the thread through a null pointer (a crash), and a null
    // context gives no `destroyed` signal, so the thread would never be ended: nothing is done.
    if (object == nullptr || context == nullptr)
        return;
    auto thread = std::make_shared<QThread>();
    {
        QMutexLocker locker(&mutex);
        objectThreads.insert(object, thread);
    }
    // Tied to the service rather than to the object: the object is usually deleted in its thread
    // before `finished`, which would otherwise drop this connection and leak the orphan record.
    connect(
        thread.get(), &QThread::finished, this,
        [this, object] {
            QMetaObject::invokeMethod(
                this,
                [this, object] {
                    std::shared_ptr<QThread> released;
                    QMutexLocker locker(&mutex);
                    released = orphanThreads.take(object);
                    locker.unlock();
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    // Weakly: a thread its owner ended already is not kept for the owner's end.
    connect(context, &QObject::destroyed, this, [this, object, weak = std::weak_ptr<QThread>(thread)] {
        if (const std::shared_ptr<QThread> thread = weak.lock())
            releaseContext(object, thread, false);
    });
    object->moveToThread(thread.get());
    thread->start(QThread::InheritPriority);
}

void BackgroundService::endObjectThread(QObject* object)
{
    std::shared_ptr<QThread> thread;
    {
        QMutexLocker locker(&mutex);
        thread = objectThreads.value(object);
    }
    if (thread)
        releaseContext(object, thread, true);
}

void BackgroundService::releaseContext(QObject* object, const std::shared_ptr<QThread>& thread, bool announced)
{
    QMutexLocker locker(&mutex);
    // Ended already by its context (the address may since hold another object of another thread).
    const auto recorded = objectThreads.constFind(object);
    if (recorded == objectThreads.constEnd() || recorded.value() != thread)
        return;
    objectThreads.remove(object);
    if (thread->isRunning()) {
        if (!announced)
            qWarning().noquote() << "BackgroundService:"
                                 << "thread for async handled object is still running while context object is destroyed";
        orphanThreads.insert(object, thread);
        locker.unlock();
        object->deleteLater();
        thread->quit();
        return;
    }
    std::shared_ptr<QThread> released = orphanThreads.take(object);
    locker.unlock();
    delete object;
}

bool BackgroundService::hasRunningWorkLocked() const
{
    for (const auto& handler : handlers) {
        if (handler->running) {
            return true;
        }
    }
    for (const auto& thread : objectThreads) {
        if (thread->isRunning()) {
            return true;
        }
    }
    if (threadPool && threadPool->activeThreadCount() > 0) {
        return true;
    }
    for (const auto& thread : orphanThreads) {
        if (thread->isRunning()) {
            return true;
        }
    }
    return false;
}

bool BackgroundService::hasRunningWork() const
{
    QMutexLocker locker(&mutex);
    return hasRunningWorkLocked();
}

void BackgroundService::waitForDone()
{
    if (threadPool) {
        threadPool->waitForDone();
    }
    QList<std::shared_ptr<QThread>> orphans;
    {
        QMutexLocker locker(&mutex);
        orphans = orphanThreads.values();
    }
    for (const auto& thread : std::as_const(orphans)) {
        thread->quit();
        thread->wait();
    }
}

void BackgroundService::stop()
{
    QMutexLocker locker(&mutex);
    for (const auto& handler : std::as_const(handlers)) {
        handler->stopRequested = true;
    }
    for (const auto& thread : std::as_const(objectThreads)) {
        thread->quit();
    }
    stopping = true;
    const int active = threadPool ? threadPool->activeThreadCount() : 0;
    qInfo().noquote() << "BackgroundService:" << "number of active threads in the thread pool:" << active;
}

void BackgroundService::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timerId) {
        QObject::timerEvent(event);
        return;
    }
    std::vector<std::shared_ptr<helpers::AsyncTaskHandlerInterface>> released;
    {
        QMutexLocker locker(&mutex);
        for (auto it = handlers.begin(); it != handlers.end();) {
            if (it.value()->stopRequested && !it.value()->running) {
                released.push_back(std::move(it.value()));
                it = handlers.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Releasing may destroy a queue, which waits for its (already ending) job: done unlocked.
    released.clear();

    if (stopping) {
        if (hasRunningWork()) {
            stop();
        } else {
            emit onFinished();
        }
    }
}

} // namespace qtgenerics::services
