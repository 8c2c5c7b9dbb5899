#pragma once

#include "common/enums/ApplicationEnums.h"
#include "core/ProgressUpdater.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <any>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

class BusyStateHandle;

// How a workflow shows itself while it runs.
struct WorkflowSettings {
    QString progressMessage;
    int cancelNotificationCode = 0;
    bool cancelable = true;
    QString cancelButtonText;
    // Busy state put on the open project while the workflow runs (1 busy, 2 blocked).
    int busyState = 2;
    // 0: owns the global progress display; 1: no progress; 2: a weighted share of a display that
    // something else started.
    int progressMode = 1;
    float weight = 1.0f;
};

struct WorkflowTaskOptions {
    float weight = 1.0f;
    bool abortOnFailure = false;
    bool cancelable = false;
};
// The name the services use for a task's settings.
using WorkflowTaskSettings = WorkflowTaskOptions;

// The outcome of a workflow: counts, the tasks' messages and their results in task order.
struct WorkflowReport {
    std::atomic<int> succeeded{0};
    std::atomic<int> failed{0};
    std::atomic<int> canceled{0};
    std::vector<QString> messages;
    // The results; named apart from the typed `results` below, which C++ cannot overload on a member.
    std::vector<std::any> taskResults;

    WorkflowReport() = default;
    WorkflowReport(const WorkflowReport& other);
    WorkflowReport& operator=(const WorkflowReport& other);

    application::Result result() const;

    // Copies of every result of type T, in task order; other types and empty results are left out.
    template <typename T>
    std::vector<T> results() const
    {
        std::vector<T> out;
        for (const T* value : resultPointers<T>())
            out.push_back(*value);
        return out;
    }
    template <typename T>
    std::vector<const T*> resultPointers() const
    {
        std::vector<const T*> out;
        for (const std::any& value : taskResults) {
            if (!value.has_value())
                continue;
            if (const T* typed = std::any_cast<T>(&value))
                out.push_back(typed);
            else
                logCastFailure(value);
        }
        return out;
    }

private:
    static void logCastFailure(const std::any& value);
};

class Workflow;

// One piece of a workflow's work: a body run on the global thread pool, synchronously (returns its
// outcome) or asynchronously (ends with `finish`), with a progress share, a result and messages.
class WorkflowTask : public QObject {
    Q_OBJECT
public:
    using SyncBody = std::function<bool(WorkflowTask&)>;
    using AsyncBody = std::function<void(WorkflowTask&)>;
    using Body = std::variant<SyncBody, AsyncBody>;

    WorkflowTask(WorkflowTaskOptions options, Body body, int progressMode, float workflowWeight);
    ~WorkflowTask() override;

    // A follow-up run when this task has ended (whatever its outcome) unless the workflow stopped
    // or was cancelled; it reads this task through previousTask.
    template <typename Callable>
    std::shared_ptr<WorkflowTask> then(WorkflowTaskOptions options, Callable&& callable)
    {
        auto task = std::make_shared<WorkflowTask>(options, makeBody(std::forward<Callable>(callable)), progressMode,
                                                   workflowWeight);
        task->previous = this;
        next = task;
        return task;
    }

    template <typename Callable>
    static Body makeBody(Callable&& callable)
    {
        using R = std::invoke_result_t<Callable&, WorkflowTask&>;
        if constexpr (std::is_same_v<R, void>)
            return Body(std::in_place_index<1>, AsyncBody(std::forward<Callable>(callable)));
        else
            return Body(std::in_place_index<0>, SyncBody(std::forward<Callable>(callable)));
    }

    // Reports a fraction (0..1) of the task; false once the task is cancelled.
    std::function<bool(float)> progressCallback();
    // Ends an asynchronous task, from any thread.
    void finish(bool result);
    bool isCanceled() const { return cancelledFlag; }
    bool isFinished() const { return done; }
    // Receiver of the connections a body makes; destroyed when the task is cancelled.
    QObject* contextObject();

    template <typename T>
    void setResult(T value)
    {
        stored = std::move(value);
    }
    template <typename T>
    std::optional<T> result() const
    {
        if (const T* value = resultPointer<T>())
            return *value;
        return std::nullopt;
    }
    template <typename T>
    const T* resultPointer() const
    {
        if (!stored.has_value())
            return nullptr;
        if (const T* typed = std::any_cast<T>(&stored))
            return typed;
        logCastFailure();
        return nullptr;
    }

    QStringList& messages() { return notes; }
    const QStringList& messages() const { return notes; }
    WorkflowTask* previousTask() const { return previous; }

signals:
    void finished(bool result);
    void canceled();

private:
    friend class Workflow;
    const std::any& anyResult() const { return stored; }
    void cancelTask();
    void logCastFailure() const;

    std::any stored;
    WorkflowTaskOptions opts;
    Body body;
    std::shared_ptr<helpers::progress::ProgressUpdater> progress;
    std::atomic_bool cancelledFlag{false};
    QStringList notes;
    std::atomic_bool done{false};
    QMutex contextMutex;
    QObject* context = nullptr;
    std::shared_ptr<WorkflowTask> next;
    WorkflowTask* previous = nullptr;
    int progressMode = 1;
    float workflowWeight = 1.0f;
    std::atomic_bool started{false};
};

// A long operation cut into tasks that run on the global thread pool, under one progress display,
// with the open project marked busy; hands its report back when every task has ended.
class Workflow : public QObject {
    Q_OBJECT
public:
    explicit Workflow(WorkflowSettings settings = {});
    ~Workflow() override;

    template <typename Callable>
    std::shared_ptr<WorkflowTask> addTask(WorkflowTaskOptions options, Callable&& callable)
    {
        auto task = std::make_shared<WorkflowTask>(options, WorkflowTask::makeBody(std::forward<Callable>(callable)),
                                                   settings.progressMode, progressWeight());
        addTask(task, false);
        return task;
    }
    // A queued task runs alone, after everything started before it has ended.
    void addTask(const std::shared_ptr<WorkflowTask>& task, bool queued);

    void start();
    float progressWeight() const;
    bool isRunning() const { return running; }
    const WorkflowReport& report() const { return outcome; }
    QUuid id() const { return identifier; }

public slots:
    void cancel();

signals:
    void uiProcessFinished();

private:
    void startTask(const std::shared_ptr<WorkflowTask>& task);
    void runTasks();
    void runTask(const std::shared_ptr<WorkflowTask>& task);
    void onRunFinished();

    QUuid identifier;
    QFutureWatcher<void> watcher;
    std::vector<std::shared_ptr<WorkflowTask>> tasks;
    std::deque<std::shared_ptr<WorkflowTask>> queue;
    QList<QFuture<void>> futures;
    std::atomic_bool running{false};
    WorkflowSettings settings;
    std::atomic_bool cancelled{false};
    std::atomic_bool destroying{false}; // set first by the destructor
    WorkflowReport outcome;
    std::shared_ptr<BusyStateHandle> busy;
    std::atomic_bool stop{false};
    mutable QMutex mutex;
};

// The workflows of one service, kept until the manager goes.
class WorkflowsManager : public QObject {
public:
    using Completion = std::function<void(const WorkflowReport&)>;
    using QObject::QObject;
    ~WorkflowsManager() override;

    std::shared_ptr<Workflow> createWorkflow(QObject* context, Completion completion);
    std::shared_ptr<Workflow> createWorkflow(WorkflowSettings settings, QObject* context, Completion completion);
    // A workflow that is a weighted share of its parent task's progress and is cancelled with it.
    std::shared_ptr<Workflow> createSubWorkflow(WorkflowSettings settings, QObject* context, WorkflowTask& parent,
                                                Completion completion);
    bool hasRunningWorkflow() const;

private:
    mutable QMutex mutex;
    QHash<QUuid, std::shared_ptr<Workflow>> workflows;
};
