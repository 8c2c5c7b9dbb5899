// The files of stored projects: listing with sizes and export JSON, availability checks, and the
// deletion of a project's files, records, logs and snapshot.
#include "kwproject/services/project/ProjectService.h"

#include "common/Product.h"
#include "common/storage/Boundary.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "common/storage/VadudOravurov.h"
#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "core/StorageProvider.h"
#include "kwproject/helpers/ProjectGroups.h"
#include "kwproject/helpers/ProjectHelpers.h"
#include "kwproject/services/AnnotationService.h"
#include "kwproject/services/FileCleanerService.h"
#include "kwproject/services/project/LayerService.h"
#include "utils/Log.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

namespace {

QString dataFolder()
{
    return ApplicationPaths::projectsDataPath();
}

// A damaged or hand-edited record could name "../" paths: listing or deleting them would reach
// files outside the data folder, so such names are skipped.
bool safeName(const QString& name)
{
    if (fileService::isSafeRelativePath(dataFolder(), name))
        return true;
    CORV_LOG(corv::log::Warning) << "ProjectService: ignoring a stored file name outside the data folder: "
                                 << name.toStdString();
    return false;
}

// Deletes one data file by its stored name; true when it could not be deleted.
bool removeDataFile(const QString& relativeName, const QString& description)
{
    if (relativeName.isEmpty()) {
        CORV_LOG(corv::log::Error) << "ProjectService: " << "Provided file name of " << description.toStdString()
                                   << "is empty.";
        return false;
    }
    if (!safeName(relativeName))
        return false;
    return !fileService::deleteProjectDataFile(relativeName);
}

void deletedItemLine(const QUuid& id)
{
    CORV_LOG(corv::log::Error) << " Project contains a reference to a deleted item: '" << id.toString().toStdString()
                               << "', deletion of this item will be ignored.";
}

const std::pair<application::ProjectGroupType, const char*> kGroupKeys[] = {
    {application::ProjectGroupType::CLIENT, "client"},
    {application::ProjectGroupType::COMPANY, "company"},
    {application::ProjectGroupType::CROP_TYPE, "cropType"},
    {application::ProjectGroupType::CROP_VARIETY, "cropVariety"},
    {application::ProjectGroupType::FARM, "farm"},
};

} // namespace

namespace kwproject::services {

ProjectFileList ProjectService::listProjectFiles(const QString& projectId, bool withGroupNames, bool excludeData,
                                                 int mode, int kinds)
{
    ProjectFileList list;
    auto storage = StorageProvider::storage();
    if (!storage) {
        CORV_LOG(corv::log::Error) << "When listing project files for project " << projectId.toStdString()
                                   << ", storage not available";
        list.failed = true;
        return list;
    }
    const auto project = storage->project(QUuid::fromString(projectId));
    if (!project) {
        CORV_LOG(corv::log::Error) << "When listing project files, error during loading json for project : "
                                   << projectId.toStdString();
        list.failed = true;
        return list;
    }
    QJsonObject json = project->toJson();
    if (withGroupNames) {
        for (const auto& [kind, key] : kGroupKeys) {
            const QString text = json.value(QLatin1String(key)).toString();
            json.insert(QLatin1String(key), helpers::projectGroups::projectGroupItemName(kind, QUuid::fromString(text)));
        }
    }
    QSet<QString> counted;
    const ListFilesOptions options{mode, kinds};
    const QString projectText = project->uuid().toString(QUuid::WithoutBraces);
    if (helpers::project::fileKindSelected(mode, kinds, 16)) {
        const QString snapshot = ApplicationPaths::projectSnapshotFileName(projectText);
        list.hasSnapshot = QFileInfo(dataFolder() + snapshot).isFile();
        if (list.hasSnapshot || (mode & 1)) {
            list.files.insert(snapshot);
            counted.insert(snapshot);
        }
    }
    QJsonArray layers;
    const QJsonArray storedLayers = json.value(QStringLiteral("layers")).toArray();
    for (const QJsonValue& entry : storedLayers) {
        const LayerFileList layer = LayerService::instance().listFilesFromLayer(entry.toString(), counted, options);
        list.files.unite(layer.files);
        list.totalSize += layer.totalSize;
        list.hasMissingFiles = list.hasMissingFiles || layer.hasMissingFiles;
        if (!layer.layerJson.isEmpty())
            layers.append(layer.layerJson);
    }
    QJsonArray reports;
    const auto allReports = storage->allVadudOravurov();
    for (const QJsonValue& entry : storedLayers) {
        // A layer keeps the first report stored for it.
        const QUuid layerId = QUuid::fromString(entry.toString());
        const auto report = std::find_if(allReports.begin(), allReports.end(),
                                         [&](const auto& stored) { return stored && stored->layerId() == layerId; });
        if (report != allReports.end())
            reports.append((*report)->toJson());
    }
    QJsonObject boundaryJson;
    QJsonArray borders;
    if (helpers::project::fileKindSelected(mode, kinds, 2)) {
        for (const QJsonValue& entry : json.value(QStringLiteral("borders")).toArray()) {
            const LayerFileList border = listFilesFromBoundary(entry.toString(), counted, mode);
            list.files.unite(border.files);
            list.totalSize += border.totalSize;
            if (!border.layerJson.isEmpty())
                borders.append(border.layerJson);
        }
        if (json.contains(QStringLiteral("boundaries"))) {
            const LayerFileList boundary =
                listFilesFromBoundary(json.value(QStringLiteral("boundaries")).toString(), counted, mode);
            list.files.unite(boundary.files);
            list.totalSize += boundary.totalSize;
            list.hasMissingFiles = list.hasMissingFiles || boundary.hasMissingFiles;
            boundaryJson = boundary.layerJson;
        }
    }
    if (json.contains(QStringLiteral("boundaries")))
        json.insert(QStringLiteral("boundaries"), boundaryJson);
    if (json.contains(QStringLiteral("borders")))
        json.insert(QStringLiteral("borders"), borders);
    json.insert(QStringLiteral("layers"), layers);
    json.insert(QStringLiteral("vadudOravurov"), reports);
    json.insert(QStringLiteral("exported"), true);
    json.insert(QStringLiteral("excludeData"), excludeData);
    json.remove(QStringLiteral("channels"));
    list.projectName = json.value(QStringLiteral("name")).toString();
    list.projectJson = json;
    return list;
}

LayerFileList ProjectService::listFilesFromBoundary(const QString& boundaryId, QSet<QString>& alreadyCounted, int mode)
{
    LayerFileList list;
    auto storage = StorageProvider::storage();
    const auto boundary = storage ? storage->boundary(QUuid::fromString(boundaryId)) : nullptr;
    if (!boundary) {
        CORV_LOG(corv::log::Error) << "listFilesFromBoundary: Error during loading JSON for boundary "
                                   << boundaryId.toStdString();
        return list;
    }
    const QString name = boundary->fileName();
    if (name.isEmpty() || !safeName(name))
        return list;
    const QString path = dataFolder() + name;
    const QFileInfo info(path);
    if (!info.isFile()) {
        list.hasMissingFiles = true;
        if (!(mode & 1))
            return list;
    } else if (!(mode & 8) || !alreadyCounted.contains(path)) {
        alreadyCounted.insert(path);
        list.totalSize += info.size();
    }
    list.files.insert(name);
    list.layerJson = boundary->toJson();
    return list;
}

bool ProjectService::boundaryHasUnavailableDataItems(const QString& boundaryId)
{
    auto storage = StorageProvider::storage();
    const auto boundary = storage ? storage->boundary(QUuid::fromString(boundaryId)) : nullptr;
    if (!boundary) {
        CORV_LOG(corv::log::Error) << "boundaryHasUnavailableDataItems: Error during loading JSON for boundary "
                                   << boundaryId.toStdString();
        return false;
    }
    const QString name = boundary->fileName();
    if (name.isEmpty())
        return false;
    return !safeName(name) || !QFileInfo(dataFolder() + name).isFile();
}

bool ProjectService::projectHasUnavailableDataItems(const QString& projectId)
{
    auto storage = StorageProvider::storage();
    const auto project = storage ? storage->project(QUuid::fromString(projectId)) : nullptr;
    if (!project) {
        CORV_LOG(corv::log::Error) << "When listing project files, error during loading json for project : "
                                   << projectId.toStdString();
        return false;
    }
    for (const QUuid& layer : project->layers())
        if (LayerService::instance().layerHasUnavailableDataItems(layer.toString()))
            return true;
    const QUuid boundary = project->boundary();
    if (boundary.isNull())
        return anyBoundaryHasUnavailableDataItems(project->borders());
    if (!boundaryHasUnavailableDataItems(boundary.toString()))
        return false;
    return project->borders().isEmpty() ? true : anyBoundaryHasUnavailableDataItems(project->borders());
}

bool ProjectService::anyBoundaryHasUnavailableDataItems(const QList<QUuid>& boundaryIds)
{
    return std::any_of(boundaryIds.begin(), boundaryIds.end(),
                       [](const QUuid& id) { return boundaryHasUnavailableDataItems(id.toString()); });
}

void ProjectService::deleteProject(const QString& projectId, const QString& projectName,
                                   const QString& projectsLocation, QStringList& notDeleted)
{
    auto storage = StorageProvider::storage();
    const QUuid id = QUuid::fromString(projectId);
    const auto project = storage && !id.isNull() ? storage->project(id) : nullptr;
    if (!project) {
        CORV_LOG(corv::log::Error) << "Project is not present id the storage : " << projectId.toStdString();
        return;
    }
    // The data folder of the projects location the caller names.
    const QString data = QDir(projectsLocation).filePath(QStringLiteral("Data")) + QLatin1Char('/');
    for (const QUuid& layerId : project->layers()) {
        const auto layer = storage->layer(layerId);
        if (!layer) {
            deletedItemLine(layerId);
            continue;
        }
        if (!LayerService::instance().isLayerFileShared(layerId) && !layer->fileName().isEmpty() &&
            safeName(layer->fileName()))
            core::services::FileCleanerService::instance().removeFileWithRelatedFiles(layer->fileName());
        const QString items = layer->annotationFileName();
        if (!items.isEmpty() && safeName(items) && !AnnotationService::instance()->isAnnotationFileShared(items) &&
            QFileInfo(data + items).isFile()) {
            const AnnotationAttachmentList attachments =
                AnnotationService::instance()->listAttachments(data + items, nullptr, AnnotationService::ListMissing);
            for (const auto& [name, path] : attachments.attachments) {
                if (path.isEmpty()) {
                    CORV_LOG(corv::log::Error) << "ProjectService: " << "Provided file name of "
                                               << ("attachment " + name).toStdString() << "is empty.";
                    continue;
                }
                if (removeDataFile(path, QStringLiteral("attachment ") + name))
                    notDeleted << path;
            }
            if (removeDataFile(items, QStringLiteral("annotation file of ") + layerId.toString()))
                notDeleted << items;
        }
        const QString grid = layer->targetedOperationsSettings().zonesGridFileName();
        if (!grid.isEmpty() && safeName(grid))
            fileService::deleteFile(data + grid);
        storage->removeLayer(layerId);
    }
    if (!project->boundary().isNull()) {
        const auto boundary = storage->boundary(project->boundary());
        if (!boundary) {
            deletedItemLine(project->boundary());
        } else {
            if (removeDataFile(boundary->fileName(), QStringLiteral("boundary file ") + project->boundary().toString()))
                notDeleted << boundary->fileName();
            storage->removeBoundary(project->boundary());
        }
    }
    for (const QUuid& borderId : project->borders()) {
        const auto border = storage->boundary(borderId);
        if (!border) {
            deletedItemLine(borderId);
            continue;
        }
        if (!border->fileName().isEmpty() && safeName(border->fileName()) &&
            QFileInfo(data + border->fileName()).isFile() && fileService::deleteProjectDataFile(border->fileName()))
            CORV_LOG(corv::log::Error) << "After BoundaryMigration there shouldn't be an existing file: '"
                                       << borderId.toString().toStdString() << " .";
        storage->removeBoundary(borderId);
    }
    if (!storage->removeProject(id)) {
        auto failed = NotificationService::notificationWithArgument(notification::Type::ERROR,
                                                                    notification::Code::CANNOT_DELETE_PROJECT, projectName);
        if (Product::isDornal())
            failed.message = QCoreApplication::translate("NotificationService", "Cannot remove map '%1'.")
                                 .arg(NotificationService::escapedArgument(projectName));
        NotificationService::publish(failed);
    }
    // Log and snapshot names come from the parsed id, never from the caller's text.
    const QString idText = id.toString(QUuid::WithoutBraces);
    for (const QFileInfo& entry : projectLogFiles(idText)) {
        if (entry.isDir()) {
            CORV_LOG(corv::log::Error) << "ProjectService: " << "Provided log file is just a path"
                                       << entry.absoluteFilePath().toStdString();
            continue;
        }
        if (!fileService::deleteFile(entry.absoluteFilePath()))
            notDeleted << QDir::toNativeSeparators(entry.absoluteFilePath());
    }
    const QString snapshot = ApplicationPaths::projectSnapshotFileName(idText);
    if (removeDataFile(snapshot, QStringLiteral("snapshot file")))
        notDeleted << data + snapshot;
}

QFileInfoList ProjectService::projectLogFiles(const QString& name)
{
    return QDir(ApplicationPaths::logFolder())
        .entryInfoList({name + QLatin1Char('*') + ApplicationPaths::logFileExtension()},
                       QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace kwproject::services
