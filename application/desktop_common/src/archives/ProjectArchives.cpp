#include "desktop_common/archives/ProjectArchives.h"
#include "desktop_common/archives/ProjectsIOBackend.h"

#include "ArchiveDocumentLimits.h"


#include "core/ApplicationPaths.h"
#include "core/DisplayTexts.h"
#include "core/FileService.h"
#include "core/StorageProvider.h"
#include "core/VectorFiles.h"
#include "json_storage/DataStorageInterface.h"
#include "kwproject/services/project/ProjectImportService.h"
#include "kwproject/services/project/ProjectService.h"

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
#include <QHash>

#include <utility>

namespace projectsIO {

using application::Result;
using data::storage::Boundary;
using data::storage::Layer;
using data::storage::Project;
using data::storage::uuidToString;

namespace {

QString projectFileSuffix() { return Product::instance()->projectFileSuffix(); }
QString archiveSuffix() { return Product::instance()->projectsIOFileSuffix(); }

// Why a JSON file does not read, in the user's words ("it is nested too deep (at byte 5121)",
// "it is damaged: unterminated object (at byte 17)"); empty when it reads.
QString whyJsonUnreadable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("it cannot be opened: ") + file.errorString();
    QJsonParseError error;
    QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error == QJsonParseError::NoError)
        return {};
    return (error.error == QJsonParseError::DeepNesting ? QStringLiteral("it is nested too deep")
                                                        : QStringLiteral("it is damaged: ") + error.errorString()) +
           QStringLiteral(" (at byte %1)").arg(error.offset);
}

// The data files a layer record names, its own file first: its side files, its items file and
// the zone grid of an operation layer.
QStringList layerFiles(const Layer& layer)
{
    QStringList files;
    if (!layer.fileName().isEmpty())
        files << layer.fileName() << fileService::layerSideFiles(layer.fileName());
    if (!layer.annotationFileName().isEmpty())
        files << layer.annotationFileName();
    if (const QString grid = layer.targetedOperationsSettings().zonesGridFileName(); !grid.isEmpty())
        files << grid;
    return files;
}

} // namespace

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

void removeNonArchiveFiles(const QString& exportFolder)
{
    const QString suffix = QLatin1Char('.') + archiveSuffix();
    const QFileInfoList entries = QDir(exportFolder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries)
        if (!entry.fileName().endsWith(suffix))
            QFile::remove(entry.absoluteFilePath());
}

namespace {

// What the store and the data folder hold before an import, so that a failed one can take back
// exactly what it added.
struct StoreContents {
    QSet<QUuid> layers, boundaries, reports, groups;
    QSet<QString> dataFiles;

    static QSet<QUuid> groupIds(interfaces::storage::DataStorageInterface& storage)
    {
        QSet<QUuid> ids;
        auto add = [&ids](const auto& records) {
            for (const auto& record : records)
                if (record)
                    ids.insert(record->uuid());
        };
        add(storage.farms());
        add(storage.clients());
        add(storage.companies());
        add(storage.cropTypes());
        add(storage.cropVarieties());
        return ids;
    }

    static StoreContents read(interfaces::storage::DataStorageInterface& storage)
    {
        StoreContents contents;
        for (const auto& layer : storage.layers())
            if (layer)
                contents.layers.insert(layer->uuid());
        for (const auto& boundary : storage.boundaries())
            if (boundary)
                contents.boundaries.insert(boundary->uuid());
        for (const auto& report : storage.allVadudOravurov())
            if (report)
                contents.reports.insert(report->uuid());
        contents.groups = groupIds(storage);
        const QString dataPath = ApplicationPaths::projectsDataPath();
        fileService::forEachFile(dataPath, {}, [&](const QFileInfo& info) {
            contents.dataFiles.insert(info.absoluteFilePath());
        }, true);
        return contents;
    }
};

// Removes what the import added since `before`: the project, records, groups and data files.
void takeBack(interfaces::storage::DataStorageInterface& storage, const StoreContents& before, const QUuid& projectId)
{
    if (storage.project(projectId))
        storage.removeProject(projectId);
    const StoreContents now = StoreContents::read(storage);
    for (const QUuid& id : now.layers - before.layers)
        storage.removeLayer(id);
    for (const QUuid& id : now.boundaries - before.boundaries)
        storage.removeBoundary(id);
    for (const QUuid& id : now.reports - before.reports)
        storage.removeVadudOravurov(id);
    for (const QUuid& id : now.groups - before.groups) {
        storage.removeFarm(id);
        storage.removeClient(id);
        storage.removeCompany(id);
        storage.removeCropType(id);
        storage.removeCropVariety(id);
    }
    for (const QString& path : now.dataFiles - before.dataFiles)
        QFile::remove(path);
    const QString snapshot = QFileInfo(ApplicationPaths::projectsDataPath() +
                                       ApplicationPaths::projectSnapshotFileName(uuidToString(projectId)))
                                 .absoluteFilePath();
    if (!before.dataFiles.contains(snapshot))
        QFile::remove(snapshot);
}

// The data file names a document's records give, for the check that they stay in the data folder.
QStringList namedDataFiles(const QJsonObject& document)
{
    QStringList names;
    for (const QJsonValue& value : document.value(QStringLiteral("layers")).toArray())
        if (const auto layer = value.isObject() ? Layer::fromJson(value.toObject()) : nullptr)
            names << layerFiles(*layer);
    QJsonArray boundaries = document.value(QStringLiteral("borders")).toArray();
    if (document.value(QStringLiteral("boundaries")).isObject())
        boundaries.append(document.value(QStringLiteral("boundaries")));
    for (const QJsonValue& value : std::as_const(boundaries))
        if (const auto boundary = value.isObject() ? Boundary::fromJson(value.toObject()) : nullptr)
            names << boundary->fileName();
    names.removeAll(QString());
    return names;
}

} // namespace

QString archiveDocumentEntry(const QSet<QString>& entries, QString* why)
{
    QStringList documents;
    for (const QString& name : entries)
        if (!name.contains(QLatin1Char('/')) && name.endsWith(projectFileSuffix(), Qt::CaseInsensitive))
            documents << name;
    // Two documents would leave the archive's project undecided: refused rather than guessed.
    if (documents.size() != 1) {
        if (why)
            *why = documents.isEmpty() ? QStringLiteral("no kwf file in archive")
                                       : QStringLiteral("several kwf files at the archive's root");
        return {};
    }
    if (!fileService::isSingleSafeComponent(documents.first())) {
        if (why)
            *why = QStringLiteral("unsafe document name");
        return {};
    }
    return documents.first();
}

ImportResult importArchive(interfaces::storage::DataStorageInterface& storage, const QString& archivePath,
                           const QString& unpackFolder, const QString& wantedName,
                           archiveService::OperationProgressInfo& progress)
{
    ImportResult result;
    const QString archive = archiveService::printableName(archivePath).c_str();
    // The entries left out as unsafe, named with why: the user learns of them, whatever the end.
    auto noteLeftOut = [&] {
        result.leftOut.clear();
        for (auto it = progress.leftOut.cbegin(); it != progress.leftOut.cend(); ++it)
            result.leftOut << QStringLiteral("%1 (%2)").arg(QString::fromStdString(archiveService::printableName(it.key())),
                                                            it.value());
    };
    auto fail = [&](const QString& why, const char* logText) {
        noteLeftOut();
        result.error = why;
        // The others than the one the reason names already.
        QStringList others;
        for (auto it = progress.leftOut.cbegin(); it != progress.leftOut.cend(); ++it)
            if (!why.contains(QString::fromStdString(archiveService::printableName(it.key())) + QLatin1Char(' ')))
                others << QStringLiteral("%1 (%2)").arg(QString::fromStdString(archiveService::printableName(it.key())),
                                                        it.value());
        if (!others.isEmpty())
            result.error += QStringLiteral("; entries left out: ") + others.join(QStringLiteral(", "));
        CORV_LOG(corv::log::Info) << "ProjectsIOBackend: " << logText << archive.toStdString();
        return result;
    };
    progress.leftOut.clear();

    // Everything but the rasters is unpacked; the rasters come straight from their entries to
    // their places in the data folder. The extraction refuses unsafe entries and an archive that
    // would expand beyond its size or the disk's free space.
    const QString folder = QDir::cleanPath(unpackFolder);
    const Result unpacked = archiveService::extractFiles(folder, archivePath, progress, QStringLiteral(".tif"), {}, false);
    if (unpacked == Result::CANCELLED) {
        result.status = Result::CANCELLED;
        result.error = QStringLiteral("import canceled during unzip");
        return result;
    }
    if (unpacked != Result::SUCCESS)
        return fail(progress.refusal.isEmpty() ? QStringLiteral("error unzipping") : progress.refusal,
                    "error unzipping ");
    // The thumbnail goes beside the document, where the import takes the project's picture from.
    const QString unpackedData = ApplicationPaths::projectDataPath(folder);
    const QStringList snapshots = QDir(unpackedData).entryList({QLatin1Char('*') + ApplicationPaths::snapshotFileName()},
                                                               QDir::Files | QDir::NoSymLinks, QDir::Name);
    const QString snapshot = folder + QLatin1Char('/') + ApplicationPaths::snapshotFileName();
    if (snapshots.isEmpty() || fileService::copy(unpackedData + snapshots.first(), snapshot) != Result::SUCCESS)
        CORV_LOG(corv::log::Info) << "ProjectsIOBackend: no snapshot found for " << archive.toStdString();

    // The project document: the archive's one ".kwf" at its root, as the listing takes it.
    const QSet<QString> entries = archiveService::listFiles(archivePath).files;
    QString noDocument;
    const QString documentEntry = archiveDocumentEntry(entries, &noDocument);
    if (documentEntry.isEmpty())
        return fail(noDocument, "no kwf file in archive ");
    const QString documentPath = folder + QLatin1Char('/') + documentEntry;
    if (!QFileInfo(documentPath).isFile())
        return fail(QStringLiteral("no kwf file in archive"), "no kwf file in archive ");
    // Bounded before it is parsed: a small archive never fills the store with a huge document.
    if (const QString tooLarge = checkDocumentSize(QFileInfo(documentPath).size(), QFileInfo(archivePath).size());
        !tooLarge.isEmpty())
        return fail(tooLarge, "error importing ");
    const QJsonDocument read = fileService::readJsonFile(documentPath);
    const QString unreadable = read.isNull() ? whyJsonUnreadable(documentPath) : QString();
    if (!read.isObject())
        return fail(QStringLiteral("faulty kwf file in archive: the project document ") + documentEntry +
                        (unreadable.isEmpty() ? QStringLiteral(" holds no project") : QStringLiteral(" cannot be read: ") + unreadable),
                    "faulty kwf file in archive ");
    const QJsonObject document = read.object();
    if (const QString refused = checkDocumentContent(document); !refused.isEmpty())
        return fail(refused, "error importing ");
    const auto project = Project::fromJson(document);
    if (!project)
        return fail(QStringLiteral("faulty kwf file in archive: the project document ") + documentEntry +
                        QStringLiteral(" holds no project"),
                    "faulty kwf file in archive ");
    if (project->version() > static_cast<int>(application::ProjectVersion::CURRENT))
        return fail(QStringLiteral("the project was written by a newer version"), "error importing ");
    // Bounded by what the records will take in the store, before anything is stored.
    StoredSizeBudget budget;
    bool withinBudget = budget.add(project->toJson());
    for (const char* key : {"layers", "borders", "vadudOravurov"})
        for (const QJsonValue& value : document.value(QLatin1String(key)).toArray())
            withinBudget = withinBudget && (!value.isObject() || budget.add(value.toObject()));
    if (document.value(QStringLiteral("boundaries")).isObject())
        withinBudget = withinBudget && budget.add(document.value(QStringLiteral("boundaries")).toObject());
    if (!withinBudget)
        return fail(budget.refusal(), "error importing ");
    // Every file a record names stays inside the data folder, or nothing is imported.
    const QString dataPath = ApplicationPaths::projectsDataPath();
    for (const QString& name : namedDataFiles(document)) {
        if (!fileService::isSafeRelativePath(dataPath, name))
            return fail(QStringLiteral("a data file outside the projects data folder"), "error importing ");
    }

    result.projectName = ProjectsIOBackend::makeUniqueProjectName(wantedName.isEmpty() ? project->name() : wantedName);
    const QUuid newProjectId = QUuid::createUuid();

    // Each data file is unpacked from its exact entry "Data/<path>", straight to the destination
    // the service chose: taking every entry that merely ends with that path let an entry such as
    // "Other/Data/<path>" stand in for the project's own file. An entry the archive lacks (the file
    // was gone on the exporting machine) is no error, an existing destination is. `entries` is the
    // archive's listing read for the document above.
    bool copyCancelled = false;
    QString refusal; // why the archive was refused while its data files were taken out
    ProjectImportService* running = nullptr;
    const ProjectImportService::CopyFunction copyFromArchive =
        [&](const QString& source, const QString& destination, fileService::ExistingFileHandling,
            const fileService::ProgressCallback& copyProgress) -> ResultWrapper {
        if (copyProgress)
            progress.progress = copyProgress;
        QString entry = source;
        entry.replace(folder, QString());
        entry.remove(0, 1);
        if (entry.isEmpty())
            return ResultWrapper::failure(QStringLiteral("no archive entry for ") + source);
        // Never over a file already there: the data folder is shared, and a file there belongs to
        // another stored project, whose data the import would overwrite.
        if (QFileInfo::exists(destination))
            return ResultWrapper::failure(QStringLiteral("a data file exists already"));
        if (!entries.contains(entry))
            return ResultWrapper::withResult(Result::SUCCESS);
        const Result extracted = archiveService::extractEntry(archivePath, entry, destination, progress);
        if (refusal.isEmpty())
            refusal = progress.refusal;
        // The project's file was in the archive, but only as an entry left out as unsafe: the
        // project would lack it.
        if (extracted != Result::CANCELLED && !QFileInfo::exists(destination)) {
            for (auto it = progress.leftOut.cbegin(); it != progress.leftOut.cend(); ++it) {
                if (it.key() == entry) {
                    if (refusal.isEmpty())
                        refusal = QStringLiteral("the project's file %1 is %2 in the archive: it was left out")
                                      .arg(QString::fromStdString(archiveService::printableName(it.key())), it.value());
                    return ResultWrapper::failure(refusal);
                }
            }
        }
        if (extracted == Result::CANCELLED && running) {
            copyCancelled = true;
            running->canceled = true;
        }
        return ResultWrapper::withResult(extracted);
    };
    const StoreContents before = StoreContents::read(storage);
    ProjectImportService service(ApplicationPaths::projectLocation(), result.projectName, uuidToString(newProjectId),
                                 ProjectImportService::ImportMode::Import, copyFromArchive);
    running = &service;
    const auto status = service.importLocalProject(documentPath, false);
    if (status == ProjectImportService::ProjectImportStatus::Success && ProjectImportService::convertLegacyAnnotationFiles() &&
        storage.project(newProjectId)) {
        // Each layer read as the project's load will read it: a damaged file fails the import now,
        // instead of a damaged archive being reported as imported and failing when the project
        // is opened.
        QStringList unreadable;
        for (const QUuid& layerId : storage.project(newProjectId)->layers())
            if (const auto layer = storage.layer(layerId))
                if (const QString why = ProjectService::layerTrouble(*layer); !why.isEmpty())
                    unreadable << why;
        if (unreadable.isEmpty()) {
            noteLeftOut();
            result.projectId = newProjectId;
            result.status = Result::SUCCESS;
            return result;
        }
        if (refusal.isEmpty())
            refusal = QStringLiteral("the project's layers cannot be read: ") + unreadable.join(QStringLiteral("; "));
    }
    // A failed import takes back what it stored and copied: no half-imported project (records
    // without their files, files without a record) stays in the store for the dashboard to show
    // and open as if whole.
    takeBack(storage, before, newProjectId);
    if (copyCancelled || status == ProjectImportService::ProjectImportStatus::Canceled) {
        result.status = Result::CANCELLED;
        result.error = QStringLiteral("import canceled during unzip");
        return result;
    }
    // An archive refused while its files were taken out says why; the store was not the trouble.
    if (!refusal.isEmpty())
        return fail(refusal, "error importing ");
    return fail(QStringLiteral("the project could not be stored"), "error importing ");
}

} // namespace projectsIO
