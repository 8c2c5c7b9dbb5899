/*
 * Holds a project's fields, its lists of layer and border uuids, and its JSON round trip. Layers,
 * boundary and borders are kept as uuids only, so the objects behind them are stored and looked up
 * elsewhere. Changes made through the setters and the add and remove methods emit objectChanged,
 * whereas copyFrom does not. The client, company, crop and farm ids share one key table,
 * projectAssignmentKeys, which both directions of the conversion use.
 */
#include "common/storage/Project.h"

#include "common/storage/JsonKeys.h"
#include "JsonValues.h"

#include <QJsonArray>

namespace data::storage {
namespace {

// Returns true only when the member was really changed, so that the setters can skip the signal
// otherwise.
template <typename T>
bool assign(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

// Keeps the order and any duplicates. A null uuid becomes an empty text and so still takes its
// place in the array.
QJsonArray uuidArray(const QList<QUuid>& uuids)
{
    QJsonArray array;
    for (const QUuid& uuid : uuids)
        array.append(uuidToString(uuid));
    return array;
}

// A type missing from the table would give an empty key, so a new group type needs its entry there
// first.
QString groupKey(application::ProjectGroupType type) { return projectAssignmentKeys().value(static_cast<int>(type)); }

} // namespace

// These texts are the JSON keys of saved projects. Changing one makes the matching id read as null
// from records written before.
QHash<int, QString> projectAssignmentKeys()
{
    using application::ProjectGroupType;
    return {
        {static_cast<int>(ProjectGroupType::FARM), QStringLiteral("farm")},
        {static_cast<int>(ProjectGroupType::CLIENT), QStringLiteral("client")},
        {static_cast<int>(ProjectGroupType::COMPANY), QStringLiteral("company")},
        {static_cast<int>(ProjectGroupType::CROP_TYPE), QStringLiteral("cropType")},
        {static_cast<int>(ProjectGroupType::CROP_VARIETY), QStringLiteral("cropVariety")},
    };
}

Project::Project(QObject* parent) : StorageObject(parent) {}

void Project::setName(const QString& name)
{
    if (assign(m_name, name))
        emit objectChanged();
}

void Project::setDescription(const QString& description)
{
    if (assign(m_description, description))
        emit objectChanged();
}

// Does not look for duplicates: adding the same uuid twice stores it twice and signals twice.
void Project::addLayer(const QUuid& layer)
{
    m_layers.append(layer);
    emit objectChanged();
}

void Project::removeLayer(const QUuid& layer)
{
    // Takes out every occurrence with one signal; a uuid that is not in the list changes nothing
    // and stays silent.
    if (m_layers.removeAll(layer) > 0)
        emit objectChanged();
}

void Project::setBoundary(const QUuid& boundary)
{
    if (assign(m_boundary, boundary))
        emit objectChanged();
}

void Project::removeBoundary(const QUuid& boundary)
{
    // The caller names the boundary it wants gone, so a request for another uuid leaves the
    // current boundary in place.
    if (m_boundary != boundary)
        return;
    m_boundary = QUuid();
    emit objectChanged();
}

void Project::addBorder(const QUuid& border)
{
    m_borders.append(border);
    emit objectChanged();
}

void Project::setFieldSize(double fieldSize)
{
    // NaN never compares equal, so setting NaN always counts as a change.
    if (m_fieldSize == fieldSize)
        return;
    m_fieldSize = fieldSize;
    emit objectChanged();
}

void Project::setNumberOfAnnotations(int count)
{
    if (assign(m_numberOfAnnotations, count))
        emit objectChanged();
}

void Project::setClientId(const QUuid& id)
{
    if (assign(m_clientId, id))
        emit objectChanged();
}

void Project::setCompanyId(const QUuid& id)
{
    if (assign(m_companyId, id))
        emit objectChanged();
}

void Project::setCropTypeId(const QUuid& id)
{
    if (assign(m_cropTypeId, id))
        emit objectChanged();
}

void Project::setCropVarietyId(const QUuid& id)
{
    if (assign(m_cropVarietyId, id))
        emit objectChanged();
}

void Project::setFarmId(const QUuid& id)
{
    if (assign(m_farmId, id))
        emit objectChanged();
}

QJsonObject Project::toJson() const
{
    using application::ProjectGroupType;
    QJsonObject object;
    writeCommon(object, static_cast<int>(application::ItemType::PROJECT));
    object.insert(key(ProjectKey::NAME), m_name);
    object.insert(key(ProjectKey::LAYERS), uuidArray(m_layers));
    // The key is plural, yet the value is one uuid text and not an array. Without a boundary it is
    // an empty text.
    object.insert(key(ProjectKey::BOUNDARIES), uuidToString(m_boundary));
    // Borders are left out when there are none, while layers are written even as an empty array.
    if (!m_borders.isEmpty())
        object.insert(key(ProjectKey::BORDERS), uuidArray(m_borders));
    // Stored as text with six decimals, so 12.5 becomes "12.500000" and finer digits are rounded
    // away.
    object.insert(key(ProjectKey::FIELD_SIZE), json::fixed(m_fieldSize, 6));
    object.insert(key(ProjectKey::NUMBER_OF_ANNOTATIONS), m_numberOfAnnotations);
    object.insert(key(ProjectKey::DESCRIPTION), m_description);
    // All five ids are written even when null, as empty texts that read back as null.
    object.insert(groupKey(ProjectGroupType::CLIENT), uuidToString(m_clientId));
    object.insert(groupKey(ProjectGroupType::COMPANY), uuidToString(m_companyId));
    object.insert(groupKey(ProjectGroupType::CROP_TYPE), uuidToString(m_cropTypeId));
    object.insert(groupKey(ProjectGroupType::CROP_VARIETY), uuidToString(m_cropVarietyId));
    object.insert(groupKey(ProjectGroupType::FARM), uuidToString(m_farmId));
    return object;
}

// The type tag is not checked, so the caller has to know that the object holds a project.
std::shared_ptr<Project> Project::fromJson(const QJsonObject& object)
{
    using application::ProjectGroupType;
    auto project = std::make_shared<Project>();
    project->readCommon(object);
    project->readUuid(object);
    project->setName(object.value(key(ProjectKey::NAME)).toString());
    project->setDescription(object.value(key(ProjectKey::DESCRIPTION)).toString());
    // A missing or non-array value gives no layers. An entry that is no uuid is still added, as a
    // null uuid. Going through addLayer appends, which is right here because the project is new
    // and its list is empty.
    for (const QJsonValue& layer : object.value(key(ProjectKey::LAYERS)).toArray())
        project->addLayer(json::toUuid(layer));
    if (object.contains(key(ProjectKey::BOUNDARIES)))
        project->setBoundary(json::toUuid(object.value(key(ProjectKey::BOUNDARIES))));
    if (object.contains(key(ProjectKey::BORDERS))) {
        for (const QJsonValue& border : object.value(key(ProjectKey::BORDERS)).toArray())
            project->addBorder(json::toUuid(border));
    }
    // Accepts both forms: the text "12.500000" written by toJson and a plain JSON number 12.5.
    project->setFieldSize(json::numberOrText(object.value(key(ProjectKey::FIELD_SIZE))));
    project->setNumberOfAnnotations(object.value(key(ProjectKey::NUMBER_OF_ANNOTATIONS)).toInt());
    project->setClientId(json::toUuid(object.value(groupKey(ProjectGroupType::CLIENT))));
    project->setCompanyId(json::toUuid(object.value(groupKey(ProjectGroupType::COMPANY))));
    project->setCropTypeId(json::toUuid(object.value(groupKey(ProjectGroupType::CROP_TYPE))));
    project->setCropVarietyId(json::toUuid(object.value(groupKey(ProjectGroupType::CROP_VARIETY))));
    project->setFarmId(json::toUuid(object.value(groupKey(ProjectGroupType::FARM))));
    return project;
}

// Copies the lists of uuids, not the layers behind them, so both projects then refer to the same
// layers. New fields must be added here by hand.
void Project::copyFrom(const Project& other)
{
    StorageObject::copyFrom(other);
    m_name = other.m_name;
    m_description = other.m_description;
    m_layers = other.m_layers;
    m_boundary = other.m_boundary;
    m_borders = other.m_borders;
    m_fieldSize = other.m_fieldSize;
    m_numberOfAnnotations = other.m_numberOfAnnotations;
    m_clientId = other.m_clientId;
    m_companyId = other.m_companyId;
    m_cropTypeId = other.m_cropTypeId;
    m_cropVarietyId = other.m_cropVarietyId;
    m_farmId = other.m_farmId;
}

} // namespace data::storage
