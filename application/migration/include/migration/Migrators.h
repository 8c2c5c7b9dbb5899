#pragma once

#include "common/interfaces/migration/MigratorImplInterface.h"

#include <QObject>

namespace migration::services {

// Writes "highestPoint" and "lowestPoint" into the geometry files that hold multipolygons.
class MultiPolygonGeometryMigrator : public QObject, public common::interfaces::migration::MigratorImplInterface {
    Q_OBJECT
    Q_INTERFACES(common::interfaces::migration::MigratorImplInterface)
public:
    using QObject::QObject;
    int id() const override { return 13; }
    void migrateIfNeeded(QObject* parent, std::function<void(bool)> done, QUuid project) override;
};

// Merges a project's legacy boundary records into its one boundary record and file.
class BoundaryMigrator : public QObject, public common::interfaces::migration::MigratorImplInterface {
    Q_OBJECT
    Q_INTERFACES(common::interfaces::migration::MigratorImplInterface)
public:
    using QObject::QObject;
    int id() const override { return 30; }
    void migrateIfNeeded(QObject* parent, std::function<void(bool)> done, QUuid project) override;
};

// Fills in the stored number of annotations of projects that have none recorded.
class NumberOfAnnotationsMigrator : public QObject, public common::interfaces::migration::MigratorImplInterface {
    Q_OBJECT
    Q_INTERFACES(common::interfaces::migration::MigratorImplInterface)
public:
    using QObject::QObject;
    int id() const override { return 30; }
    void migrateIfNeeded(QObject* parent, std::function<void(bool)> done, QUuid project) override;
};

// Sets the visual types of annotation records: ANNOTATION for untyped records of image layers,
// OBSTACLE_TOPS for obstacles of targeted-operation layers.
class VisualGeometryTypeMigrator : public QObject, public common::interfaces::migration::MigratorImplInterface {
    Q_OBJECT
    Q_INTERFACES(common::interfaces::migration::MigratorImplInterface)
public:
    using QObject::QObject;
    int id() const override { return 31; }
    void migrateIfNeeded(QObject* parent, std::function<void(bool)> done, QUuid project) override;
};

} // namespace migration::services
