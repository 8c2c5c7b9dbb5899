#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class BusyStateController;

// The log files support needs about one project, gathered into a folder.
namespace logFileExporter {

// Copies the application log (as "applicationLog.log") and every "<projectId>*.log" of the log
// folder into folder, replacing earlier copies; missing sources are not copied and not counted.
// Returns the number of failed copies. A project id that is not one plain name without wildcard
// characters lists no project logs (so it can never pick up another project's files).
int copyLogFiles(const QString& projectId, const QString& folder);

// Gathers the logs of the project into the export folder named after the project inside
// destinationPath (the folder itself when its name is the project's) on the background
// service's pool while the busy state blocks the screens; then opens the folder, or tells how
// many copies failed; onFinished (may be empty) follows. One LOG_FILES_EXPORTED event records it.
// When the folder cannot be made: EXPORT_FAILED, and nothing else happens.
void exportLogs(const QString& projectId, const QString& projectName, const QUrl& destinationPath,
                BusyStateController* busyStateController, std::function<void()> onFinished);

} // namespace logFileExporter
