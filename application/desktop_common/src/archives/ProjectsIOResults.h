#pragma once

#include "desktop_common/archives/ProjectArchives.h"

#include <QHash>
#include <QList>
#include <QMetaEnum>
#include <QString>
#include <QUuid>

#include <utility>

// What the tasks of an archive export hand on through the workflow, and the outcome names that
// the export and the import report.
namespace projectsIO {

// A packing task's result: the archive path and how its packing ended.
using ArchiveStatus = std::pair<QString, application::Result>;

// The follow-up's result: the project each archive path of the export belongs to.
using ArchiveOwners = QHash<QString, QUuid>;

// The key name of an outcome ("SUCCESS", "FAILED", ...), as the analytics events carry it.
inline QString resultKey(application::Result result)
{
    return QString::fromLatin1(QMetaEnum::fromType<application::Result>().valueToKey(int(result)));
}

} // namespace projectsIO
