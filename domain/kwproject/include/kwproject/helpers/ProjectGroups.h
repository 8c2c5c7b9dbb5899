#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

namespace data::storage {
class Project;
}

// Farms, clients, companies, crop types and crop varieties by kind and name, read from and written
// to the process-wide storage. Without a storage, or for a kind outside FARM..CROP_VARIETY, every
// function answers empty (empty name, null id, empty list, false). Names match exactly.
namespace helpers::projectGroups {
QString projectGroupName(const data::storage::Project& project, application::ProjectGroupType kind);
QString projectGroupItemName(application::ProjectGroupType kind, const QVariant& groupId);
QUuid projectGroupIdByName(application::ProjectGroupType kind, const QString& name);
// The id of the first group with that name, or of a new group saved under it.
QUuid findOrCreateProjectGroup(application::ProjectGroupType kind, const QString& name);
QStringList projectGroupNames(application::ProjectGroupType kind);
bool deleteProjectGroup(application::ProjectGroupType kind, const QString& name);
} // namespace helpers::projectGroups
