#pragma once

#include <QObject>

#include <functional>

class Workflow;

namespace migration::services {

// The common frame of the migrators: a workflow under the global progress display ("Migrating…",
// translated in the migrator's class context) with the open project blocked while it runs. Its
// tasks may add further tasks while they run; once every task has ended it logs the outcome with
// logPrefix, calls done on the thread of parent (true when every task succeeded) and goes.
// Called on the thread of parent.
Workflow* startMigrationRun(const QObject* migrator, QObject* parent, std::function<void(bool)> done,
                            const char* logPrefix);

} // namespace migration::services
