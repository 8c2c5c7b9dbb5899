#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>

#include <string>

namespace data::storage {

// Uuid text without braces (36 lower-case characters); empty for the null uuid.
QString uuidToString(const QUuid& uuid);
std::string uuidToStdString(const QUuid& uuid);

// Base of every entity of the local document store: identity, dates and data-format version.
// Entities are created without parent and shared through std::shared_ptr.
class StorageObject : public QObject {
    Q_OBJECT
public:
    explicit StorageObject(QObject* parent = nullptr);

    QUuid uuid() const { return m_uuid; }
    void setUuid(const QUuid& uuid);
    bool hasValidUuid() const { return !m_uuid.isNull(); }

    QDateTime creationDate() const { return m_creationDate; }
    // Stored in UTC; an invalid value stores the current time instead. Never signals.
    void setCreationDate(const QDateTime& date);
    QDateTime modificationDate() const { return m_modificationDate; }
    void setModificationDate(const QDateTime& date);

    int version() const { return m_version; }
    void setVersion(int version) { m_version = version; }

    void copyFrom(const StorageObject& other);

signals:
    void objectChanged();

protected:
    // Common members "uuid", "layerType", "creationDate", "modificationDate", "version".
    void writeCommon(QJsonObject& object, int itemType) const;
    // "version", "creationDate", "modificationDate" (the uuid is read by each entity itself).
    void readCommon(const QJsonObject& object);
    void readUuid(const QJsonObject& object);

private:
    QUuid m_uuid;
    QDateTime m_creationDate;
    QDateTime m_modificationDate;
    int m_version = static_cast<int>(application::ProjectVersion::CURRENT);
};

} // namespace data::storage
