#pragma once

#include "common/interfaces/migration/MigratorImplInterface.h"
#include "geometryio/Geometry.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>

class Workflow;

namespace data::storage {
class Boundary;
class Layer;
class Project;
} // namespace data::storage

namespace interfaces::storage {
class DataStorageInterface;
} // namespace interfaces::storage

namespace migration::services {

// Writes "highestPoint" and "lowestPoint" into the geometry files that hold multipolygons.
class MultiPolygonGeometryMigrator : public QObject, public common::interfaces::migration::MigratorImplInterface {
    Q_OBJECT
    Q_INTERFACES(common::interfaces::migration::MigratorImplInterface)
public:
    explicit MultiPolygonGeometryMigrator(QObject* parent = nullptr);
    ~MultiPolygonGeometryMigrator() override;
    int id() const override { return 13; }
    void migrateIfNeeded(QObject* parent, std::function<void(bool)> done, QUuid project) override;
    // Starts the file work of one project: adds the backup task (which adds the rewrite task) to
    // the current workflow. Called by the analysis of a project with multipolygon files.
    void migrate(const QStringList& paths, const QList<corv::geometry::GeometryGroup<>>& groups);

private:
    // The workflow of the latest call; the next call replaces it.
    std::unique_ptr<Workflow> m_workflow;
};

// Merges a project's legacy boundary records into its one boundary record and file.
class BoundaryMigrator : public QObject, public common::interfaces::migration::MigratorImplInterface {
    Q_OBJECT
    Q_INTERFACES(common::interfaces::migration::MigratorImplInterface)
public:
    explicit BoundaryMigrator(QObject* parent = nullptr);
    ~BoundaryMigrator() override;
    int id() const override { return 30; }
    void migrateIfNeeded(QObject* parent, std::function<void(bool)> done, QUuid project) override;
    // Adds to the current workflow the conversion of the project's legacy records (each with the
    // geometries read from its file) into its one boundary file, and after it the move of the
    // legacy files into the backup folder.
    void migrate(const std::shared_ptr<data::storage::Project>& project,
                 const QList<std::shared_ptr<data::storage::Boundary>>& legacy,
                 const QList<corv::geometry::GeometryGroup<>>& groups);

private:
    // Both are taken anew at every call.
    std::shared_ptr<interfaces::storage::DataStorageInterface> m_storage;
    std::unique_ptr<Workflow> m_workflow;
};

// Fills in the stored number of annotations of projects that have none recorded.
class NumberOfAnnotationsMigrator : public QObject, public common::interfaces::migration::MigratorImplInterface {
    Q_OBJECT
    Q_INTERFACES(common::interfaces::migration::MigratorImplInterface)
public:
    explicit NumberOfAnnotationsMigrator(QObject* parent = nullptr);
    ~NumberOfAnnotationsMigrator() override;
    int id() const override { return 30; }
    void migrateIfNeeded(QObject* parent, std::function<void(bool)> done, QUuid project) override;

private:
    // The workflow of the latest call; the next call replaces it.
    std::unique_ptr<Workflow> m_workflow;
};

// Sets the visual types of annotation records: ANNOTATION for untyped records of image layers,
// OBSTACLE_TOPS for obstacles of targeted-operation layers.
class VisualGeometryTypeMigrator : public QObject, public common::interfaces::migration::MigratorImplInterface {
    Q_OBJECT
    Q_INTERFACES(common::interfaces::migration::MigratorImplInterface)
public:
    explicit VisualGeometryTypeMigrator(QObject* parent = nullptr);
    ~VisualGeometryTypeMigrator() override;
    int id() const override { return 31; }
    void migrateIfNeeded(QObject* parent, std::function<void(bool)> done, QUuid project) override;
    // Adds to the current workflow the backup of one project's collected annotation files (each
    // with its records and its layer), which adds their rewrite.
    void migrate(const QStringList& paths, const QList<corv::geometry::GeometryGroup<>>& groups,
                 const QList<std::shared_ptr<data::storage::Layer>>& layers,
                 const std::shared_ptr<data::storage::Project>& project);

private:
    // The workflow of the latest call; the next call replaces it.
    std::unique_ptr<Workflow> m_workflow;
};

} // namespace migration::services
