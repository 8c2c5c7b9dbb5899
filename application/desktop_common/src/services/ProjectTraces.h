#pragma once

#include "json_storage/JsonStorage.h"

#include <QList>
#include <QString>

namespace application::services {

// What the project logs of the log folder ("<project id>_logfile.log" and its rolled files) tell
// of their projects: the name each last had ("Project: <name> (<id>)", the line written at every
// opening) and the layers that were added to it ("layer <id> added"), newest log first.
QList<json_storage::JsonStorage::ProjectTrace> projectTracesInLogs(const QString& logFolder);

} // namespace application::services
