/*
 * Gives farms, clients, companies, crop types and crop varieties one common interface, chosen by
 * group type. list() walks the storage's records itself, the functions that work by name or create
 * and delete entries hand over to the shared project group helpers, and assigned() reads the
 * matching id from a project. Nothing is cached here, so each call works on the storage or project
 * passed in.
 */
#include "dashboard/GroupEntities.h"

#include "kwproject/helpers/ProjectGroups.h"

#include "json_storage/DataStorageInterface.h"

#include "common/storage/Boundary.h"
#include "common/storage/Project.h"

namespace groupEntities {

using application::ProjectGroupType;
using namespace data::storage;

namespace {

// Calls f with the storage's list of that kind and a function that saves a new record of it.
template <typename F>
auto withKind(Storage& storage, ProjectGroupType kind, F&& f)
{
    // The callback receives the records, a save function, a remove function and a blank record of
    // the matching type. Those types differ per case, so it must be a generic callable, and it
    // must return the same type in each case because the return type is deduced.
    switch (kind) {
    case ProjectGroupType::FARM:
        return f(storage.farms(), [&](const Farm& e) { return storage.saveFarm(e); },
                 [&](const QUuid& id) { return storage.removeFarm(id); }, Farm());
    case ProjectGroupType::CLIENT:
        return f(storage.clients(), [&](const Client& e) { return storage.saveClient(e); },
                 [&](const QUuid& id) { return storage.removeClient(id); }, Client());
    case ProjectGroupType::COMPANY:
        return f(storage.companies(), [&](const Company& e) { return storage.saveCompany(e); },
                 [&](const QUuid& id) { return storage.removeCompany(id); }, Company());
    case ProjectGroupType::CROP_TYPE:
        return f(storage.cropTypes(), [&](const CropType& e) { return storage.saveCropType(e); },
                 [&](const QUuid& id) { return storage.removeCropType(id); }, CropType());
    case ProjectGroupType::CROP_VARIETY:
    // NONE and unknown values also land here, so callers have to check the kind first with
    // isGroupKind().
    default:
        return f(storage.cropVarieties(), [&](const CropVariety& e) { return storage.saveCropVariety(e); },
                 [&](const QUuid& id) { return storage.removeCropVariety(id); }, CropVariety());
    }
}

bool isGroupKind(ProjectGroupType kind)
{
    // The numeric bounds also reject values cast from an integer outside the enum: 0 and 6 both
    // fail, 1 and 5 pass unless NONE has that value.
    return kind != ProjectGroupType::NONE && static_cast<int>(kind) >= 1 && static_cast<int>(kind) <= 5;
}

} // namespace

QList<std::pair<QUuid, QString>> list(Storage& storage, ProjectGroupType kind)
{
    QList<std::pair<QUuid, QString>> values;
    if (!isGroupKind(kind))
        return values;
    // Without the check above, NONE would list the crop varieties. Only the records are used; the
    // returned 0 merely gives withKind() a type to deduce.
    withKind(storage, kind, [&](const auto& records, auto&&, auto&&, auto&&) {
        // Null records are skipped, and the rest keep the storage's order.
        for (const auto& record : records)
            if (record)
                values.append({record->uuid(), record->name()});
        return 0;
    });
    return values;
}

QStringList groupEntityNames(Storage& storage, ProjectGroupType kind)
{
    return helpers::projectGroups::projectGroupNames(storage, kind);
}

QString name(Storage& storage, ProjectGroupType kind, const QUuid& id)
{
    return helpers::projectGroups::projectGroupItemName(storage, kind, id);
}

QUuid find(Storage& storage, ProjectGroupType kind, const QString& name)
{
    return helpers::projectGroups::projectGroupIdByName(storage, kind, name);
}

QUuid getOrCreateGroupEntity(Storage& storage, ProjectGroupType kind, const QString& name)
{
    return helpers::projectGroups::findOrCreateProjectGroup(storage, kind, name);
}

bool removeGroupEntity(Storage& storage, ProjectGroupType kind, const QString& name)
{
    return helpers::projectGroups::deleteProjectGroup(storage, kind, name);
}

QUuid assigned(const Project& project, ProjectGroupType kind)
{
    switch (kind) {
    case ProjectGroupType::FARM:
        return project.farmId();
    case ProjectGroupType::CLIENT:
        return project.clientId();
    case ProjectGroupType::COMPANY:
        return project.companyId();
    case ProjectGroupType::CROP_TYPE:
        return project.cropTypeId();
    case ProjectGroupType::CROP_VARIETY:
        return project.cropVarietyId();
    case ProjectGroupType::NONE:
        break;
    }
    // NONE gives a null id.
    return {};
}

} // namespace groupEntities
