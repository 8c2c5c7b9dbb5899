/*
 * Runs boolean tasks on the global thread pool and reports their combined result through finished
 * when the last one has ended. Tasks added before start wait in a list, later ones go to the pool
 * directly; both end in taskEnded, and the mutex guards the counters and flags they share.
 */
#include "migration/MigrationTasks.h"

#include "utils/Log.h"

#include <QPointer>
#include <QThreadPool>

namespace migration::services {

MigrationTasks::MigrationTasks(QObject* parent) : QObject(parent) {}

MigrationTasks::~MigrationTasks() = default;

void MigrationTasks::addTask(std::function<bool()> task)
{
    {
        std::lock_guard lock(m_mutex);
        // Counted on adding, not on running: a running task that adds a follow-up takes the count
        // from 1 to 2, so its own end cannot finish the run.
        ++m_pending;
        if (!m_started) {
            m_waiting.push_back(std::move(task));
            return;
        }
    }
    QThreadPool::globalInstance()->start([this, task = std::move(task)] { taskEnded(task()); });
}

void MigrationTasks::start()
{
    std::vector<std::function<bool()>> waiting;
    {
        std::lock_guard lock(m_mutex);
        m_started = true;
        waiting.swap(m_waiting);
        if (m_pending == 0) {
            m_ended = true;
            QMetaObject::invokeMethod(this, [this] { emit finished(true); }, Qt::QueuedConnection);
            return;
        }
    }
    for (auto& task : waiting)
        QThreadPool::globalInstance()->start([this, task = std::move(task)] { taskEnded(task()); });
}

void MigrationTasks::taskEnded(bool ok)
{
    bool last = false;
    bool success = true;
    {
        std::lock_guard lock(m_mutex);
        m_success = m_success && ok;
        last = --m_pending == 0 && !m_ended;
        if (last)
            m_ended = true;
        success = m_success;
    }
    // Queued, so finished is emitted from the event loop of this object's thread, not from a pool
    // thread.
    if (last)
        QMetaObject::invokeMethod(this, [this, success] { emit finished(success); }, Qt::QueuedConnection);
}

MigrationTasks* startMigrationRun(QObject* parent, std::function<void(bool)> done, const char* logPrefix)
{
    // Created without a parent, since moveToThread refuses an object that has one.
    auto* run = new MigrationTasks();
    if (parent)
        run->moveToThread(parent->thread());
    QObject::connect(run, &MigrationTasks::finished, parent ? parent : run, [done, logPrefix, run](bool ok) {
        CORV_LOG(corv::log::Info) << logPrefix << "process finished with " << (ok ? 1 : 0);
        run->deleteLater();
        done(ok);
    });
    return run;
}

} // namespace migration::services
