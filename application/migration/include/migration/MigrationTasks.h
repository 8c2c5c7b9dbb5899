#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <mutex>

namespace migration::services {

// The frame of one migration run: task bodies on Qt's global pool, tasks that add further tasks
// while they run, and one `finished` on this object's thread once every task has ended.
// A task returning false makes the run fail (the others still run).
class MigrationTasks : public QObject {
    Q_OBJECT
public:
    explicit MigrationTasks(QObject* parent = nullptr);
    ~MigrationTasks() override;

    // Safe from any thread, also from a running task.
    void addTask(std::function<bool()> task);
    void start();

signals:
    void finished(bool success);

private:
    void taskEnded(bool ok);

    std::mutex m_mutex;
    int m_pending = 0;
    bool m_started = false;
    bool m_ended = false;
    bool m_success = true;
    std::vector<std::function<bool()>> m_waiting;
};

// Runs the tasks' migration and calls done exactly once on the thread of parent: the common
// frame of the migrators. The returned object replaces the migrator's previous run.
MigrationTasks* startMigrationRun(QObject* parent, std::function<void(bool)> done, const char* logPrefix);

} // namespace migration::services
