#include "migration/Migrators.h"

#include "migration/MigrationRun.h"

#include "kwproject/helpers/LayerItemsFiles.h"
#include "kwproject/helpers/Workflow/Workflow.h"

#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "core/StorageProvider.h"
#include "core/VectorFiles.h"
#include "json_storage/DataStorageInterface.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "common/storage/Boundary.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "common/storage/VisualTypeForms.h"

#include "utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGeoCoordinate>
#include <QTemporaryFile>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace migration::services {

using corv::geometry::AttributeValue;
using Geometry = corv::geometry::Geometry<>;
using GeometryGroup = corv::geometry::GeometryGroup<>;
using corv::geometry::GeometryKind;
using Storage = interfaces::storage::DataStorageInterface;

namespace {

// Visual geometry types, as numbered by `data::storage::visualTypeFromText`.
enum VisualType : int { UNSET = 0, ANNOTATION = 1, BOUNDARY = 2, BOUNDARY_TOPS = 3, OBSTACLE = 4, OBSTACLE_TOPS = 5 };

// Every form a file may hold: the role's name, or the number earlier versions wrote.
int visualTypeOf(const Geometry& geometry)
{
    const auto it = geometry.attributes.find("visualType");
    if (it == geometry.attributes.end())
        return UNSET;
    switch (it->second.type) {
    case corv::geometry::INTEGER:
        return data::storage::visualTypeFromNumber(it->second.integer);
    case corv::geometry::NUMBER:
        return data::storage::visualTypeFromNumber(it->second.number);
    case corv::geometry::TEXT:
        return data::storage::visualTypeFromText(QString::fromStdString(it->second.text));
    default:
        return UNSET;
    }
}

// Written as the name the layer readers take.
void setVisualType(Geometry& geometry, int type)
{
    geometry.attributes["visualType"] = AttributeValue(data::storage::visualTypeName(type).toStdString());
}

QString dataFile(const QString& name) { return ApplicationPaths::projectsDataPath() + name; }

QDir backupFolder(const char* name)
{
    return QDir(::helpers::withTrailingSlash(ApplicationPaths::projectLocation()) + QLatin1String(name));
}

std::string text(const QString& s) { return s.toStdString(); }

// Reads the records of a geometry file; false (logged) when it is missing or cannot be read.
bool readGeometries(const QString& path, GeometryGroup& group, const char* prefix, const char* parseText)
{
    if (!QFileInfo::exists(path)) {
        CORV_LOG(corv::log::Notice) << prefix << "file '" << text(path) << "' doesn't exist.";
        return false;
    }
    const ResultWrapper read = fileService::readShapefile(path, group, true);
    if (read.result == application::Result::FAILED) {
        CORV_LOG(corv::log::Notice) << prefix << parseText << text(path);
        return false;
    }
    return true;
}

// The files of a plain shapefile set: the ".shp" and its side files of the same base name.
QStringList shapefileSet(const QFileInfo& info)
{
    const QDir folder = info.absoluteDir();
    QStringList files;
    for (const QString& name : folder.entryList({info.completeBaseName() + QStringLiteral(".*")}, QDir::Files))
        if (name.section('.', 0, -2) == info.completeBaseName() || name.startsWith(info.fileName() + '.'))
            files << name;
    return files;
}

// Copies the file into the backup folder (replacing an older copy there), a ".shp" with its side
// files. The original is not deleted: it stays in place until its rewrite replaces it whole, so a
// crash or a failed write between the backup and the rewrite never leaves the project without it.
bool backupCopy(const QString& path, const QDir& folder)
{
    const QFileInfo info(path);
    QStringList names{info.fileName()};
    if (info.suffix().toLower() == QLatin1String("shp"))
        names = shapefileSet(info);
    bool copied = !names.isEmpty();
    for (const QString& name : names)
        copied = fileService::copy(info.absoluteDir().filePath(name), folder.filePath(name)).result ==
                     application::Result::SUCCESS &&
                 copied;
    return copied;
}

// Writes a geometry file at the given path; true when it was written.
using GeometryWriter = std::function<bool(const QString& target, const GeometryGroup& group)>;

// The layer-items file writer, as the program writes its own items files: the format follows the
// file's suffix, a shapefile's layer takes the file's name.
bool writeItemsFile(const QString& target, const GeometryGroup& group)
{
    return helpers::layerItems::writeLayerItemsFile(group, target);
}

// The file service's writer of the target's format (KML, a shapefile for ".zip" and ".shp",
// GeoJSON otherwise); a shapefile's layers are named by `naming`.
GeometryWriter fileServiceWriter(fileService::ShapefileLayerNaming naming)
{
    return [naming](const QString& target, const GeometryGroup& group) {
        const QFileInfo info(target);
        const QString suffix = info.suffix().toLower();
        ResultWrapper written;
        if (suffix == QLatin1String("kml"))
            written = fileService::writeKml(target, group);
        else if (suffix == QLatin1String("zip") || suffix == QLatin1String("shp"))
            written = fileService::writeShapefile(target, group, naming, info.fileName().section('.', 0, 0));
        else
            written = fileService::writeGeoJson(target, group);
        return written.result == application::Result::SUCCESS;
    };
}

// A plain shapefile set cannot be replaced in one step: the new set is written whole into a
// staging folder beside it, then its files are renamed over their namesakes, the ".shp" last. A
// side file the new set does not have stays as it was. When a rename fails, the set is put back
// from its backup copies, when there are any, so that it is not left half old, half new.
bool writeShapefileSet(const QFileInfo& info, const GeometryGroup& group, const QDir* backup,
                       const GeometryWriter& writer)
{
    const QDir folder = info.absoluteDir();
    QDir staging(folder.filePath(QStringLiteral(".migrating-") + info.completeBaseName()));
    staging.removeRecursively();
    if (!QDir().mkpath(staging.path()))
        return false;
    const QString staged = staging.filePath(info.fileName());
    if (!writer(staged, group) || !QFileInfo::exists(staged)) {
        staging.removeRecursively();
        return false;
    }
    QStringList names = staging.entryList(QDir::Files);
    names.removeAll(info.fileName());
    names << info.fileName();
    bool renamed = true;
    for (const QString& name : names)
        if (std::rename(QFile::encodeName(staging.filePath(name)).constData(),
                        QFile::encodeName(folder.filePath(name)).constData()) != 0) {
            renamed = false;
            break;
        }
    staging.removeRecursively();
    if (renamed)
        return true;
    if (!backup)
        return false;
    CORV_LOG(corv::log::Info) << "MultiPolygonGeometryMigrator: Restore backup file...";
    for (const QString& name : shapefileSet(QFileInfo(backup->filePath(info.fileName()))))
        if (fileService::copy(backup->filePath(name), folder.filePath(name)).result != application::Result::SUCCESS)
            CORV_LOG(corv::log::Notice) << "MultiPolygonGeometryMigrator: Could not restore MultiPolygon geometry file "
                                        << text(name);
    return false;
}

// Writes the records with the writer under the file's own name in a staging folder beside it
// and renames the new file over the path: the old file stays whole until the new one is
// complete. A ".shp" set is written as a whole set.
bool writeGeometries(const QString& path, const GeometryGroup& group, const QDir* backup = nullptr,
                     const GeometryWriter& writer = writeItemsFile)
{
    const QFileInfo info(path);
    if (info.suffix().toLower() == QLatin1String("shp"))
        return writeShapefileSet(info, group, backup, writer);
    QDir staging(info.absoluteDir().filePath(QStringLiteral(".migrating-") + info.fileName()));
    staging.removeRecursively();
    if (!QDir().mkpath(staging.path()))
        return false;
    const QString staged = staging.filePath(info.fileName());
    if (!writer(staged, group) || !QFileInfo::exists(staged)) {
        staging.removeRecursively();
        return false;
    }
    const bool renamed =
        std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(path).constData()) == 0;
    staging.removeRecursively();
    return renamed;
}

bool hasLayerFile(const data::storage::Layer& layer) { return !layer.annotationFileName().isEmpty(); }

QList<QGeoCoordinate> perimeter(const Geometry& geometry)
{
    QList<QGeoCoordinate> coordinates;
    for (const auto& part : geometry.parts)
        for (const auto& point : part.outer)
            coordinates << QGeoCoordinate(point.latitude, point.longitude);
    return coordinates;
}

AttributeValue pointAttribute(const QGeoCoordinate& coordinate)
{
    AttributeValue value;
    value.type = corv::geometry::TEXT_LIST;
    value.list = {QString::number(coordinate.latitude(), 'f', 6).toStdString(),
                  QString::number(coordinate.longitude(), 'f', 6).toStdString()};
    return value;
}

std::vector<std::shared_ptr<data::storage::Project>> projectsOf(Storage& storage, const QUuid& project)
{
    if (!project.isNull())
        return {storage.project(project)};
    return storage.projects();
}

} // namespace

// --- 13: multipolygon geometry attributes ---

namespace {

constexpr const char* kMultiPolygon = "MultiPolygonGeometryMigrator: ";

void rewriteMultiPolygonFiles(const QStringList& paths, const QList<GeometryGroup>& groups, const QDir& folder)
{
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString backup = folder.filePath(QFileInfo(paths[i]).fileName());
        if (!QFileInfo::exists(backup)) {
            CORV_LOG(corv::log::Warning) << kMultiPolygon << "Backup file " << text(QFileInfo(backup).absoluteFilePath())
                                         << " is not exist. Cannot continue saving geometry attributes for MultiPolygon.";
            continue;
        }
        GeometryGroup group = groups[i];
        for (Geometry& geometry : group) {
            if (geometry.kind != GeometryKind::POLYGON && geometry.kind != GeometryKind::MULTIPOLYGON)
                continue;
            const QList<QGeoCoordinate> coordinates = perimeter(geometry);
            const int highest = helpers::coordinates::indexOfGeoCoordinateWithHighestPixelPosition(coordinates);
            const int lowest = helpers::coordinates::indexOfGeoCoordinateWithLowestPixelPosition(coordinates);
            if (highest >= 0)
                geometry.attributes["highestPoint"] = pointAttribute(coordinates[highest]);
            if (lowest >= 0)
                geometry.attributes["lowestPoint"] = pointAttribute(coordinates[lowest]);
        }
        if (!writeGeometries(paths[i], group, &folder)) {
            const QString name = QFileInfo(paths[i]).fileName();
            CORV_LOG(corv::log::Warning) << kMultiPolygon << "Failed to save the highest point and the lowest point attributes in "
                                         << text(name) << " for MultiPolygon geometries.";
            // A shapefile set that was partly replaced has been put back from its backup copies by
            // the set writer. Any other file is replaced only once its new form is complete, so it
            // is still the file that was just backed up; the backup copy is copied back only where
            // the file is gone, never over a file that is still there (that could be an older
            // copy left by an earlier run whose backup of this run failed).
            if (QFileInfo(paths[i]).suffix().toLower() != QLatin1String("shp")) {
                CORV_LOG(corv::log::Info) << kMultiPolygon << "Restore backup file...";
                if (!QFileInfo::exists(paths[i]) &&
                    fileService::copy(backup, paths[i]).result != application::Result::SUCCESS)
                    CORV_LOG(corv::log::Notice) << kMultiPolygon << "Could not restore MultiPolygon geometry file "
                                                << text(name);
            }
        }
    }
}

bool analyseForMultiPolygons(Storage& storage, const std::shared_ptr<data::storage::Project>& project,
                             MultiPolygonGeometryMigrator& migrator)
{
    if (!project) {
        CORV_LOG(corv::log::Warning) << kMultiPolygon << "found invalid project data.";
        return false;
    }
    QStringList paths;
    QList<GeometryGroup> groups;
    auto check = [&](const QString& path) {
        GeometryGroup group;
        if (!readGeometries(path, group, kMultiPolygon, "could not parese "))
            return;
        for (const Geometry& geometry : group) {
            if (geometry.kind == GeometryKind::MULTIPOLYGON) {
                paths << path;
                groups << group;
                return;
            }
        }
    };
    for (const QUuid& id : project->layers()) {
        const auto layer = storage.layer(id);
        if (!layer) {
            CORV_LOG(corv::log::Warning) << kMultiPolygon << text(id.toString()) << " is invalid layer.";
            continue;
        }
        if (hasLayerFile(*layer))
            check(dataFile(layer->annotationFileName()));
    }
    for (const QUuid& id : project->borders()) {
        const auto boundary = storage.boundary(id);
        if (!boundary || boundary->fileName().isEmpty()) {
            CORV_LOG(corv::log::Warning) << kMultiPolygon << text(id.toString()) << " is invalid boundary.";
            continue;
        }
        check(dataFile(boundary->fileName()));
    }
    if (paths.isEmpty()) {
        CORV_LOG(corv::log::Notice) << kMultiPolygon << "skips the migrating!";
        CORV_LOG(corv::log::Debug) << kMultiPolygon << "Number of files to migrate: " << paths.size()
                                   << " Number of geometryGroups: " << groups.size();
        return true;
    }
    CORV_LOG(corv::log::Notice) << kMultiPolygon << "start migrating annotation/boundary geometries.";
    migrator.migrate(paths, groups);
    return true;
}

} // namespace

MultiPolygonGeometryMigrator::MultiPolygonGeometryMigrator(QObject* parent) : QObject(parent) {}
MultiPolygonGeometryMigrator::~MultiPolygonGeometryMigrator() = default;

void MultiPolygonGeometryMigrator::migrate(const QStringList& paths, const QList<GeometryGroup>& groups)
{
    Workflow* run = m_workflow.get();
    if (!run)
        return;
    const QDir folder = backupFolder("backup_migrated_multipolygon");
    run->addTask(WorkflowTaskOptions{0.5f}, [paths, groups, folder, run](WorkflowTask&) {
        if (!QDir().mkpath(folder.path())) {
            CORV_LOG(corv::log::Warning) << kMultiPolygon << "Could not create backup_migrated_multipolygon folder.";
            return false;
        }
        for (const QString& path : paths)
            if (!backupCopy(path, folder))
                CORV_LOG(corv::log::Notice) << kMultiPolygon << "Could not backup original MultiPolygon geometry file. "
                                            << text(QFileInfo(path).fileName());
        run->addTask(WorkflowTaskOptions{0.5f}, [paths, groups, folder](WorkflowTask&) {
            if (!folder.exists()) {
                CORV_LOG(corv::log::Warning) << kMultiPolygon << "Backup folder backup_migrated_multipolygon is not exist. "
                                             << "Cannot continue saving geometry attributes for MultiPolygon.";
                return false;
            }
            rewriteMultiPolygonFiles(paths, groups, folder);
            return true;
        });
        return true;
    });
}

void MultiPolygonGeometryMigrator::migrateIfNeeded(QObject* parent, std::function<void(bool)> done, QUuid project)
{
    Workflow* run = startMigrationRun(m_workflow, this, parent, std::move(done), kMultiPolygon);
    run->addTask(WorkflowTaskOptions{}, [this, project](WorkflowTask&) {
        const auto storage = StorageProvider::storage();
        if (!storage) {
            CORV_LOG(corv::log::Error) << kMultiPolygon << "storage is not opened!";
            return false;
        }
        CORV_LOG(corv::log::Info) << kMultiPolygon << "analyzing " << text(storage->storagePath()) << " Status: "
                                  << (storage->isOpen() ? 1 : 0);
        for (const auto& record : projectsOf(*storage, project))
            if (!analyseForMultiPolygons(*storage, record, *this))
                return false;
        return true;
    });
    run->start();
}

// --- 31: visual geometry types ---

namespace {

constexpr const char* kVisual = "migration::services::VisualGeometryTypeMigrator: ";

bool needsVisualMigration(int layerType, const Geometry& geometry)
{
    if (layerType == static_cast<int>(application::LayerType::TARGETED_OPERATION))
        return visualTypeOf(geometry) == OBSTACLE;
    if (layerType == static_cast<int>(application::LayerType::IMAGE))
        return visualTypeOf(geometry) == UNSET;
    return false;
}

// The project step: collects the annotation files of the project that hold records to migrate,
// then hands them (possibly none) to `migrate`.
void migrateVisualTypes(Storage& storage, const QUuid& projectId, VisualGeometryTypeMigrator& migrator)
{
    const auto project = storage.project(projectId);
    if (!project)
        return;
    CORV_LOG(corv::log::Info) << kVisual << "going to run migration for project "
                              << text(projectId.toString(QUuid::WithoutBraces));
    QStringList paths;
    QList<GeometryGroup> groups;
    QList<std::shared_ptr<data::storage::Layer>> layers;
    for (const QUuid& id : project->layers()) {
        const auto layer = storage.layer(id);
        if (!layer || !hasLayerFile(*layer))
            continue;
        const QString path = dataFile(layer->annotationFileName());
        GeometryGroup group;
        if (!readGeometries(path, group, kVisual, "could not parse "))
            continue;
        for (const Geometry& geometry : group) {
            if (needsVisualMigration(layer->layerType(), geometry)) {
                paths << path;
                groups << group;
                layers << layer;
                break;
            }
        }
    }
    migrator.migrate(paths, groups, layers, project);
}

} // namespace

VisualGeometryTypeMigrator::VisualGeometryTypeMigrator(QObject* parent) : QObject(parent) {}
VisualGeometryTypeMigrator::~VisualGeometryTypeMigrator() = default;

void VisualGeometryTypeMigrator::migrate(const QStringList& paths, const QList<GeometryGroup>& groups,
                                         const QList<std::shared_ptr<data::storage::Layer>>& layers,
                                         const std::shared_ptr<data::storage::Project>& project)
{
    Workflow* run = m_workflow.get();
    if (!run || !project)
        return;
    const QUuid projectId = project->uuid();
    const int layerCount = static_cast<int>(project->layers().size());
    const QDir folder = backupFolder("backup_migrated_obstacles");
    run->addTask(WorkflowTaskOptions{0.5f}, [paths, groups, layers, projectId, layerCount, folder, run](WorkflowTask&) {
        if (!QDir().mkpath(folder.path())) {
            CORV_LOG(corv::log::Warning) << kVisual << "Could not create backup_migrated_obstacles folder.";
            return false;
        }
        for (const QString& path : paths)
            if (!backupCopy(path, folder))
                CORV_LOG(corv::log::Notice) << kVisual << "Could not backup " << text(QFileInfo(path).fileName());
        run->addTask(WorkflowTaskOptions{0.5f}, [paths, groups, layers, projectId, layerCount, folder](WorkflowTask&) {
            if (!folder.exists()) {
                CORV_LOG(corv::log::Warning) << kVisual << "Backup folder " << text(folder.path()) << " is not exist.";
                return false;
            }
            const auto storage = StorageProvider::storage();
            int rewritten = 0;
            for (qsizetype i = 0; i < paths.size(); ++i) {
                const QString backup = folder.filePath(QFileInfo(paths[i]).fileName());
                if (!QFileInfo::exists(backup)) {
                    CORV_LOG(corv::log::Warning) << kVisual << "Backup file " << text(QFileInfo(backup).absoluteFilePath())
                                                 << " is not exist.";
                    continue;
                }
                GeometryGroup group = groups[i];
                const int layerType = layers[i]->layerType();
                // Every role is written by name: a column that mixed names and numbers would be
                // read as one type, losing one of the two.
                for (Geometry& geometry : group) {
                    if (needsVisualMigration(layerType, geometry))
                        setVisualType(geometry, layerType == static_cast<int>(application::LayerType::TARGETED_OPERATION)
                                                    ? OBSTACLE_TOPS
                                                    : ANNOTATION);
                    else if (geometry.attributes.count("visualType"))
                        setVisualType(geometry, visualTypeOf(geometry));
                }
                // The original was kept in place by the backup and is replaced only by a whole new
                // file (written beside it, then renamed), so a failed write leaves it as it was:
                // there is no backup copy to put back.
                if (!writeGeometries(paths[i], group, &folder)) {
                    CORV_LOG(corv::log::Warning) << kVisual << "Failed to save " << text(QFileInfo(paths[i]).fileName());
                    continue;
                }
                layers[i]->setVersion(31);
                if (storage)
                    storage->saveLayer(*layers[i]);
                ++rewritten;
            }
            if (storage && rewritten == layerCount) {
                if (const auto project = storage->project(projectId)) {
                    project->setVersion(31);
                    storage->saveProject(*project);
                }
            }
            return true;
        });
        return true;
    });
}

void VisualGeometryTypeMigrator::migrateIfNeeded(QObject* parent, std::function<void(bool)> done, QUuid project)
{
    Workflow* run = startMigrationRun(m_workflow, this, parent, std::move(done), kVisual);
    run->addTask(WorkflowTaskOptions{}, [this, project](WorkflowTask&) {
        const auto storage = StorageProvider::storage();
        if (!storage) {
            CORV_LOG(corv::log::Critical) << kVisual << "db connection is not setup!";
            return false;
        }
        if (!project.isNull()) {
            migrateVisualTypes(*storage, project, *this);
            return true;
        }
        for (const auto& record : storage->projects())
            if (record)
                migrateVisualTypes(*storage, record->uuid(), *this);
        return true;
    });
    run->start();
}

// --- 30: number of annotations ---

NumberOfAnnotationsMigrator::NumberOfAnnotationsMigrator(QObject* parent) : QObject(parent) {}
NumberOfAnnotationsMigrator::~NumberOfAnnotationsMigrator() = default;

void NumberOfAnnotationsMigrator::migrateIfNeeded(QObject* parent, std::function<void(bool)> done, QUuid project)
{
    static constexpr const char* kPrefix = "NumberOfAnnotationsMigrator: ";
    Workflow* run = startMigrationRun(m_workflow, this, parent, std::move(done), kPrefix);
    const auto storage = StorageProvider::storage();
    if (storage) {
        const auto records = project.isNull() ? storage->projects()
                                              : std::vector<std::shared_ptr<data::storage::Project>>{storage->project(project)};
        for (const auto& record : records) {
            run->addTask(WorkflowTaskOptions{}, [storage, record](WorkflowTask&) {
                if (!record) {
                    CORV_LOG(corv::log::Warning) << kPrefix << "found invalid project data.";
                    return false;
                }
                if (record->numberOfAnnotations() != 0)
                    return true;
                int count = 0;
                for (const QUuid& id : record->layers()) {
                    const auto layer = storage->layer(id);
                    if (!layer || !hasLayerFile(*layer))
                        continue;
                    GeometryGroup group;
                    if (readGeometries(dataFile(layer->annotationFileName()), group, kPrefix, "could not parse "))
                        count += static_cast<int>(group.size());
                }
                if (count > 0) {
                    record->setNumberOfAnnotations(count);
                    storage->saveProject(*record);
                }
                return true;
            });
        }
    }
    run->start();
}

// --- 30: legacy boundaries ---

namespace {

constexpr const char* kBoundary = "BoundaryMigrator: ";

// The keys of `geometry::VisualGeometryType`, by value.
constexpr std::array<const char*, 9> kVisualTypeKeys = {"UNSET",         "ANNOTATION",     "BOUNDARY",
                                                        "BOUNDARY_TOPS", "OBSTACLE",       "OBSTACLE_TOPS",
                                                        "ANNOTATION_SAM", "BOUNDARY_SAM", "OBSTACLE_SAM"};

int visualTypeValue(double value)
{
    return std::isfinite(value) && value == std::floor(value) && value >= 0 && value < double(kVisualTypeKeys.size())
               ? static_cast<int>(value)
               : UNSET;
}

// The visual type a legacy file gives a geometry, 0-8 as stored (a key or a number); anything
// else counts as UNSET. The segmentation kinds stay themselves here.
int storedVisualType(const Geometry& geometry)
{
    const auto it = geometry.attributes.find("visualType");
    if (it == geometry.attributes.end())
        return UNSET;
    switch (it->second.type) {
    case corv::geometry::INTEGER:
        return visualTypeValue(double(it->second.integer));
    case corv::geometry::NUMBER:
        return visualTypeValue(it->second.number);
    case corv::geometry::TEXT: {
        const QString stored = QString::fromStdString(it->second.text);
        for (std::size_t i = 0; i < kVisualTypeKeys.size(); ++i)
            if (stored == QLatin1String(kVisualTypeKeys[i]))
                return static_cast<int>(i);
        bool isNumber = false;
        const int number = stored.toInt(&isNumber);
        return isNumber ? visualTypeValue(number) : UNSET;
    }
    default:
        return UNSET;
    }
}

QString displayName(const Geometry& geometry)
{
    for (const char* key : {"name", "title"}) {
        const auto it = geometry.attributes.find(key);
        if (it != geometry.attributes.end() && !it->second.text.empty())
            return QString::fromStdString(it->second.text);
    }
    return {};
}

GeometryGroup convertLegacy(const data::storage::Boundary& legacy, const GeometryGroup& geometries)
{
    GeometryGroup converted;
    int counter = 0;
    for (Geometry geometry : geometries) {
        if (displayName(geometry).isEmpty()) {
            const QString name = counter == 0 ? legacy.displayName() : legacy.displayName() + QString::number(counter);
            geometry.attributes["name"] = AttributeValue(name.toStdString());
            ++counter;
        }
        if (!geometry.attributes.count("creationDate"))
            geometry.attributes["creationDate"] =
                AttributeValue(legacy.creationDate().toString(Qt::ISODate).toStdString());
        const int type = storedVisualType(geometry);
        if (type != OBSTACLE) {
            if (type != BOUNDARY)
                CORV_LOG(corv::log::Warning) << kBoundary << "Imported visual geometry type is changed from "
                                             << kVisualTypeKeys[static_cast<std::size_t>(type)]
                                             << "to geometry::VisualGeometryType::BOUNDARY";
            setVisualType(geometry, BOUNDARY);
        }
        converted.push_back(std::move(geometry));
    }
    return converted;
}

// The files that make up a legacy file: a ".shp" with its side files, or the file alone.
QStringList legacyFileSet(const QFileInfo& info)
{
    if (info.suffix().toLower() == QLatin1String("shp"))
        return shapefileSet(info);
    return {info.fileName()};
}

// The names the set takes in the backup folder: its own, or, when an earlier copy holds one of
// them, the first free base name "<base>-<n>", so that no earlier copy is replaced.
QStringList backupNames(const QFileInfo& info, const QStringList& names, const QDir& folder)
{
    const QString base = info.completeBaseName();
    for (int n = 0;; ++n) {
        QStringList targets;
        bool free = true;
        for (const QString& name : names) {
            const QString target = n == 0 ? name : base + QLatin1Char('-') + QString::number(n) + name.mid(base.size());
            free = free && !QFileInfo::exists(folder.filePath(target));
            targets << target;
        }
        if (free)
            return targets;
    }
}

// Moves a legacy file into the backup folder by renaming it; false, with everything left where
// it was, when a file of it cannot be moved. `kept` is the name the file has there.
bool moveToBackup(const QString& path, const QDir& folder, QString& kept)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    const QStringList names = legacyFileSet(info);
    const QStringList targets = backupNames(info, names, folder);
    const QDir from = info.absoluteDir();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (QFile::rename(from.filePath(names[i]), folder.filePath(targets[i])))
            continue;
        for (qsizetype j = 0; j < i; ++j)
            QFile::rename(folder.filePath(targets[j]), from.filePath(names[j]));
        return false;
    }
    kept = targets[names.indexOf(info.fileName())];
    return true;
}

} // namespace

BoundaryMigrator::BoundaryMigrator(QObject* parent) : QObject(parent) {}
BoundaryMigrator::~BoundaryMigrator() = default;

// The project's single boundary file takes the geometries of its legacy files. The conversion
// carries no share of the progress; the backup of the legacy files follows it.
void BoundaryMigrator::migrate(const std::shared_ptr<data::storage::Project>& project,
                               const QList<std::shared_ptr<data::storage::Boundary>>& legacy,
                               const QList<GeometryGroup>& groups)
{
    if (!m_workflow || !m_storage || !project)
        return;
    const std::shared_ptr<Storage> storage = m_storage;
    const QUuid projectId = project->uuid();
    const auto conversion = m_workflow->addTask(WorkflowTaskOptions{0.0f}, [storage, projectId, legacy, groups](WorkflowTask&) {
        const auto project = storage->project(projectId);
        // A project removed since its files were collected has nothing left to migrate.
        if (!project)
            return true;
        auto boundary = project->boundary().isNull() ? nullptr : storage->boundary(project->boundary());
        GeometryGroup geometries;
        if (!boundary) {
            boundary = std::make_shared<data::storage::Boundary>();
            boundary->setUuid(QUuid::createUuid());
            boundary->setFileName(fileService::boundaryFileName(boundary->uuid(), QStringLiteral("zip")));
        } else if (const QString current = dataFile(boundary->fileName()); QFileInfo::exists(current)) {
            // What the file holds already stays: the legacy geometries join it. A file that
            // cannot be read is kept in the backup folder before it is written anew.
            if (fileService::readShapefile(current, geometries, true).result == application::Result::FAILED) {
                const QDir folder = backupFolder("backup_migrated_boundaries");
                if (!QDir().mkpath(folder.path()) || !backupCopy(current, folder))
                    CORV_LOG(corv::log::Warning) << kBoundary << "Could not backup unreadable boundary file "
                                                 << text(boundary->fileName());
            }
        }
        for (qsizetype i = 0; i < legacy.size() && i < groups.size(); ++i) {
            const GeometryGroup converted = convertLegacy(*legacy[i], groups[i]);
            geometries.insert(geometries.end(), converted.begin(), converted.end());
        }
        // The layers keep the shapefile writer's own names ("boundaries", "points").
        if (!writeGeometries(dataFile(boundary->fileName()), geometries, nullptr, fileServiceWriter(0)))
            CORV_LOG(corv::log::Warning) << kBoundary << "failed to write shapefile " << text(boundary->fileName());
        storage->saveBoundary(*boundary);
        // The legacy ids stay: a later run finds their files in the backup folder and reads
        // nothing, and the project's deletion still reaches those records.
        project->setBoundary(boundary->uuid());
        project->setVersion(30);
        storage->saveProject(*project);
        return true;
    });
    conversion->then(WorkflowTaskOptions{}, [legacy](WorkflowTask&) {
        const QDir folder = backupFolder("backup_migrated_boundaries");
        for (const auto& record : legacy) {
            if (!QDir().mkpath(folder.path())) {
                CORV_LOG(corv::log::Warning) << kBoundary << "Could not create backup_migrated_boundaries folder. "
                                             << text(record->fileName()) << " will remain in the Data storage folder.";
                continue;
            }
            QString kept;
            if (!moveToBackup(dataFile(record->fileName()), folder, kept)) {
                CORV_LOG(corv::log::Notice) << kBoundary << "Could not backup original multi-shapefile (boundary '"
                                            << text(record->uuid().toString()) << "' was migrated).";
                continue;
            }
            CORV_LOG(corv::log::Info) << kBoundary << "original multi-shapefile " << text(record->fileName())
                                      << " is stored in the backup_migrated_boundaries folder.";
        }
        return true;
    });
}

void BoundaryMigrator::migrateIfNeeded(QObject* parent, std::function<void(bool)> done, QUuid project)
{
    m_storage = StorageProvider::storage();
    startMigrationRun(m_workflow, this, parent, std::move(done), kBoundary);
    if (m_storage) {
        for (const auto& record : projectsOf(*m_storage, project)) {
            if (!record) {
                CORV_LOG(corv::log::Warning) << kBoundary << "found invalid project data.";
                continue;
            }
            QList<std::shared_ptr<data::storage::Boundary>> legacy;
            QList<GeometryGroup> groups;
            for (const QUuid& id : record->borders()) {
                const auto boundary = m_storage->boundary(id);
                if (!boundary) {
                    CORV_LOG(corv::log::Warning) << kBoundary << text(id.toString()) << " is invalid boundary";
                    continue;
                }
                const QString path = dataFile(boundary->fileName());
                if (boundary->fileName().isEmpty() || !QFileInfo::exists(path))
                    continue;
                // Read as an import: each feature's own visual type decides what it may hold.
                helpers::layerItems::Features features;
                const helpers::layerItems::IOErrorCodes flags = LayerItemsImportManager::importFromFile(path, features);
                if (features.empty() ||
                    !(flags & (helpers::layerItems::NONE | helpers::layerItems::INCOMPLETE | helpers::layerItems::HOLES_REMOVED)))
                    continue;
                CORV_LOG(corv::log::Notice) << kBoundary << "Add boundary for migrating " << text(id.toString());
                legacy << boundary;
                groups << features;
            }
            if (!legacy.isEmpty())
                migrate(record, legacy, groups);
        }
    }
    m_workflow->start();
}

} // namespace migration::services
