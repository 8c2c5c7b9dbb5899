/*
 * Base of the stored entities: holds the uuid, dates and version and converts them to and from
 * JSON. Derived classes call writeCommon, readCommon and readUuid from their own conversions.
 */
#include "common/storage/StorageObject.h"

#include "common/storage/JsonKeys.h"
#include "JsonValues.h"

namespace data::storage {

// A null uuid becomes an empty text instead of a row of zeros.
QString uuidToString(const QUuid& uuid)
{
    if (uuid.isNull())
        return {};
    return uuid.toString(QUuid::WithoutBraces);
}

std::string uuidToStdString(const QUuid& uuid) { return uuidToString(uuid).toStdString(); }

// The second date copies the first, so both start equal; this needs m_creationDate to be declared
// first.
StorageObject::StorageObject(QObject* parent)
    : QObject(parent), m_creationDate(QDateTime::currentDateTime()), m_modificationDate(m_creationDate)
{
}

void StorageObject::setUuid(const QUuid& uuid)
{
    if (m_uuid == uuid)
        return;
    m_uuid = uuid;
    emit objectChanged();
}

void StorageObject::setCreationDate(const QDateTime& date)
{
    // An invalid date, as from a missing text, becomes the current time.
    m_creationDate = date.isValid() ? date.toUTC() : QDateTime::currentDateTimeUtc();
}

void StorageObject::setModificationDate(const QDateTime& date)
{
    m_modificationDate = date.isValid() ? date.toUTC() : QDateTime::currentDateTimeUtc();
}

void StorageObject::copyFrom(const StorageObject& other)
{
    m_uuid = other.m_uuid;
    m_creationDate = other.m_creationDate;
    m_modificationDate = other.m_modificationDate;
    m_version = other.m_version;
}

void StorageObject::writeCommon(QJsonObject& object, int itemType) const
{
    object.insert(key(CommonKey::UUID), uuidToString(m_uuid));
    object.insert(key(CommonKey::LAYER_TYPE), itemType);
    // UTC text in whole seconds: 10:15:30.250 is saved as 10:15:30Z.
    object.insert(key(CommonKey::CREATION_DATE), m_creationDate.toUTC().toString(Qt::ISODate));
    object.insert(key(CommonKey::MODIFICATION_DATE), m_modificationDate.toUTC().toString(Qt::ISODate));
    object.insert(key(CommonKey::VERSION), m_version);
}

void StorageObject::readCommon(const QJsonObject& object)
{
    const QJsonValue version = object.value(key(CommonKey::VERSION));
    // -1 marks a version that is absent or not a whole number.
    setVersion(version.isDouble() ? version.toInt(-1) : -1);
    setCreationDate(QDateTime::fromString(object.value(key(CommonKey::CREATION_DATE)).toString(), Qt::ISODate));
    setModificationDate(
        QDateTime::fromString(object.value(key(CommonKey::MODIFICATION_DATE)).toString(), Qt::ISODate));
}

// Separate from readCommon, since VadudOravurov reads the uuid alone.
void StorageObject::readUuid(const QJsonObject& object) { setUuid(json::toUuid(object.value(key(CommonKey::UUID)))); }

} // namespace data::storage
