/*
 * Looks up, lists, creates and deletes the named groups a project can belong to, with one set of
 * functions for the five kinds. accessFor() turns a kind into a table of storage calls, and the
 * public functions work only through that table and the plain id and name records it returns. The
 * overloads without a storage argument fetch the current storage and pass the work on; with no
 * storage they return an empty result or false.
 */
#include "kwproject/helpers/ProjectGroups.h"

#include "common/storage/Boundary.h"
#include "common/storage/Project.h"
#include "core/StorageProvider.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

using application::ProjectGroupType;
using interfaces::storage::DataStorageInterface;

namespace {

// What the helpers need of one stored group, whichever its kind.
struct GroupRecord {
    QUuid uuid;
    QString name;
};

// The storage calls of one kind of group.
struct GroupAccess {
    // Gives nullopt when the storage has no group with that id.
    std::function<std::optional<GroupRecord>(DataStorageInterface&, const QUuid&)> find;
    std::function<std::vector<GroupRecord>(DataStorageInterface&)> list;
    std::function<bool(DataStorageInterface&, const QUuid&, const QString&)> save;
    std::function<bool(DataStorageInterface&, const QUuid&)> remove;
    // Reads from a project the id of its group of this kind.
    std::function<QUuid(const data::storage::Project&)> reference;
};

// Wraps the typed member functions of one kind so that callers need not know Entity. The compiler
// checks that find, list and save agree on Entity, but remove and reference do not mention it:
// pairing farms with the remove call of clients would compile.
template <typename Entity>
GroupAccess access(std::shared_ptr<Entity> (DataStorageInterface::*find)(const QUuid&),
                   std::vector<std::shared_ptr<Entity>> (DataStorageInterface::*list)(),
                   bool (DataStorageInterface::*save)(const Entity&),
                   bool (DataStorageInterface::*remove)(const QUuid&),
                   QUuid (data::storage::Project::*reference)() const)
{
    GroupAccess result;
    // The member pointers are captured by value because the lambdas outlive this function's
    // parameters.
    result.find = [find](DataStorageInterface& storage, const QUuid& id) -> std::optional<GroupRecord> {
        const auto entity = (storage.*find)(id);
        if (!entity)
            return std::nullopt;
        return GroupRecord{entity->uuid(), entity->name()};
    };
    result.list = [list](DataStorageInterface& storage) {
        std::vector<GroupRecord> out;
        for (const auto& entity : (storage.*list)()) {
            // Null entries in the list are dropped, so the callers can use each record without a
            // check.
            if (entity)
                out.push_back({entity->uuid(), entity->name()});
        }
        return out;
    };
    result.save = [save](DataStorageInterface& storage, const QUuid& id, const QString& name) {
        // The entity is built from scratch with only an id and a name. That suits a new group; for
        // an existing one, whatever else it holds would not be carried over.
        Entity entity;
        entity.setUuid(id);
        entity.setName(name);
        return (storage.*save)(entity);
    };
    result.remove = [remove](DataStorageInterface& storage, const QUuid& id) { return (storage.*remove)(id); };
    result.reference = [reference](const data::storage::Project& project) { return (project.*reference)(); };
    return result;
}

// A new kind needs a case here. Until it has one it ends in the default, and the functions below
// answer as if no such group existed.
std::optional<GroupAccess> accessFor(ProjectGroupType kind)
{
    using S = DataStorageInterface;
    using P = data::storage::Project;
    switch (kind) {
    case ProjectGroupType::FARM:
        return access(&S::farm, &S::farms, &S::saveFarm, &S::removeFarm, &P::farmId);
    case ProjectGroupType::CLIENT:
        return access(&S::client, &S::clients, &S::saveClient, &S::removeClient, &P::clientId);
    case ProjectGroupType::COMPANY:
        return access(&S::company, &S::companies, &S::saveCompany, &S::removeCompany, &P::companyId);
    case ProjectGroupType::CROP_TYPE:
        return access(&S::cropType, &S::cropTypes, &S::saveCropType, &S::removeCropType, &P::cropTypeId);
    case ProjectGroupType::CROP_VARIETY:
        return access(&S::cropVariety, &S::cropVarieties, &S::saveCropVariety, &S::removeCropVariety,
                      &P::cropVarietyId);
    default:
        return std::nullopt;
    }
}

// The comparison is exact and case-sensitive, so "North" does not find "north". When several
// groups share a name, the first in the storage's order is taken.
std::optional<GroupRecord> firstNamed(const GroupAccess& group, DataStorageInterface& storage, const QString& name)
{
    for (const auto& entity : group.list(storage)) {
        if (entity.name == name) {
            return entity;
        }
    }
    return std::nullopt;
}

} // namespace

namespace helpers::projectGroups {

QString projectGroupItemName(Storage& storage, ProjectGroupType kind, const QUuid& groupId)
{
    const auto group = accessFor(kind);
    // A null id means that no group is set, so the storage is not asked.
    if (!group || groupId.isNull()) {
        return {};
    }
    const auto entity = group->find(storage, groupId);
    return entity ? entity->name : QString();
}

// A null id stands for both an unsupported kind and an unknown name.
QUuid projectGroupIdByName(Storage& storage, ProjectGroupType kind, const QString& name)
{
    const auto group = accessFor(kind);
    const auto entity = group ? firstNamed(*group, storage, name) : std::nullopt;
    return entity ? entity->uuid : QUuid();
}

QUuid findOrCreateProjectGroup(Storage& storage, ProjectGroupType kind, const QString& name)
{
    const auto group = accessFor(kind);
    if (!group) {
        return {};
    }
    if (const auto entity = firstNamed(*group, storage, name)) {
        return entity->uuid;
    }
    const QUuid id = QUuid::createUuid();
    // A failed save gives a null id, so the caller never keeps an id that was not stored.
    return group->save(storage, id, name) ? id : QUuid();
}

// Names come in the storage's order, and groups with the same name appear once each.
QStringList projectGroupNames(Storage& storage, ProjectGroupType kind)
{
    const auto group = accessFor(kind);
    QStringList names;
    if (!group) {
        return names;
    }
    for (const auto& entity : group->list(storage)) {
        names.append(entity.name);
    }
    return names;
}

bool deleteProjectGroup(Storage& storage, ProjectGroupType kind, const QString& name)
{
    const auto group = accessFor(kind);
    const auto entity = group ? firstNamed(*group, storage, name) : std::nullopt;
    // entity can only be set when group is, so testing it also guards the use of group. One call
    // removes one group, even if others have the same name.
    return entity && group->remove(storage, entity->uuid);
}

QString projectGroupName(const data::storage::Project& project, ProjectGroupType kind)
{
    const auto group = accessFor(kind);
    const auto storage = StorageProvider::storage();
    // A project without a group of this kind gives a null id, which becomes an empty name.
    return group && storage ? projectGroupItemName(*storage, kind, group->reference(project)) : QString();
}

// A variant that cannot be converted to a QUuid gives a null id and so an empty name.
QString projectGroupItemName(ProjectGroupType kind, const QVariant& groupId)
{
    const auto storage = StorageProvider::storage();
    return storage ? projectGroupItemName(*storage, kind, groupId.toUuid()) : QString();
}

QUuid projectGroupIdByName(ProjectGroupType kind, const QString& name)
{
    const auto storage = StorageProvider::storage();
    return storage ? projectGroupIdByName(*storage, kind, name) : QUuid();
}

QUuid findOrCreateProjectGroup(ProjectGroupType kind, const QString& name)
{
    const auto storage = StorageProvider::storage();
    return storage ? findOrCreateProjectGroup(*storage, kind, name) : QUuid();
}

QStringList projectGroupNames(ProjectGroupType kind)
{
    const auto storage = StorageProvider::storage();
    return storage ? projectGroupNames(*storage, kind) : QStringList();
}

bool deleteProjectGroup(ProjectGroupType kind, const QString& name)
{
    const auto storage = StorageProvider::storage();
    return storage && deleteProjectGroup(*storage, kind, name);
}

} // namespace helpers::projectGroups
