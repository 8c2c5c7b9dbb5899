#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <utility>

namespace interfaces::storage {
class DataStorageInterface;
}
namespace data::storage {
class Project;
}

// The stored values of the five kinds of project group (farm, client, company, crop type, crop
// variety), each a record with an id and a name, and a project's assignment of them.
namespace groupEntities {

using Storage = interfaces::storage::DataStorageInterface;

// (id, name) of every stored value of the kind, in storage order.
QList<std::pair<QUuid, QString>> list(Storage& storage, application::ProjectGroupType kind);
QStringList groupEntityNames(Storage& storage, application::ProjectGroupType kind);
// The name of the value with that id; empty when there is none.
QString name(Storage& storage, application::ProjectGroupType kind, const QUuid& id);
// The id of the first value with that name; null when there is none.
QUuid find(Storage& storage, application::ProjectGroupType kind, const QString& name);
// The first value with that name, made and stored when there is none; null when it cannot be saved.
QUuid getOrCreateGroupEntity(Storage& storage, application::ProjectGroupType kind, const QString& name);
bool removeGroupEntity(Storage& storage, application::ProjectGroupType kind, const QString& name);

QUuid assigned(const data::storage::Project& project, application::ProjectGroupType kind);

constexpr application::ProjectGroupType kKinds[] = {
    application::ProjectGroupType::FARM, application::ProjectGroupType::CLIENT, application::ProjectGroupType::COMPANY,
    application::ProjectGroupType::CROP_TYPE, application::ProjectGroupType::CROP_VARIETY};

} // namespace groupEntities
