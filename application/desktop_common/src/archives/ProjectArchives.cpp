#include "desktop_common/archives/ProjectArchives.h"

#include "ArchiveDocumentLimits.h"

#include "dashboard/GroupEntities.h"
#include "dashboard/ProjectItem.h"

#include "core/ApplicationPaths.h"
#include "core/DisplayTexts.h"
#include "core/FileService.h"
#include "core/StorageProvider.h"
#include "core/VectorFiles.h"
#include "json_storage/DataStorageInterface.h"
#include "kwproject/helpers/AnnotationHelper.h"
#include "kwproject/services/AnnotationService.h"

#include "common/CommandLineOperation.h"
#include "common/Product.h"
#include "common/storage/Boundary.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "common/storage/VadudOravurov.h"

#include "utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QHash>

#include <utility>

namespace projectsIO {

using application::Result;
using data::storage::Boundary;
using data::storage::Layer;
using data::storage::Project;
using data::storage::VadudOravurov;
using data::storage::uuidToString;

namespace {

const QString kDataPrefix = QStringLiteral("Data/");

QString projectFileSuffix() { return Product::instance()->projectFileSuffix(); }
QString archiveSuffix() { return Product::instance()->projectsIOFileSuffix(); }

// The data files a layer record names, its own file first.
QStringList layerFiles(const Layer& layer)
{
    QStringList files;
    if (!layer.fileName().isEmpty())
        files << layer.fileName() << fileService::layerSideFiles(layer.fileName());
    if (!layer.annotationFileName().isEmpty())
        files << layer.annotationFileName();
    return files;
}

// The key of each kind of project group in a project document.
QString assignmentKey(application::ProjectGroupType kind)
{
    return data::storage::projectAssignmentKeys().value(static_cast<int>(kind));
}

// A stored file name for a copied record: the old record id in it becomes the new one; a name
// without it gets the new id in front. The folder part, if any, is kept.
QString renamedFile(const QString& name, const QString& oldId, const QString& newId)
{
    if (name.isEmpty())
        return name;
    if (!oldId.isEmpty() && name.contains(oldId, Qt::CaseInsensitive)) {
        QString renamed = name;
        return renamed.replace(oldId, newId, Qt::CaseInsensitive);
    }
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    return name.left(slash + 1) + newId + QLatin1Char('_') + name.mid(slash + 1);
}

struct PlannedFile {
    QString entryPath; // path in the data folder of the exporting machine
    QString newPath;   // path in this data folder
};

void planRenamedFiles(QList<PlannedFile>& plan, const QStringList& oldFiles, const QStringList& newFiles)
{
    for (qsizetype i = 0; i < oldFiles.size() && i < newFiles.size(); ++i)
        plan.append({oldFiles[i], newFiles[i]});
}

// The attachment files an annotation file of the data folder names, as paths relative to the data
// folder. Names come from a file users may edit: only plain relative names inside the folder count.
QStringList annotationAttachments(const QString& annotationFileName, bool* missingImage = nullptr)
{
    const QString dataPath = ApplicationPaths::projectsDataPath();
    if (annotationFileName.isEmpty() || !fileService::isSafeRelativePath(dataPath, annotationFileName) ||
        !QFileInfo(dataPath + annotationFileName).isFile())
        return {};
    const AnnotationAttachmentList listed =
        AnnotationService::instance()->listAttachments(dataPath + annotationFileName, nullptr, AnnotationService::ListMissing);
    if (missingImage)
        *missingImage = *missingImage || listed.missingImage;
    QStringList paths;
    for (const auto& attachment : listed.attachments) {
        const QString& path = attachment.second;
        if (AnnotationHelper::isSafeAttachmentPath(path) && fileService::isSafeRelativePath(dataPath, path))
            paths << path;
    }
    return paths;
}

void deleteDataFiles(const QStringList& relativePaths, QStringList& undeleted)
{
    const QString dataPath = ApplicationPaths::projectsDataPath();
    for (const QString& relative : relativePaths) {
        if (relative.isEmpty() || !fileService::isSafeRelativePath(dataPath, relative))
            continue;
        const QString path = dataPath + relative;
        if (QFileInfo::exists(path) && !QFile::remove(path))
            undeleted << path;
    }
}

} // namespace

ProjectFileList listProjectFiles(interfaces::storage::DataStorageInterface& storage, const QUuid& projectId,
                                 bool excludeData)
{
    ProjectFileList list;
    list.projectId = projectId;
    const auto project = storage.project(projectId);
    if (!project)
        return list;
    QJsonObject document = project->toJson();
    QStringList files;
    QStringList required; // the files the records cannot do without (side files are optional)
    QJsonArray layers;
    for (const QUuid& id : project->layers()) {
        if (const auto layer = storage.layer(id)) {
            layers.append(layer->toJson());
            files << layerFiles(*layer);
            required << layer->fileName() << layer->annotationFileName();
            bool missingImage = false;
            files << annotationAttachments(layer->annotationFileName(), &missingImage);
            list.hasMissingFiles = list.hasMissingFiles || missingImage;
        }
    }
    document.insert(QStringLiteral("layers"), layers);
    // The field-insights report of each layer travels in the document (the first one stored).
    QJsonArray reports;
    const auto allReports = storage.allVadudOravurov();
    for (const QUuid& id : project->layers())
        if (const auto report = data::storage::firstReportOfLayer(allReports, id))
            reports.append(report->toJson());
    document.insert(QStringLiteral("vadudOravurov"), reports);
    if (const auto boundary = project->boundary().isNull() ? nullptr : storage.boundary(project->boundary())) {
        document.insert(QStringLiteral("boundaries"), boundary->toJson());
        files << boundary->fileName();
        required << boundary->fileName();
    } else {
        document.insert(QStringLiteral("boundaries"), QJsonValue());
    }
    QJsonArray borders;
    for (const QUuid& id : project->borders()) {
        if (const auto border = storage.boundary(id)) {
            borders.append(border->toJson());
            files << border->fileName();
        }
    }
    if (!borders.isEmpty())
        document.insert(QStringLiteral("borders"), borders);
    for (application::ProjectGroupType kind : groupEntities::kKinds)
        document.insert(assignmentKey(kind),
                        groupEntities::name(storage, kind, groupEntities::assigned(*project, kind)));
    document.insert(QStringLiteral("exported"), true);
    document.insert(QStringLiteral("excludeData"), excludeData);
    files << ApplicationPaths::projectSnapshotFileName(uuidToString(projectId));
    list.document = document;
    list.failed = false;
    const QString dataPath = ApplicationPaths::projectsDataPath();
    for (const QString& file : std::as_const(required))
        if (!file.isEmpty() && !QFileInfo(dataPath + file).isFile())
            list.hasMissingFiles = true;
    if (excludeData)
        return list;

    QSet<QString> seen;
    for (const QString& file : std::as_const(files)) {
        if (file.isEmpty() || seen.contains(file))
            continue;
        seen.insert(file);
        if (!fileService::isSafeRelativePath(dataPath, file)) {
            CORV_LOG(corv::log::Warning) << "ProjectsIOBackend: leaving out a stored file name outside the data folder: "
                                         << archiveService::printableName(file);
            continue;
        }
        const QFileInfo info(dataPath + file);
        if (!info.isFile())
            continue; // listed but gone: left out silently
        list.files << file;
        list.totalSize += info.size();
    }
    return list;
}

QString exportFolderName(const QString& productName, const QDateTime& start)
{
    QString stamp = start.toString(Qt::ISODate).left(19);
    stamp.replace(QLatin1Char('T'), QLatin1Char('-')).replace(QLatin1Char(':'), QLatin1Char('-'));
    return productName.toLower() + QStringLiteral("-export-") + stamp;
}

QString newFolderPath(const QString& path)
{
    QString candidate = path;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = path + QStringLiteral(" (%1)").arg(n);
    return candidate;
}

QString uniqueFileBase(QSet<QString>& usedLowerCase, const QString& projectName)
{
    const QString base = data::common::sanitizedName(projectName, QLatin1Char('_'));
    QString candidate = base;
    for (int n = 2; usedLowerCase.contains(candidate.toLower()); ++n)
        candidate = base + QStringLiteral(" (%1)").arg(n);
    usedLowerCase.insert(candidate.toLower());
    return candidate;
}

PackResult exportProject(const ProjectFileList& files, const QString& exportFolder, const QString& fileBase,
                         const std::function<bool(float)>& progress)
{
    PackResult result;
    result.projectId = files.projectId;
    const QString folder = QDir::cleanPath(exportFolder);
    const QString documentName = fileBase + projectFileSuffix();
    result.archivePath = folder + QLatin1Char('/') + fileBase + QLatin1Char('.') + archiveSuffix();
    if (!fileService::isSingleSafeComponent(documentName)) {
        CORV_LOG(corv::log::Warning) << "ProjectsIOBackend: refusing document name " << archiveService::printableName(documentName);
        return result;
    }
    const QString documentPath = folder + QLatin1Char('/') + documentName;
    const ResultWrapper written = fileService::writeJsonFile(documentPath, QJsonDocument(files.document));
    if (written.result != Result::SUCCESS) {
        result.status = written.result;
        return result;
    }
    QHash<QString, QStringList> byFolder;
    byFolder.insert(folder, {documentName});
    QStringList dataEntries;
    for (const QString& file : files.files)
        dataEntries << kDataPrefix + file;
    if (!dataEntries.isEmpty())
        byFolder.insert(QDir::cleanPath(ApplicationPaths::projectLocation()), dataEntries);
    CORV_LOG(corv::log::Notice) << "ProjectExporter " << result.archivePath.toStdString() << ", "
                                << documentName.toStdString() << ", " << folder.toStdString();
    archiveService::OperationProgressInfo info(progress);
    info.totalBytes = files.totalSize + QFileInfo(documentPath).size();
    // Packed beside its final name and renamed when whole: a failed or cancelled archive never
    // looks finished.
    const QString partial = result.archivePath + QStringLiteral(".part");
    result.status = archiveService::archiveFiles(partial, byFolder, info);
    if (result.status == Result::SUCCESS) {
        QFile::remove(result.archivePath);
        if (!QFile::rename(partial, result.archivePath))
            result.status = Result::FAILED;
    }
    if (result.status != Result::SUCCESS)
        QFile::remove(partial);
    return result;
}

void removeNonArchiveFiles(const QString& exportFolder)
{
    const QString suffix = QLatin1Char('.') + archiveSuffix();
    const QFileInfoList entries = QDir(exportFolder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries)
        if (!entry.fileName().endsWith(suffix))
            QFile::remove(entry.absoluteFilePath());
}

QString makeUniqueProjectName(const QSet<QString>& storedNames, const QString& wanted)
{
    QString name = wanted;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name = name.left(dot);
    name = name.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Project");
    return helpers::uniqueName(storedNames, name, true);
}

QJsonObject readArchiveDocument(const QString& archivePath, const QString& unpackFolder, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return QJsonObject();
    };
    const archiveService::ArchiveListing listing = archiveService::listFiles(archivePath);
    if (listing.result != Result::SUCCESS)
        return fail(QStringLiteral("not a readable archive"));
    QStringList documents;
    for (const QString& name : listing.files)
        if (!name.contains(QLatin1Char('/')) && name.endsWith(projectFileSuffix()))
            documents << name;
    if (documents.size() != 1)
        return fail(documents.isEmpty() ? QStringLiteral("no kwf file in archive")
                                        : QStringLiteral("several kwf files at the archive's root"));
    const QString name = documents.first();
    if (!fileService::isSingleSafeComponent(name))
        return fail(QStringLiteral("unsafe document name"));
    const QString target = QDir::cleanPath(unpackFolder) + QLatin1Char('/') + name;
    archiveService::OperationProgressInfo info([](float) { return true; });
    if (archiveService::extractEntry(archivePath, name, target, info) != Result::SUCCESS)
        return fail(QStringLiteral("error unzipping"));
    // Bounded before it is parsed: a small archive never fills the store with a huge document.
    if (const QString tooLarge = checkDocumentSize(QFileInfo(target).size(), QFileInfo(archivePath).size());
        !tooLarge.isEmpty()) {
        QFile::remove(target);
        return fail(tooLarge);
    }
    const QJsonDocument document = fileService::readJsonFile(target);
    if (!document.isObject())
        return fail(QStringLiteral("faulty kwf file in archive"));
    if (const QString refused = checkDocumentContent(document.object()); !refused.isEmpty())
        return fail(refused);
    return document.object();
}

QString archivedProjectName(const QString& archivePath)
{
    const QTemporaryDir unpack(QDir::tempPath() + QStringLiteral("/archive-name-XXXXXX"));
    if (!unpack.isValid())
        return {};
    const QJsonObject document = readArchiveDocument(archivePath, unpack.path());
    const auto project = document.isEmpty() ? nullptr : Project::fromJson(document);
    return project ? project->name() : QString();
}

ImportResult importArchive(interfaces::storage::DataStorageInterface& storage, const QString& archivePath,
                           const QString& unpackFolder, const QString& wantedName,
                           archiveService::OperationProgressInfo& progress)
{
    ImportResult result;
    const QJsonObject document = readArchiveDocument(archivePath, unpackFolder, &result.error);
    if (document.isEmpty())
        return result;
    const auto project = Project::fromJson(document);
    if (!project) {
        result.error = QStringLiteral("faulty kwf file in archive");
        return result;
    }
    if (project->version() > static_cast<int>(application::ProjectVersion::CURRENT)) {
        result.error = QStringLiteral("the project was written by a newer version");
        return result;
    }
    QSet<QString> storedNames;
    for (const auto& stored : storage.projects())
        if (stored)
            storedNames.insert(stored->name());
    result.projectName = makeUniqueProjectName(storedNames, wantedName.isEmpty() ? project->name() : wantedName);

    const QString oldProjectId = uuidToString(project->uuid());
    const QUuid newProjectId = QUuid::createUuid();
    const bool excludeData = document.value(QStringLiteral("excludeData")).toBool();

    // New records, new ids, new file names.
    QList<PlannedFile> plan;
    std::vector<std::shared_ptr<Layer>> layers;
    QHash<QUuid, QUuid> newLayerIds;
    for (const QJsonValue& value : document.value(QStringLiteral("layers")).toArray()) {
        if (!value.isObject())
            continue;
        const auto layer = Layer::fromJson(value.toObject());
        if (!layer)
            continue;
        const QString oldId = uuidToString(layer->uuid());
        const QStringList oldFiles = layerFiles(*layer);
        const QUuid newId = QUuid::createUuid();
        newLayerIds.insert(layer->uuid(), newId);
        layer->setUuid(newId);
        layer->setFileName(renamedFile(layer->fileName(), oldId, uuidToString(newId)));
        layer->setAnnotationFileName(renamedFile(layer->annotationFileName(), oldId, uuidToString(newId)));
        planRenamedFiles(plan, oldFiles, layerFiles(*layer));
        layers.push_back(layer);
    }
    auto copiedBoundary = [&](const QJsonObject& object) -> std::shared_ptr<Boundary> {
        const auto boundary = Boundary::fromJson(object);
        if (!boundary)
            return nullptr;
        const QString oldFile = boundary->fileName();
        const QString oldId = uuidToString(boundary->uuid());
        const QUuid newId = QUuid::createUuid();
        boundary->setUuid(newId);
        boundary->setFileName(renamedFile(oldFile, oldId, uuidToString(newId)));
        if (!oldFile.isEmpty())
            plan.append({oldFile, boundary->fileName()});
        return boundary;
    };
    std::shared_ptr<Boundary> boundary;
    if (document.value(QStringLiteral("boundaries")).isObject())
        boundary = copiedBoundary(document.value(QStringLiteral("boundaries")).toObject());
    std::vector<std::shared_ptr<Boundary>> borders;
    for (const QJsonValue& value : document.value(QStringLiteral("borders")).toArray())
        if (value.isObject())
            if (auto border = copiedBoundary(value.toObject()))
                borders.push_back(border);
    // A derived layer names its source by the source's new id; a source outside the project is none.
    for (const auto& layer : layers)
        if (!layer->sourceLayerUuid().isNull())
            layer->setSourceLayerUuid(newLayerIds.value(layer->sourceLayerUuid()));
    // Field-insights reports follow their layers to the new ids; one of a layer not imported stays out.
    std::vector<std::shared_ptr<VadudOravurov>> reports;
    for (const QJsonValue& value : document.value(QStringLiteral("vadudOravurov")).toArray()) {
        const auto report = value.isObject() ? VadudOravurov::fromJson(value.toObject()) : nullptr;
        if (!report || !newLayerIds.contains(report->layerId()))
            continue;
        report->setUuid(QUuid::createUuid());
        report->setLayerId(newLayerIds.value(report->layerId()));
        reports.push_back(report);
    }
    plan.append({ApplicationPaths::projectSnapshotFileName(oldProjectId),
                 ApplicationPaths::projectSnapshotFileName(uuidToString(newProjectId))});

    // Bounded by what the records will take in the store, before anything is stored.
    StoredSizeBudget budget;
    bool withinBudget = budget.add(project->toJson());
    for (const auto& layer : layers)
        withinBudget = withinBudget && budget.add(layer->toJson());
    if (boundary)
        withinBudget = withinBudget && budget.add(boundary->toJson());
    for (const auto& border : borders)
        withinBudget = withinBudget && budget.add(border->toJson());
    for (const auto& report : reports)
        withinBudget = withinBudget && budget.add(report->toJson());
    if (!withinBudget) {
        result.error = budget.refusal();
        return result;
    }

    // Data files: exact entries, destinations inside the data folder, nothing overwritten.
    const QString dataPath = ApplicationPaths::projectsDataPath();
    QStringList written;
    auto cleanUp = [&] {
        QStringList undeleted;
        deleteDataFiles(written, undeleted);
    };
    // Unpacks one entry to a new file of the data folder; on failure everything written goes.
    auto extract = [&](const QString& entry, const QString& relativeDestination) {
        const QString destination = dataPath + relativeDestination;
        fileService::makePath(QFileInfo(destination).absolutePath());
        written << relativeDestination;
        const Result extracted = archiveService::extractEntry(archivePath, entry, destination, progress);
        if (extracted == Result::SUCCESS)
            return true;
        cleanUp();
        result.status = extracted;
        result.error = extracted == Result::CANCELLED ? QStringLiteral("import canceled during unzip")
                                                      : QStringLiteral("error unzipping");
        return false;
    };
    if (!excludeData) {
        const archiveService::ArchiveListing listing = archiveService::listFiles(archivePath);
        for (const PlannedFile& file : std::as_const(plan)) {
            if (!fileService::isSafeRelativePath(dataPath, file.entryPath) ||
                !fileService::isSafeRelativePath(dataPath, file.newPath)) {
                CORV_LOG(corv::log::Warning) << "ProjectsIOBackend: refusing data file "
                                             << archiveService::printableName(file.entryPath) << " of "
                                             << archiveService::printableName(archivePath);
                cleanUp();
                result.error = QStringLiteral("a data file outside the projects data folder");
                return result;
            }
            const QString entry = kDataPrefix + file.entryPath;
            if (!listing.files.contains(entry))
                continue; // not exported (it was gone on the exporting machine)
            const QString destination = dataPath + file.newPath;
            if (QFileInfo::exists(destination)) {
                cleanUp();
                result.error = QStringLiteral("a data file exists already: ") + file.newPath;
                return result;
            }
            if (!extract(entry, file.newPath))
                return result;
        }
        // Attachments, named by the annotation files just unpacked, keep their names (each is
        // unique to its file); one already here is the same file and is left as it is.
        for (const auto& layer : layers) {
            if (!written.contains(layer->annotationFileName()))
                continue;
            for (const QString& attachment : annotationAttachments(layer->annotationFileName())) {
                const QString entry = kDataPrefix + attachment;
                const QString destination = dataPath + attachment;
                if (!listing.files.contains(entry) || QFileInfo::exists(destination))
                    continue;
                if (!extract(entry, attachment))
                    return result;
            }
        }
    }

    // The records, the project last.
    bool saved = true;
    for (const auto& layer : layers)
        saved = storage.saveLayer(*layer) && saved;
    if (boundary)
        saved = storage.saveBoundary(*boundary) && saved;
    for (const auto& border : borders)
        saved = storage.saveBoundary(*border) && saved;
    for (const auto& report : reports)
        saved = storage.saveVadudOravurov(*report) && saved;
    project->setUuid(newProjectId);
    project->setName(result.projectName);
    project->clearLayers();
    for (const auto& layer : layers)
        project->addLayer(layer->uuid());
    project->setBoundary(boundary ? boundary->uuid() : QUuid());
    project->clearBorders();
    for (const auto& border : borders)
        project->addBorder(border->uuid());
    // Assignments travel as names: a farm or client this store does not hold yet is made here, so
    // that the project keeps it on another machine or after its group was deleted.
    QList<std::pair<application::ProjectGroupType, QString>> madeGroups;
    for (application::ProjectGroupType kind : groupEntities::kKinds) {
        const QString groupName = document.value(assignmentKey(kind)).toString();
        QUuid id;
        if (!groupName.isEmpty()) {
            id = groupEntities::find(storage, kind, groupName);
            if (id.isNull() && !(id = groupEntities::getOrCreateGroupEntity(storage, kind, groupName)).isNull())
                madeGroups.append({kind, groupName});
            saved = saved && !id.isNull();
        }
        groupEntities::assign(*project, kind, id);
    }
    saved = saved && storage.saveProject(*project);
    if (!saved) {
        for (const auto& [kind, groupName] : madeGroups)
            groupEntities::removeGroupEntity(storage, kind, groupName);
        for (const auto& layer : layers)
            storage.removeLayer(layer->uuid());
        if (boundary)
            storage.removeBoundary(boundary->uuid());
        for (const auto& border : borders)
            storage.removeBoundary(border->uuid());
        for (const auto& report : reports)
            storage.removeVadudOravurov(report->uuid());
        cleanUp();
        result.error = QStringLiteral("the project could not be stored");
        return result;
    }
    result.projectId = newProjectId;
    result.status = Result::SUCCESS;
    return result;
}

void installUnavailableDataCheck()
{
    ProjectItem::setUnavailableDataCheck([](const QString& projectId) {
        const auto storage = StorageProvider::storage();
        return storage && listProjectFiles(*storage, QUuid(projectId), true).hasMissingFiles;
    });
}

void removeUnavailableDataCheck() { ProjectItem::setUnavailableDataCheck({}); }

QStringList removeProject(interfaces::storage::DataStorageInterface& storage, const QUuid& projectId)
{
    QStringList undeleted;
    const auto project = storage.project(projectId);
    if (!project)
        return undeleted;
    for (const QUuid& id : project->layers()) {
        if (const auto layer = storage.layer(id)) {
            deleteDataFiles(layerFiles(*layer), undeleted);
            storage.removeLayer(id);
        }
    }
    QList<QUuid> boundaries = project->borders();
    boundaries << project->boundary();
    for (const QUuid& id : boundaries) {
        if (const auto boundary = id.isNull() ? nullptr : storage.boundary(id)) {
            deleteDataFiles({boundary->fileName()}, undeleted);
            storage.removeBoundary(id);
        }
    }
    deleteDataFiles({ApplicationPaths::projectSnapshotFileName(uuidToString(projectId))}, undeleted);
    storage.removeProject(projectId);
    return undeleted;
}

} // namespace projectsIO
