#include "kwproject/helpers/Workflow/Workflow.h"

#include <any>

#include "core/BusyStateController.h"
#include "core/NotificationTypes.h"
#include "core/ProgressService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/services/project/ProjectService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutexLocker>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <memory>

namespace {

// A pool thread that waits for other work gives its place in Qt's shared pool up while it waits:
// the tasks a workflow waits for, and the work those tasks wait for in turn, get a thread even
// when every thread of the pool is a workflow's waiting one (a pool of two threads on a machine
// of two cores, or one whose threads are busy elsewhere). Balanced on any thread.
class PoolSeatGivenUp {
public:
    PoolSeatGivenUp() { QThreadPool::globalInstance()->releaseThread(); }
    ~PoolSeatGivenUp() { QThreadPool::globalInstance()->reserveThread(); }
    PoolSeatGivenUp(const PoolSeatGivenUp&) = delete;
    PoolSeatGivenUp& operator=(const PoolSeatGivenUp&) = delete;
};

// How long a cancelled asynchronous task's body may take to finish the task itself.
constexpr qint64 kCancelledTaskGraceMs = 30000;
} // namespace

// --- report ---

WorkflowReport::WorkflowReport(const WorkflowReport& other)
    : succeeded(other.succeeded.load()), failed(other.failed.load()), canceled(other.canceled.load()),
      messages(other.messages), taskResults(other.taskResults)
{
}

WorkflowReport& WorkflowReport::operator=(const WorkflowReport& other)
{
    succeeded = other.succeeded.load();
    failed = other.failed.load();
    canceled = other.canceled.load();
    messages = other.messages;
    taskResults = other.taskResults;
    return *this;
}

application::Result WorkflowReport::result() const
{
    if (failed > 0)
        return succeeded > 0 ? application::Result::INCOMPLETE : application::Result::FAILED;
    return canceled > 0 ? application::Result::CANCELLED : application::Result::SUCCESS;
}

void WorkflowReport::logCastFailure(const std::any&)
{
    CORV_LOG(corv::log::Debug) << "WorkflowReport: casting failed. " << std::bad_any_cast().what();
}

// --- task ---

namespace {

// Deletes the object in its own thread when that thread runs an event loop, else here.
void dispose(QObject* object)
{
    if (object == nullptr)
        return;
    if (object->thread() == QThread::currentThread())
        delete object;
    else
        object->deleteLater();
}

} // namespace

WorkflowTask::WorkflowTask(WorkflowTaskOptions options, Body taskBody, int mode, float weight)
    : opts(options), body(std::move(taskBody)), progressMode(mode), workflowWeight(weight)
{
    // Without progress (mode 1) there is no updater at all: an updater completes its share when it
    // goes, which a silent task must not do.
    if (mode != 1)
        progress = helpers::progress::ProgressUpdater::create({1, options.weight * weight});
}

WorkflowTask::~WorkflowTask()
{
    QMutexLocker lock(&contextMutex);
    dispose(context);
    context = nullptr;
}

std::function<bool(float)> WorkflowTask::progressCallback()
{
    return [this](float fraction) {
        if (cancelledFlag)
            return false;
        if (progressMode != 1)
            progress->update(fraction);
        return true;
    };
}

void WorkflowTask::finish(bool result)
{
    if (progressMode != 1)
        progress->update(1.0f);
    done = true;
    emit finished(result);
}

QObject* WorkflowTask::contextObject()
{
    QMutexLocker lock(&contextMutex);
    if (context == nullptr)
        context = new QObject;
    return context;
}

void WorkflowTask::cancelTask()
{
    cancelledFlag = true;
    {
        QMutexLocker lock(&contextMutex);
        // The connections a body made with the context end with it.
        dispose(context);
        context = nullptr;
    }
    emit canceled();
}

void WorkflowTask::logCastFailure() const
{
    CORV_LOG(corv::log::Debug) << "WorkflowTask: casting failed. " << std::bad_any_cast().what();
}

// --- workflow ---

Workflow::Workflow(WorkflowSettings workflowSettings) : identifier(QUuid::createUuid()), settings(std::move(workflowSettings))
{
    connect(&watcher, &QFutureWatcher<void>::finished, this, &Workflow::onRunFinished, Qt::DirectConnection);
    if (settings.progressMode == 0)
        connect(ProgressService::instance(), &ProgressService::progressCancelled, this, &Workflow::cancel);
}

Workflow::~Workflow()
{
    destroying = true;
    cancelled = true;
    {
        QMutexLocker lock(&mutex);
        for (const auto& task : tasks)
            task->cancelTask();
    }
    watcher.disconnect(this);
    watcher.future().waitForFinished();
}

float Workflow::progressWeight() const
{
    if (settings.progressMode != 2)
        return 1.0f;
    return std::clamp(settings.weight, 0.0f, 1.0f);
}

void Workflow::addTask(const std::shared_ptr<WorkflowTask>& task, bool queued)
{
    if (!task)
        return;
    QMutexLocker lock(&mutex);
    if (queued) {
        queue.push_back(task);
        return;
    }
    tasks.push_back(task);
    if (running) {
        lock.unlock();
        startTask(task);
    }
}

void Workflow::start()
{
    cancelled = false;
    stop = false;
    if (settings.progressMode == 0) {
        ProgressService* progress = ProgressService::instance();
        progress->startProgress(settings.cancelable ? 3u : 2u);
        progress->setProgressMessage(settings.progressMessage);
        progress->setCancelNotificationCode(static_cast<notification::Code>(settings.cancelNotificationCode));
        if (!settings.cancelButtonText.isEmpty())
            progress->setCancelButtonText(settings.cancelButtonText);
        if (const auto project = ProjectService::instance()->currentProject()) {
            if (auto* controller = qobject_cast<BusyStateController*>(project->busyStateController())) {
                busy = controller->createHandle();
                busy->setBusyState(static_cast<BusyStateController::BusyState>(settings.busyState));
            }
        }
    }
    running = true;
    watcher.setFuture(QtConcurrent::run([this] { runTasks(); }));
}

void Workflow::startTask(const std::shared_ptr<WorkflowTask>& task)
{
    if (!task || task->isFinished() || task->started.exchange(true))
        return;
    QFuture<void> future = QtConcurrent::run([this, task] { runTask(task); });
    QMutexLocker lock(&mutex);
    futures.append(future);
}

void Workflow::runTasks()
{
    for (;;) {
        std::vector<std::shared_ptr<WorkflowTask>> pending;
        {
            QMutexLocker lock(&mutex);
            pending = tasks;
        }
        for (const auto& task : pending)
            startTask(task);
        // Futures appended while waiting are waited for too.
        for (qsizetype i = 0;; ++i) {
            QFuture<void> future;
            {
                QMutexLocker lock(&mutex);
                if (i >= futures.size())
                    break;
                future = futures.at(i);
            }
            const PoolSeatGivenUp waiting;
            future.waitForFinished();
        }
        QMutexLocker lock(&mutex);
        if (queue.empty() || cancelled || stop)
            break;
        tasks.push_back(queue.front());
        queue.pop_front();
    }
    QMutexLocker lock(&mutex);
    for (const auto& task : tasks) {
        outcome.taskResults.push_back(task->anyResult());
        for (const QString& message : task->messages())
            outcome.messages.push_back(message);
    }
}

void Workflow::runTask(const std::shared_ptr<WorkflowTask>& task)
{
    if (cancelled) {
        ++outcome.canceled;
        return;
    }
    bool result = false;
    if (!task->isCanceled()) {
        try {
            if (task->body.index() == 0) {
                result = std::get<0>(task->body)(*task);
                if (task->progressMode != 1)
                    task->progress->update(1.0f);
                task->done = true;
                emit task->finished(result);
            } else {
                // The loop ends when the body finishes the task. A cancelled task's body is given
                // a while to finish it (an upload aborts, say); then, or at once when the workflow
                // is destroyed, the loop ends anyway: cancelling disposes of the body's context, so
                // nothing may finish it any more, and the workflow would wait for ever. The state
                // is shared with the handlers, which may still run on another thread afterwards.
                struct LoopState {
                    QMutex mutex;
                    QEventLoop* loop = nullptr;
                    bool ended = false;
                    bool result = false;
                    bool cancelRequested = false;
                    QElapsedTimer sinceCancel;
                };
                const auto state = std::make_shared<LoopState>();
                QEventLoop loop;
                state->loop = &loop;
                const auto end = [state](bool value) {
                    QMutexLocker lock(&state->mutex);
                    if (state->ended)
                        return;
                    state->ended = true;
                    state->result = value;
                    // Posted: also ends a loop that has not started yet.
                    if (state->loop)
                        QMetaObject::invokeMethod(state->loop, &QEventLoop::quit, Qt::QueuedConnection);
                };
                const auto finishing = connect(task.get(), &WorkflowTask::finished, task.get(), end,
                                               Qt::DirectConnection);
                const auto cancelling = connect(task.get(), &WorkflowTask::canceled, task.get(), [state] {
                    QMutexLocker lock(&state->mutex);
                    if (!state->cancelRequested) {
                        state->cancelRequested = true;
                        state->sinceCancel.start();
                    }
                }, Qt::DirectConnection);
                // A cancelled task whose body never calls finish (a dropped network reply, a body
                // that ignores cancel) is ended as failed after the grace, or at once while the
                // workflow is destroyed, so neither the run nor the destructor waits forever.
                QTimer watchdog;
                watchdog.setInterval(50);
                connect(&watchdog, &QTimer::timeout, &loop, [this, state, end] {
                    bool give = false;
                    {
                        QMutexLocker lock(&state->mutex);
                        give = state->cancelRequested &&
                               (destroying || state->sinceCancel.elapsed() >= kCancelledTaskGraceMs);
                    }
                    if (give)
                        end(false);
                });
                std::get<1>(task->body)(*task);
                if (task->isCanceled()) {
                    QMutexLocker lock(&state->mutex);
                    if (!state->cancelRequested) {
                        state->cancelRequested = true;
                        state->sinceCancel.start();
                    }
                }
                watchdog.start();
                bool ended = false;
                {
                    QMutexLocker lock(&state->mutex);
                    ended = state->ended;
                }
                if (!ended) {
                    const PoolSeatGivenUp waiting;
                    loop.exec();
                }
                {
                    QMutexLocker lock(&state->mutex);
                    state->loop = nullptr;
                    result = state->result;
                }
                disconnect(finishing);
                disconnect(cancelling);
                // Objects the body scheduled for deletion in this thread go now.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        } catch (const std::bad_variant_access&) {
            throw;
        } catch (const std::exception& error) {
            CORV_LOG(corv::log::Critical) << "UIProcess: exception while running task; " << error.what();
            result = false;
        }
    }
    if (cancelled) {
        ++outcome.canceled;
    } else if (result) {
        ++outcome.succeeded;
    } else {
        ++outcome.failed;
        if (task->opts.abortOnFailure)
            stop = true;
    }
    if (task->next && !stop && !cancelled)
        addTask(task->next, false);
}

void Workflow::cancel()
{
    if (cancelled || !running)
        return;
    cancelled = true;
    QMutexLocker lock(&mutex);
    for (const auto& task : tasks)
        if (task->opts.cancelable && !task->isCanceled() && !task->isFinished())
            task->cancelTask();
}

void Workflow::onRunFinished()
{
    running = false;
    {
        QMutexLocker lock(&mutex);
        tasks.clear();
        queue.clear();
        futures.clear();
    }
    if (settings.progressMode == 0) {
        if (cancelled)
            ProgressService::instance()->stopProgress();
        else
            ProgressService::instance()->completeProgress();
        busy.reset();
    }
    emit uiProcessFinished();
}

// --- manager ---

WorkflowsManager::~WorkflowsManager() = default;

std::shared_ptr<Workflow> WorkflowsManager::createWorkflow(QObject* context, Completion completion)
{
    return createWorkflow(WorkflowSettings{}, context, std::move(completion));
}

std::shared_ptr<Workflow> WorkflowsManager::createWorkflow(WorkflowSettings settings, QObject* context,
                                                           Completion completion)
{
    auto workflow = std::make_shared<Workflow>(std::move(settings));
    if (context != nullptr)
        connect(context, &QObject::destroyed, workflow.get(), &Workflow::cancel);
    const QUuid id = workflow->id();
    QObject* receiver = context != nullptr ? context : this;
    connect(workflow.get(), &Workflow::uiProcessFinished, receiver, [self = QPointer<WorkflowsManager>(this), id, completion] {
        std::shared_ptr<Workflow> found;
        if (self) {
            QMutexLocker lock(&self->mutex);
            found = self->workflows.value(id);
        }
        completion(found ? found->report() : WorkflowReport{});
    });
    QMutexLocker lock(&mutex);
    workflows.insert(id, workflow);
    return workflow;
}

std::shared_ptr<Workflow> WorkflowsManager::createSubWorkflow(WorkflowSettings settings, QObject* context,
                                                              WorkflowTask& parent, Completion completion)
{
    settings.progressMode = 2;
    auto workflow = createWorkflow(std::move(settings), context, std::move(completion));
    connect(&parent, &WorkflowTask::canceled, workflow.get(), &Workflow::cancel);
    return workflow;
}

bool WorkflowsManager::hasRunningWorkflow() const
{
    QMutexLocker lock(&mutex);
    for (const auto& workflow : workflows)
        if (workflow->isRunning())
            return true;
    return false;
}
