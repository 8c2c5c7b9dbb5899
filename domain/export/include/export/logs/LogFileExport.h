#pragma once

#include <QString>

// The log files support needs about one project, gathered into a folder.
namespace logFileExporter {

// Copies the application log (as "applicationLog.log") and every "<projectId>*.log" of the log
// folder into folder, replacing earlier copies; missing sources are not copied and not counted.
// Returns the number of failed copies. A project id that is not one plain name without wildcard
// characters lists no project logs (so it can never pick up another project's files).
int copyLogFiles(const QString& projectId, const QString& folder, const QString& logFolder,
                 const QString& applicationLogPath);

} // namespace logFileExporter
