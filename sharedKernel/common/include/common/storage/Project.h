#pragma once

#include "common/storage/StorageObject.h"

#include <QHash>
#include <QList>

#include <memory>

namespace data::storage {

// Key of each project assignment by application::ProjectGroupType value (1 farm ... 5 crop variety).
QHash<int, QString> projectAssignmentKeys();

// Stored record of one project; layers and boundaries are referred to by uuid.
class Project : public StorageObject {
    Q_OBJECT
public:
    explicit Project(QObject* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    QString description() const { return m_description; }
    void setDescription(const QString& description);

    const QList<QUuid>& layers() const { return m_layers; }
    void addLayer(const QUuid& layer);
    void removeLayer(const QUuid& layer);
    void clearLayers() { m_layers.clear(); }

    // The project's boundary layer (JSON key "boundaries", a single uuid).
    QUuid boundary() const { return m_boundary; }
    void setBoundary(const QUuid& boundary);
    void removeBoundary(const QUuid& boundary);

    const QList<QUuid>& borders() const { return m_borders; }
    void addBorder(const QUuid& border);
    void clearBorders() { m_borders.clear(); }

    double fieldSize() const { return m_fieldSize; }
    void setFieldSize(double fieldSize);
    int numberOfAnnotations() const { return m_numberOfAnnotations; }
    void setNumberOfAnnotations(int count);

    QUuid clientId() const { return m_clientId; }
    void setClientId(const QUuid& id);
    QUuid companyId() const { return m_companyId; }
    void setCompanyId(const QUuid& id);
    QUuid cropTypeId() const { return m_cropTypeId; }
    void setCropTypeId(const QUuid& id);
    QUuid cropVarietyId() const { return m_cropVarietyId; }
    void setCropVarietyId(const QUuid& id);
    QUuid farmId() const { return m_farmId; }
    void setFarmId(const QUuid& id);

    QJsonObject toJson() const;
    static std::shared_ptr<Project> fromJson(const QJsonObject& object);
    void copyFrom(const Project& other);

private:
    QString m_name;
    QString m_description;
    QList<QUuid> m_layers;
    QUuid m_boundary;
    QList<QUuid> m_borders;
    double m_fieldSize = 0.0;
    int m_numberOfAnnotations = 0;
    QUuid m_clientId;
    QUuid m_companyId;
    QUuid m_cropTypeId;
    QUuid m_cropVarietyId;
    QUuid m_farmId;
};

} // namespace data::storage
