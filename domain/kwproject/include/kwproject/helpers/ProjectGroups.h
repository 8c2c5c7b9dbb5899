#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

namespace data::storage {
class Project;
}
namespace interfaces::storage {
class DataStorageInterface;
}

// Farms, clients, companies, crop types and crop varieties by kind and name, read from and written
// to the process-wide storage, or to the one given. Without a storage, or for a kind outside
// FARM..CROP_VARIETY, every function answers empty (empty name, null id, empty list, false).
// Names match exactly.
namespace helpers::projectGroups {
using Storage = interfaces::storage::DataStorageInterface;

QString projectGroupName(const data::storage::Project& project, application::ProjectGroupType kind);
QString projectGroupItemName(application::ProjectGroupType kind, const QVariant& groupId);
QString projectGroupItemName(Storage& storage, application::ProjectGroupType kind, const QUuid& groupId);
QUuid projectGroupIdByName(application::ProjectGroupType kind, const QString& name);
QUuid projectGroupIdByName(Storage& storage, application::ProjectGroupType kind, const QString& name);
// The id of the first group with that name, or of a new group saved under it; null when the new
// group could not be saved (a project must not refer to a group that is not stored).
QUuid findOrCreateProjectGroup(application::ProjectGroupType kind, const QString& name);
QUuid findOrCreateProjectGroup(Storage& storage, application::ProjectGroupType kind, const QString& name);
QStringList projectGroupNames(application::ProjectGroupType kind);
QStringList projectGroupNames(Storage& storage, application::ProjectGroupType kind);
bool deleteProjectGroup(application::ProjectGroupType kind, const QString& name);
bool deleteProjectGroup(Storage& storage, application::ProjectGroupType kind, const QString& name);

// The names the project records and the legacy project import use for three of the above.
inline QString projectAssignmentName(const data::storage::Project& project, application::ProjectGroupType kind)
{
    return projectGroupName(project, kind);
}
inline QUuid projectGroupItemUuidByName(application::ProjectGroupType kind, const QString& name)
{
    return projectGroupIdByName(kind, name);
}
inline QUuid findOrCreateProjectGroupItem(application::ProjectGroupType kind, const QString& name)
{
    return findOrCreateProjectGroup(kind, name);
}
} // namespace helpers::projectGroups
