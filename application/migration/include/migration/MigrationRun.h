#pragma once

#include <QObject>

#include <functional>
#include <memory>

class Workflow;

namespace migration::services {

// The common frame of the migrators: a workflow under the global progress display ("Migrating…",
// translated in the migrator's class context) with the open project blocked while it runs. It
// replaces (deletes) the migrator's previous workflow in `current`. Its tasks may add further
// tasks while they run; once every task has ended it logs the outcome with logPrefix and calls
// done on the thread of parent (true when every task succeeded).
Workflow* startMigrationRun(std::unique_ptr<Workflow>& current, const QObject* migrator, QObject* parent,
                            std::function<void(bool)> done, const char* logPrefix);

} // namespace migration::services
