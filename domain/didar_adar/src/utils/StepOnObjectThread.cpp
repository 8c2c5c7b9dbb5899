#include "didar_adar/utils/StepOnObjectThread.h"

#include "kwproject/helpers/Workflow/Workflow.h"

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QWaitCondition>

#include <memory>
#include <optional>

namespace didar_adar::utils {

namespace {

struct Outcome {
    QMutex mutex;
    QWaitCondition ended;
    std::optional<bool> value;

    void set(bool result)
    {
        QMutexLocker lock(&mutex);
        if (!value)
            value = result;
        ended.wakeAll();
    }
};

} // namespace

bool runStepPartOnThreadOf(QObject* owner, const WorkflowTask& task,
                           std::function<void(std::function<void(bool)> done)> job)
{
    if (!owner || task.isCanceled())
        return false;
    const auto outcome = std::make_shared<Outcome>();
    const auto done = [outcome](bool result) { outcome->set(result); };
    // An owner that goes before the job has ended ends the wait.
    const QMetaObject::Connection gone = QObject::connect(owner, &QObject::destroyed, [outcome] { outcome->set(false); });
    // Posted with the owner as context: it is dropped when the owner goes first.
    QMetaObject::invokeMethod(owner, [job = std::move(job), done] { job(done); }, Qt::QueuedConnection);
    struct Disconnect {
        const QMetaObject::Connection& connection;
        ~Disconnect() { QObject::disconnect(connection); }
    } disconnectAtEnd{gone};
    // The step's pool thread waits; the job runs on the owner's thread, and the imports it starts
    // run on the background service's pool.
    QMutexLocker lock(&outcome->mutex);
    while (!outcome->value) {
        if (task.isCanceled())
            return false;
        outcome->ended.wait(&outcome->mutex, 50);
    }
    return *outcome->value;
}

} // namespace didar_adar::utils
