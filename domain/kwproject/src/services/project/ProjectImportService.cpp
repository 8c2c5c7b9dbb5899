// The migration of a legacy project folder into the current storage: the project, its records
// and its files.
#include "kwproject/services/project/ProjectImportService.h"

#include "common/Product.h"
#include "common/storage/Boundary.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "common/storage/VadudOravurov.h"
#include "core/ApplicationPaths.h"
#include "core/DisplayTexts.h"
#include "core/FileService.h"
#include "core/LowDiskSpaceChecker.h"
#include "core/ProgressUpdater.h"
#include "core/StorageProvider.h"
#include "core/VectorFiles.h"
#include "kwproject/helpers/ProjectGroups.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>


namespace {

constexpr const char* kLog = "Project Migration: ";

using application::ProjectGroupType;
using namespace helpers::projectGroups;

// The group kinds of a project with their keys in the project file.
const std::pair<ProjectGroupType, const char*> kGroupKeys[] = {
    {ProjectGroupType::FARM, "farm"},
    {ProjectGroupType::CLIENT, "client"},
    {ProjectGroupType::COMPANY, "company"},
    {ProjectGroupType::CROP_TYPE, "cropType"},
    {ProjectGroupType::CROP_VARIETY, "cropVariety"},
};

// The kind is compared as an int because groupUuid receives it as one; a kind that is not in the
// table has no key.
const char* groupKey(int kind)
{
    for (const auto& [type, key] : kGroupKeys)
        if (static_cast<int>(type) == kind)
            return key;
    return "";
}

// Free functions have no tr() of their own, so the context is given by hand. It must match the one
// the texts are listed under in the translation files, or they stay untranslated.
QString tr(const char* text) { return QCoreApplication::translate("ProjectImportService", text); }

// A path named by a legacy file, inside the legacy folder; nothing for an empty name, a name that
// leaves the folder or a link (whose target may lie anywhere). Such a name would be copied from
// outside the project and, when migrating, deleted there; the warning says why that file is missing
// from the migrated project instead of dropping it without a word.
std::optional<QString> insideLegacy(const QString& folder, const QString& relative)
{
    // No name means no file, which is normal for a record, so it is passed over without a warning.
    if (relative.isEmpty())
        return std::nullopt;
    if (!fileService::isSafeRelativePath(folder, relative)) {
        CORV_LOG(corv::log::Warning) << kLog << "ignoring a name outside the legacy folder: " << relative.toStdString();
        return std::nullopt;
    }
    const QString path = QDir(folder).filePath(relative);
    if (QFileInfo(path).isSymLink()) {
        CORV_LOG(corv::log::Warning) << kLog << "ignoring a link in the legacy folder: " << relative.toStdString();
        return std::nullopt;
    }
    return path;
}

// The entries of a folder: files and folders, no links, no "." and "..".
QFileInfoList entries(const QString& folder, bool hidden)
{
    QDir::Filters filters = QDir::Files | QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot;
    if (hidden)
        filters |= QDir::Hidden;
    return QDir(folder).entryInfoList(filters);
}

} // namespace

// Only stores its arguments and works out the target folders from the projects location. The
// folders need not exist yet: migrateProjectData, moveProjectLog and migrateExportFolder create
// them when they are needed.
ProjectImportService::ProjectImportService(const QString& projectsLocation, const QString& name,
                                           const QString& projectUuid, ImportMode importMode,
                                           CopyFunction copyFunction, fileService::ProgressCallback copyProgress)
    : name(name), projectUuid(projectUuid), projectsLocation(projectsLocation),
      projectsDataFolder(ApplicationPaths::projectDataPath(projectsLocation)),
      projectsExportFolder(ApplicationPaths::projectExportPath(projectsLocation)),
      projectsLogFolder(ApplicationPaths::projectLogPath(projectsLocation)), importMode(importMode),
      copyFunction(std::move(copyFunction)), copyProgress(std::move(copyProgress))
{
}

// Asks for failure when the destination exists, so callers must choose a name that is still free.
// An empty copy function also gives false, and is handled like a copy that failed.
bool ProjectImportService::copy(const QString& source, const QString& destination) const
{
    return copyFunction && copyFunction(source, destination, fileService::ExistingFileHandling::FAIL, copyProgress) ==
                               application::Result::SUCCESS;
}

namespace {

// Brings paths to one form so that they can be compared as text: "/a/b/../c/" becomes "/a/c".
// Links are not resolved.
QString cleanAbsolute(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// True when `inner` is `outer` or lies inside it.
bool isSameOrInside(const QString& inner, const QString& outer)
{
    if (outer.isEmpty())
        return false;
    const QString a = cleanAbsolute(inner);
    const QString b = cleanAbsolute(outer);
    // The slash is added so that whole folder names are compared: "/data/ab" begins with "/data/a"
    // but does not lie inside it. A root path already ends in a slash and must not get a second
    // one.
    return a == b || a.startsWith(b.endsWith('/') ? b : b + '/');
}

} // namespace

// Decides whether what remains of the folder may be moved or removed as a whole, so each doubt is
// answered with false. The project file must still exist when this is called, since a missing file
// gives false as well.
bool ProjectImportService::isProjectsOwnFolder(const QString& projectFilePath, const QString& projectFileSuffix)
{
    const QFileInfo file(projectFilePath);
    if (!file.isFile() || projectFileSuffix.isEmpty() || !projectFilePath.endsWith(projectFileSuffix))
        return false;
    const QString folder = cleanAbsolute(file.absolutePath());
    const QDir dir(folder);
    if (dir.isRoot())
        return false;
    const QStringList protectedFolders = {QDir::homePath(), QDir::rootPath(), ApplicationPaths::projectLocation(),
                                          ApplicationPaths::projectsDataPath(), ApplicationPaths::applicationDataRoot(),
                                          QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                          QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                          QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)};
    // The test asks whether a guarded folder lies in the project folder, not the reverse. A
    // project in "/home/u/Documents/farm" passes, because Documents is not inside it; a project
    // file lying in "/home/u" fails, because moving that folder would take Documents along.
    for (const QString& guarded : protectedFolders)
        if (!guarded.isEmpty() && isSameOrInside(guarded, folder))
            return false;  // the folder is, or holds, a folder that is not the project's own
    // Another project file beside this one: the folder is shared, not the project's own.
    const QStringList projectFiles = dir.entryList({QLatin1Char('*') + projectFileSuffix}, QDir::Files | QDir::Hidden);
    return projectFiles.size() == 1;
}

// Outside the migrate mode the list stays empty, so callers can report each migrated file without
// checking the mode. Nothing is deleted here: deleteMigratedItems does that after the import has
// succeeded, and a failed or canceled import leaves the listed files in place.
void ProjectImportService::addItemToDelete(const QString& path)
{
    if (importMode == ImportMode::Migrate)
        itemsToDelete << path;
}

// Steps are shares of 1.0 that add up over the import. Without a progress display both the step
// and the updater are missing, and the call does nothing.
void ProjectImportService::addProgress(double step)
{
    if (!progress || step <= 0.0)
        return;
    progressDone += step;
    // Rounding can carry a sum of shares, such as seven times 1/7, slightly past 1.0, hence the
    // cap.
    progress->update(float(std::min(1.0, progressDone)));
}

// Takes the size of the legacy files plus a fixed reserve, as the copies exist beside the
// originals until the clean-up at the end. A probe, when one is set, takes the place of the real
// disk query.
bool ProjectImportService::checkSpaceForMigration(const QString& legacyFolder) const
{
    qint64 size = 0;
    fileService::forEachFile(legacyFolder, {}, [&size](const QFileInfo& info) { size += info.size(); }, true);
    const qint64 required = size + kSpaceReserve;
    const QString projects = ApplicationPaths::projectLocation();
    const qint64 available = spaceProbe ? spaceProbe(projects) : LowDiskSpaceChecker::check(projects, required).bytesAvailable;
    // Strictly less: if exactly the required number of bytes is free, the import is refused.
    const bool enough = required < available;
    const std::string availableText = helpers::formatDataSize(available, 1).toStdString();
    const std::string requiredText = helpers::formatDataSize(required, 1).toStdString();
    if (enough)
        CORV_LOG(corv::log::Debug) << kLog << "there is enough disk space to perform project migration available: "
                                   << availableText << " while required: " << requiredText;
    else
        CORV_LOG(corv::log::Error) << kLog << "not enough disk space to perform project migration available: "
                                   << availableText << " while required: " << requiredText;
    return enough;
}

// Runs the import in a fixed order: space check, records and their files, log, snapshot, and last
// the clean-up of the legacy folder. Failures up to the records end the import; later ones are
// only logged, because the project is already stored by then. Cancelling is noted in a flag that
// the steps check between their items.
ProjectImportService::ProjectImportStatus ProjectImportService::importLocalProject(const QString& projectFilePath,
                                                                                   bool showProgress)
{
    canceled = false;
    const QString legacyFolder = QFileInfo(projectFilePath).absolutePath();
    // Comes before the progress display and before anything is written, so this return has nothing
    // to finish or undo.
    if (!checkSpaceForMigration(legacyFolder))
        return ProjectImportStatus::NotEnoughSpace;

    progressDone = 0.0;
    if (showProgress) {
        progress = helpers::progress::ProgressUpdater::create({0, 1.0f});
        // The handler only sets the flag; the running step ends at its next check, and the status
        // is worked out from the flag afterwards.
        progress->connectCancel(nullptr, [this] { canceled = true; });
        const bool map = Product::instance() && Product::instance()->isDornal();
        progress->start(map ? tr("Importing map…") : tr("Importing project…"), 3);
    }
    // Each return after the start of the progress display has to go through this. It also drops
    // the updater, so later addProgress calls do nothing.
    const auto stopProgress = [this](application::Result result) {
        if (progress)
            progress->finish(result);
        progress.reset();
    };

    // The trailing slash is needed: the steps below append names such as "Log" or "snapshot.png"
    // directly to this path.
    const QString legacyPath = legacyFolder + QLatin1Char('/');
    const QString legacyData = legacyPath + QStringLiteral("Data/");
    const QJsonDocument document = fileService::readJsonFile(projectFilePath);
    if (!document.isObject()) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to migrate project to new storage format reason invalid project file.";
        stopProgress(application::Result::FAILED);
        return ProjectImportStatus::Failed;
    }
    // Not const, because migrateProjectData rewrites the group entries in it. The project uuid in
    // it stays the old one, which copyStoredSnapshot relies on further down.
    QJsonObject root = document.object();
    // A weight of 0 turns all steps into 0 when no progress is shown. The number returned only
    // matters as zero or not; whether the import was canceled or failed is read from the flag,
    // since a cancel inside a file step also comes back as an ordinary error.
    if (const int result = migrateProjectData(root, legacyData, showProgress ? 1.0 : 0.0); result != 0) {
        stopProgress(canceled ? application::Result::CANCELLED : application::Result::FAILED);
        return canceled ? ProjectImportStatus::Canceled : ProjectImportStatus::Failed;
    }

    if (canceled || !moveProjectLog(legacyPath))
        CORV_LOG(corv::log::Debug) << kLog << "Project logs will be moved to a backup folder.";
    if (!canceled) {
        // With "excludeData" the layer files are not copied from the legacy folder, and the
        // snapshot too is taken from the projects data folder, under the old project uuid.
        if (root.value(QStringLiteral("excludeData")).toBool()) {
            if (!copyStoredSnapshot(root))
                CORV_LOG(corv::log::Debug) << kLog << "Restoring of snapshot failed.";
        } else if (!migrateSnapshot(legacyPath)) {
            CORV_LOG(corv::log::Debug) << kLog << "Project snapshot will be moved to a backup folder.";
        }
    }
    stopProgress(canceled ? application::Result::CANCELLED : application::Result::SUCCESS);
    // The last point at which a cancel counts. Past it the originals are deleted and moved, and
    // the flag is not looked at again, so that the clean-up is not left half done.
    if (canceled)
        return ProjectImportStatus::Canceled;

    // The rest of the legacy folder goes only when it is the project's own: a project file lying in
    // the home folder, say, leaves that folder where it is. Decided before the file is deleted.
    const bool ownFolder = isProjectsOwnFolder(projectFilePath, QLatin1Char('.') + QFileInfo(projectFilePath).suffix());
    addItemToDelete(QFileInfo(projectFilePath).absoluteFilePath());
    if (importMode == ImportMode::Migrate && !deleteMigratedItems(legacyData))
        CORV_LOG(corv::log::Debug) << kLog
                                   << "Project old data file will be moved to a backup folder. They were already migrated.";
    // Has to run before backupRemainingFiles, which would otherwise move the exports to the backup
    // together with the rest of the folder.
    if (!migrateExportFolder(legacyPath))
        CORV_LOG(corv::log::Debug) << kLog
                                   << "Project export folder will be move to a backup folder. They were already migrated.";
    if (importMode == ImportMode::Migrate && !ownFolder)
        CORV_LOG(corv::log::Warning) << kLog << "the folder of " << projectFilePath.toStdString()
                                     << " is not the project's own: what remains of it stays where it is";
    else if (importMode == ImportMode::Migrate && !backupRemainingFiles(legacyPath))
        CORV_LOG(corv::log::Warning) << kLog << "Project: '" << name.toStdString()
                                     << "' was migrated but some old data still remain in path: " << legacyPath.toStdString();
    return ProjectImportStatus::Success;
}

// --- Records ---

int ProjectImportService::migrateProjectData(QJsonObject& root, const QString& legacyDataFolder, double weight)
{
    using namespace data::storage;
    if (!QDir().mkpath(projectsDataFolder)) {
        CORV_LOG(corv::log::Error) << kLog
                                   << "Failed to migrate project to new storage format reason could not create all projects Data Folder.";
        return 3;
    }
    // A file without a version reads as 0 and is accepted.
    if (root.value(QStringLiteral("version")).toInt() > kHighestVersion) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to migrate project with higher vesion than current.";
        return 3;
    }
    const bool excludeData = root.value(QStringLiteral("excludeData")).toBool();
    const bool hasBoundaries = root.contains(QStringLiteral("boundaries"));
    const bool hasBorders = root.contains(QStringLiteral("borders"));
    // Three shares are fixed: copying the layers, saving them, and saving the project. Boundaries
    // and borders add two each, one for copying and one for saving. With both present there are 7
    // shares, so a weight of 1.0 gives steps of about 0.143.
    const double step = weight / (3 + (hasBoundaries ? 2 : 0) + (hasBorders ? 2 : 0));

    // Both maps are shared by the three calls below, so a layer can refer to a boundary's uuid,
    // and a file named by several records is taken over from the first of them.
    UuidMap layerUuidMap;
    NameMap fileNameMap;
    QJsonArray boundaries;
    if (hasBoundaries) {
        bool ok = false;
        // Despite its plural key, "boundaries" holds a single object. It is wrapped in an array to
        // go through the same code as the others, and taken out again with first() below.
        std::tie(boundaries, ok) = migrateLayerArray(layerUuidMap, fileNameMap, legacyDataFolder,
                                                     QJsonArray{root.value(QStringLiteral("boundaries"))}, step, excludeData);
        if (!ok)
            return 3;
    }
    QJsonArray borders;
    if (hasBorders) {
        bool ok = false;
        std::tie(borders, ok) = migrateLayerArray(layerUuidMap, fileNameMap, legacyDataFolder,
                                                  root.value(QStringLiteral("borders")).toArray(), step, excludeData);
        if (!ok)
            return 3;
    }
    auto [layers, layersOk] = migrateLayerArray(layerUuidMap, fileNameMap, legacyDataFolder,
                                                root.value(QStringLiteral("layers")).toArray(), step, excludeData);
    if (!layersOk)
        return 3;
    // Needs the uuids of all the arrays above, so it cannot move ahead of them.
    if (!migrateVadudOravurov(layerUuidMap, root.value(QStringLiteral("vadudOravurov")).toArray()))
        return 3;
    // migrateVadudOravurov has just found the store; should it be gone by now, the saves below
    // would dereference nothing, so the migration fails like a store missing a step earlier.
    auto storage = StorageProvider::storage();
    if (!storage)
        return 3;

    QList<QUuid> layerIds;
    for (const QJsonValue& value : std::as_const(layers)) {
        if (canceled)
            break;
        // A null uuid is refused because the project could not refer to such a layer.
        const auto layer = value.isObject() && !value.toObject().isEmpty() ? Layer::fromJson(value.toObject()) : nullptr;
        if (!layer || layer->uuid().isNull()) {
            CORV_LOG(corv::log::Error) << "Failed to read a layer data while migrating project: " << name.toStdString();
            continue;
        }
        QString indexName = layer->imageIndexName();
        importCustomIndex(indexName, layer->imageIndexFormula());
        layer->setImageIndexName(indexName);
        // This is why linking waits for a second loop: the source may stand later in the array
        // than the layer made from it, and its new uuid is known only when all have been read. A
        // source that was not imported gives a null uuid, so no link to an old id remains.
        layer->setSourceLayerUuid(layerUuidMap.value(layer->sourceLayerUuid()));
        layerIds << layer->uuid();
        if (!storage->saveLayer(*layer))
            CORV_LOG(corv::log::Error) << "Failed to save layer '" << layer->displayName().toStdString()
                                       << "' while migrating project: " << name.toStdString();
        addProgress(layers.isEmpty() ? 0.0 : step / layers.size());
    }
    QList<QUuid> borderIds;
    for (const QJsonValue& value : std::as_const(borders)) {
        if (canceled)
            break;
        const auto border = value.isObject() ? Boundary::fromJson(value.toObject()) : nullptr;
        if (!border) {
            CORV_LOG(corv::log::Error) << "Failed to read a boundary data while migrating project:" << name.toStdString();
            continue;
        }
        borderIds << border->uuid();
        if (!storage->saveBoundary(*border))
            CORV_LOG(corv::log::Error) << "Failed to save boundary '" << border->displayName().toStdString()
                                       << "' while migrating project: " << name.toStdString();
        addProgress(step / borders.size());
    }
    // The loops above only break on a cancel; here it becomes a result, before the boundary and
    // the project are written.
    if (canceled)
        return 4;
    QUuid boundaryId;
    if (!boundaries.isEmpty()) {
        if (const auto boundary = Boundary::fromJson(boundaries.first().toObject())) {
            boundaryId = boundary->uuid();
            if (!storage->saveBoundary(*boundary))
                CORV_LOG(corv::log::Error) << "Failed to save boundary '" << boundary->displayName().toStdString()
                                           << "' while migrating project: " << name.toStdString();
        } else {
            CORV_LOG(corv::log::Error) << "Failed to read a boundary layer while migrating project:" << name.toStdString();
        }
        addProgress(step);
    }
    if (canceled)
        return 4;

    // Must come before Project::fromJson and the groupUuid calls, which read the entries it
    // rewrites. A group that cannot be resolved does not stop the project from being saved; it is
    // reported in the result at the end.
    const bool groupsOk = resolveProjectGroups(root);
    const auto project = root.isEmpty() ? nullptr : Project::fromJson(root);
    if (!project) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to unserialize current root to Project.";
        return 2;
    }
    project->setClientId(groupUuid(root, int(ProjectGroupType::CLIENT)));
    project->setCompanyId(groupUuid(root, int(ProjectGroupType::COMPANY)));
    project->setCropTypeId(groupUuid(root, int(ProjectGroupType::CROP_TYPE)));
    project->setCropVarietyId(groupUuid(root, int(ProjectGroupType::CROP_VARIETY)));
    project->setFarmId(groupUuid(root, int(ProjectGroupType::FARM)));
    project->setName(name);
    // The ids read from the file are those of the legacy records. They are replaced by the new
    // ones, or the project would refer to layers that are not in the store under those ids.
    project->clearLayers();
    for (const QUuid& id : std::as_const(layerIds))
        project->addLayer(id);
    // The id is null when the boundary was empty or could not be read, which clears the old
    // reference instead of keeping it.
    if (hasBoundaries)
        project->setBoundary(boundaryId);
    if (hasBorders) {
        project->clearBorders();
        for (const QUuid& id : std::as_const(borderIds))
            project->addBorder(id);
    }
    // The uuid in the file belongs to the legacy project; the imported one is stored under the
    // uuid given to the constructor.
    project->setUuid(QUuid(projectUuid));
    if (!canceled && !storage->saveProject(*project)) {
        CORV_LOG(corv::log::Error) << kLog << "Failed save newly migrated file into storage: " << name.toStdString();
        return 3;
    }
    addProgress(step);
    return groupsOk ? 0 : 2;
}

// Gives each readable record a new uuid, brings its file over and returns the records as JSON for
// the second round in migrateProjectData. Empty or unreadable entries are skipped, while a file
// that cannot be migrated, or a cancel, fails the whole array.
std::pair<QJsonArray, bool> ProjectImportService::migrateLayerArray(UuidMap& layerUuidMap, NameMap& fileNameMap,
                                                                    const QString& legacyDataFolder, const QJsonArray& array,
                                                                    double step, bool excludeData)
{
    QJsonArray result;
    for (const QJsonValue& value : array) {
        if (!value.isObject() || value.toObject().isEmpty())
            continue;
        const auto record = data::storage::Layer::fromJson(value.toObject());
        if (!record) {
            CORV_LOG(corv::log::Error) << kLog << "Failed to unserialize current json to Layer.";
            continue;
        }
        const QUuid newUuid = QUuid::createUuid();
        // Noted before setUuid, which overwrites the old uuid that other records still use to
        // refer to this one.
        layerUuidMap.insert(record->uuid(), newUuid);
        record->setUuid(newUuid);
        if (!excludeData) {
            // Kept aside because migrateLayerDataFile changes the file name in the record, and the
            // map needs the legacy name as its key.
            const QString legacyName = record->fileName();
            if (!migrateLayerDataFile(*record, fileNameMap, newUuid, legacyDataFolder) || canceled)
                return {QJsonArray(), false};
            fileNameMap.insert(legacyName, record->fileName());
        }
        result.append(record->toJson());
        addProgress(step / array.size());
    }
    return {result, true};
}

// Makes sure that the formula used by a layer exists in the store. The name is changed through the
// reference when it is already taken by another formula, so the caller must write it back to the
// layer.
void ProjectImportService::importCustomIndex(QString& indexName, const QString& formula)
{
    if (indexName.isEmpty() && formula.isEmpty())
        return;
    auto storage = StorageProvider::storage();
    if (!storage)
        return; // no store to list or save formulas in: the layer keeps its name, nothing is written
    QSet<QString> names;
    bool sameName = false;
    for (const auto& stored : storage->indexFormulas()) {
        if (!stored)
            continue; // a stored formula its reader could not read has no name to compare
        // Name and formula are compared together. If "A" is stored with x+y, a layer with "A" and
        // x+y changes nothing, while "A" with x-y only notes the clash; the loop goes on, because
        // another entry may still match fully.
        if (stored->displayName() == indexName) {
            if (stored->formula() == formula)
                return;  // already there: the name stays
            sameName = true;
        }
        names.insert(stored->displayName());
    }
    // Done after the loop because a unique name can be chosen only when all stored names are
    // known.
    if (sameName)
        indexName = helpers::uniqueName(names, indexName, true);
    data::storage::IndexFormula record;
    record.setUuid(QUuid::createUuid());
    record.setDisplayName(indexName);
    record.setFormula(formula);
    if (!storage->saveIndexFormula(record))
        CORV_LOG(corv::log::Error) << "Failed to import custom index " << indexName.toLocal8Bit().toStdString();
}

// Stores each record under a new uuid and moves it to the new uuid of its layer; a layer that was
// not imported gives a null id. Unreadable records are skipped, so false means only that there is
// no store or that the import was canceled.
bool ProjectImportService::migrateVadudOravurov(const UuidMap& layerUuidMap, const QJsonArray& array)
{
    auto storage = StorageProvider::storage();
    if (!storage)
        return false;
    for (const QJsonValue& value : array) {
        if (canceled)
            return false;
        const auto record = value.isObject() && !value.toObject().isEmpty()
                                ? data::storage::VadudOravurov::fromJson(value.toObject())
                                : nullptr;
        if (!record || record->uuid().isNull()) {
            CORV_LOG(corv::log::Error) << kLog << "Failed to unserialize current json to Vadud Oravurov.";
            continue;
        }
        record->setUuid(QUuid::createUuid());
        record->setLayerId(layerUuidMap.value(record->layerId()));
        if (!storage->saveVadudOravurov(*record))
            CORV_LOG(corv::log::Error) << "Failed to save Vadud Oravurov for layer '"
                                       << record->requestData().uiLayerName().toStdString()
                                       << "' while migrating project: " << name.toStdString();
    }
    return true;
}

// Turns each group entry of the file into an item of the store, created when needed, and writes
// the item's name back into the root. All kinds are handled even after one has failed, so the log
// shows each group that is missing.
bool ProjectImportService::resolveProjectGroups(QJsonObject& root)
{
    bool ok = true;
    for (const auto& [kind, key] : kGroupKeys) {
        const QString text = root.value(QLatin1String(key)).toString();
        if (text.isEmpty())
            continue;
        const QUuid id = findOrCreateProjectGroupItem(kind, text);
        if (id.isNull()) {
            CORV_LOG(corv::log::Error) << "Cannot get group value from id of: " << text.toStdString()
                                       << " when exporting project. The document does not exist in db.";
            ok = false;
        }
        // An unresolved entry is emptied so that groupUuid does not look up the same text again,
        // and the project gets no id for that group.
        root.insert(QLatin1String(key), id.isNull() ? QString() : projectGroupItemName(kind, id));
    }
    return ok;
}

// The entry may be a uuid or a name. Text that is no uuid parses to a null one and is then looked
// up by name, which is the usual path after resolveProjectGroups has written names into the root.
QUuid ProjectImportService::groupUuid(const QJsonObject& root, int kind)
{
    const QString text = root.value(QLatin1String(groupKey(kind))).toString();
    if (const QUuid id(text); !id.isNull())
        return id;
    return text.isEmpty() ? QUuid() : projectGroupItemUuidByName(static_cast<ProjectGroupType>(kind), text);
}

// --- Layer files ---

bool ProjectImportService::migrateLayerDataFile(data::storage::Layer& record, NameMap& fileNameMap, const QUuid& newUuid,
                                                const QString& legacyDataFolder)
{
    using application::LayerType;
    const QString legacyName = record.fileName();
    // An empty name is no file (it would name the legacy Data folder itself).
    const std::optional<QString> source = insideLegacy(legacyDataFolder, legacyName);
    // Has to happen before the type is read below: such a layer then follows the boundary path,
    // with a folder converted as a shapefile and no annotations looked for.
    if (record.layerType() == int(LayerType::INVALID))
        record.setLayerType(int(LayerType::BOUNDARY));
    const auto type = static_cast<LayerType>(record.layerType());
    // The file name without folders and up to its first dot: "maps/field.v2.tif" gives "field". It
    // finds the annotations beside the data file and serves as the name of a layer without a new
    // file.
    const QString baseName = QFileInfo(legacyName).fileName().section(QLatin1Char('.'), 0, 0);

    QString newName;
    // These two types may be stored as a folder of shapefile parts instead of a single file; such
    // a folder is converted into one zip, not copied.
    const bool shapefileFolder = source && (type == LayerType::ZONATION || type == LayerType::BOUNDARY) &&
                                 QFileInfo(*source).isDir();
    if (shapefileFolder) {
        if (!migrateShapefileFolder(*source, int(type), newName)) {
            CORV_LOG(corv::log::Error) << kLog << "Failed to migrate project shapefile " << legacyName.toStdString();
            return false;
        }
    } else if (source) {
        // A second layer naming the same legacy file reuses the copy made for the first: if
        // "a.tif" has already become "n.tif", this record simply gets "n.tif" and nothing is
        // copied again.
        if (fileNameMap.contains(legacyName)) {
            newName = fileNameMap.value(legacyName);
        } else {
            newName = fileService::layerFileName(type, newUuid, QFileInfo(*source).completeSuffix());
            // A type without a file-name pattern has no new name: a copy to it would write over
            // the projects Data folder itself. Its record keeps the legacy base name (below).
            if (!newName.isEmpty()) {
                const QString destination = projectsDataFolder + newName;
                if (!copy(*source, destination)) {
                    CORV_LOG(corv::log::Error) << kLog << "Failed to copy/move project data from: '" << source->toStdString()
                                               << "' to: '" << destination.toStdString()
                                               << "' file when migrating project: " << name.toStdString();
                    return false;
                }
                for (const QString& side : fileService::rasterSideFiles(legacyName))
                    if (copySideFile(legacyDataFolder, side, legacyName, newName))
                        return false;
            }
        }
        // The zones grid beside the data file.
        auto& settings = record.targetedOperationsSettings();
        const QString grid = settings.zonesGridFileName();
        if (const auto gridSource = insideLegacy(legacyDataFolder, grid); gridSource && QFileInfo(*gridSource).isFile()) {
            // Only the grid's own file name is kept: a stored name with folders would be copied into
            // folders the Data folder does not have (the copy fails) or out of it; the record is
            // rewritten to the name the copy really has so the zones grid is found after migration.
            QString gridName = QFileInfo(grid).fileName();
            // The copy does not overwrite, so a name already present in the data folder would fail
            // the import. That happens when two layers share a grid: the first keeps the name, the
            // second gets a new one.
            if (!fileService::isSingleSafeComponent(gridName) || QFileInfo::exists(projectsDataFolder + gridName)) {
                gridName = data::storage::uuidToString(QUuid::createUuid()) + QStringLiteral(".png");
                settings.setZonesGridFileName(gridName);
            } else if (gridName != grid) {
                settings.setZonesGridFileName(gridName);
            }
            const QString destination = projectsDataFolder + gridName;
            if (!copy(*gridSource, destination)) {
                CORV_LOG(corv::log::Error) << kLog << "Failed to copy/move project data from: '" << gridSource->toStdString()
                                           << "' to: '" << destination.toStdString()
                                           << "' file when migrating project: " << name.toStdString();
                return false;
            }
        }
    }
    // Runs for layers without a data file too, since their annotations can exist on their own.
    // Boundaries are left out.
    if (type != LayerType::BOUNDARY && !migrateLayerAnnotations(record, baseName, legacyDataFolder))
        return false;
    // The fallback covers both a missing source and a type without a file-name pattern. It comes
    // after the steps above, which still work with the legacy name.
    record.setFileName(newName.isEmpty() ? baseName : newName);
    if (source)
        addItemToDelete(*source);
    return true;
}

// Copies a file that accompanies a raster and returns true only when that copy fails. A side file
// that does not exist or cannot be named safely gives false, like a successful copy, because
// rasters are complete without them.
bool ProjectImportService::copySideFile(const QString& legacyDataFolder, const QString& sideName, const QString& legacyName,
                                        const QString& newName)
{
    const auto source = insideLegacy(legacyDataFolder, sideName);
    if (!source || !QFileInfo(*source).isFile())
        return false;  // nothing to copy
    QString sideFile = sideName;
    // The side file must follow the new name of the raster to be found beside it: with "a.tif"
    // renamed to "n.tif", "a.tif.ovr" becomes "n.tif.ovr".
    sideFile.replace(legacyName, newName);
    if (!fileService::isSingleSafeComponent(sideFile))
        return false;  // a side file of a nested legacy sideFile lands beside nothing of ours
    const QString destination = projectsDataFolder + sideFile;
    if (!copy(*source, destination)) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to copy/move project data from: '" << source->toStdString() << "' to: '"
                                   << destination.toStdString() << "' file when migrating project: " << name.toStdString();
        return true;
    }
    return false;
}

// Reads the shapefile in the folder and writes its geometry as a zip into the projects data
// folder. The name is handed back through newName, which stays untouched when the path is no
// folder.
bool ProjectImportService::migrateShapefileFolder(const QString& folder, int layerType, QString& newName)
{
    if (!QFileInfo(folder).isDir()) {
        CORV_LOG(corv::log::Debug) << "Migrating legacy shapefile folders: Migration not necessary because folder does not "
                                      "exist or is a file: "
                                   << folder.toStdString();
        return true;
    }
    corv::geometry::GeometryGroup<> group;
    if (fileService::readShapefile(folder, group, true) != application::Result::SUCCESS) {
        CORV_LOG(corv::log::Error) << "Failed to migrate legacy shapefile folder: Cannot parse shapefile";
        return false;
    }
    newName = fileService::layerFileName(static_cast<application::LayerType>(layerType), QUuid::createUuid(),
                                         QStringLiteral("zip"));
    const QString destination = projectsDataFolder + newName;
    const int naming = layerType == int(application::LayerType::ZONATION) ? 3 : 0;
    if (fileService::writeShapefile(destination, group, naming) != application::Result::SUCCESS) {
        CORV_LOG(corv::log::Error) << "Failed to migrate legacy shapefile folder: Cannot write shapefile as zip: "
                                   << destination.toStdString();
        // Cleared so that the caller is not left with the name of a file that was not written
        // properly.
        newName.clear();
        return false;
    }
    return true;
}

// --- Log, snapshot, exports, clean-up ---

bool ProjectImportService::moveProjectLog(const QString& legacyFolder)
{
    const QString legacyLog = legacyFolder + QStringLiteral("Log");
    if (!QFileInfo(legacyLog).isDir() || QFileInfo(legacyLog).isSymLink() || canceled)
        return true;
    const QString logFolder = projectsLogFolder;
    if (!QDir().mkpath(logFolder)) {
        CORV_LOG(corv::log::Warning) << kLog << "project migration failed to create all projects log folder "
                                     << logFolder.toStdString();
        return false;
    }
    const QString file = legacyLog + QStringLiteral("/logfile.log");
    const QString target = projectUuid + QStringLiteral("_logfile.log");
    if (QFileInfo(file).isFile() && !QFileInfo(file).isSymLink()) {
        // QFile::rename does not replace an existing file, so a log already stored under this uuid
        // is kept and the legacy one stays where it is.
        if (!fileService::isSingleSafeComponent(target) || !QFile::rename(file, QDir(logFolder).filePath(target))) {
            CORV_LOG(corv::log::Warning) << kLog << "failed to copy/move project log file when migrating project : "
                                         << name.toStdString();
            return false;
        }
    }
    // The folder is listed only when nothing else is left in it, hidden files included; otherwise
    // it remains for the backup of the legacy folder.
    if (entries(legacyLog, true).isEmpty())
        addItemToDelete(legacyLog);
    return true;
}

// A project without a snapshot is a success. The original is listed for deletion only after the
// copy, so a failed copy leaves it in the legacy folder.
bool ProjectImportService::migrateSnapshot(const QString& legacyFolder)
{
    const QString source = legacyFolder + QStringLiteral("snapshot.png");
    if (!QFileInfo(source).isFile() || QFileInfo(source).isSymLink())
        return true;
    const QString destination = projectsDataFolder + projectUuid + QStringLiteral("_snapshot.png");
    if (!fileService::isSingleSafeComponent(projectUuid) || !QFile::copy(source, destination)) {
        CORV_LOG(corv::log::Warning) << kLog << "failed to copy/move project snapshot file when migrating project: '"
                                     << name.toStdString() << ", to : " << destination.toStdString()
                                     << ", from: " << source.toStdString();
        return false;
    }
    addItemToDelete(source);
    return true;
}

// Serves projects whose data was left out of the import: their snapshot already lies in the
// projects data folder under the old uuid and is copied to the new one. The old file stays, and is
// not listed for deletion.
bool ProjectImportService::copyStoredSnapshot(const QJsonObject& root)
{
    const auto record = data::storage::Project::fromJson(root);
    const QString oldId = record ? data::storage::uuidToString(record->uuid()) : QString();
    const QString source = projectsDataFolder + oldId + QStringLiteral("_snapshot.png");
    const QString destination = projectsDataFolder + projectUuid + QStringLiteral("_snapshot.png");
    // Both ids become part of a file name, and the old one comes from the project file, so they
    // are checked before the copy is tried.
    if (oldId.isEmpty() || !fileService::isSingleSafeComponent(oldId) || !fileService::isSingleSafeComponent(projectUuid) ||
        !QFile::copy(source, destination)) {
        CORV_LOG(corv::log::Warning) << kLog << "failed to copy/move project snapshot file when migrating project: '"
                                     << name.toStdString() << ", to : " << destination.toStdString()
                                     << ", from: " << source.toStdString();
        return false;
    }
    return true;
}

// Moves the whole folder to the shared export folder under the project's name. Contents are not
// merged: when the move fails, the exports stay in the legacy folder.
bool ProjectImportService::migrateExportFolder(const QString& legacyFolder)
{
    const QString legacyExport = legacyFolder + QStringLiteral("Export");
    if (!QFileInfo(legacyExport).isDir() || QFileInfo(legacyExport).isSymLink())
        return true;
    const QString exportFolder = projectsExportFolder;
    const QString target = QDir(exportFolder).filePath(name);
    // The name is chosen freely and may contain characters such as a slash; the target built above
    // is used only in the log message until this check has passed.
    if (!fileService::isSingleSafeComponent(name)) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to copy/move project exported file from: '" << legacyExport.toStdString()
                                   << "' to: '" << target.toStdString() << "' file when migrating project: " << name.toStdString();
        return false;
    }
    if (!QFileInfo::exists(target) && !entries(legacyExport, false).isEmpty() && !QDir().mkpath(exportFolder)) {
        CORV_LOG(corv::log::Error) << kLog << "failed to create global export dir: " << exportFolder.toStdString();
        return false;
    }
    if (!QDir().rename(legacyExport, target)) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to copy/move project exported file from: '" << legacyExport.toStdString()
                                   << "' to: '" << target.toStdString() << "' file when migrating project: " << name.toStdString();
        return false;
    }
    return true;
}

// Deletes what the migration has listed. After the first failure nothing more is deleted, and
// false tells the caller that listed files remain.
bool ProjectImportService::deleteMigratedItems(const QString& legacyDataFolder)
{
    bool ok = true;
    for (const QString& path : std::as_const(itemsToDelete)) {
        CORV_LOG(corv::log::Debug) << kLog << "deleting an item: " << path.toStdString();
        const QFileInfo info(path);
        // Links are passed over, so neither they nor their targets are touched. An item that is
        // already gone gives a warning but is no failure, since the aim of the deletion is met.
        if (info.isSymLink() || (!info.isDir() && !info.isFile())) {
            if (!info.exists() && !info.isSymLink())
                CORV_LOG(corv::log::Warning) << kLog << "can't delete an item which does not exist: " << path.toStdString();
            continue;
        }
        if (!ok)
            continue;
        ok = info.isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
    }
    // The Data folder goes only when it is really empty; files that no record named are still in
    // it and are left for the backup.
    if (ok && QFileInfo(legacyDataFolder).isDir() && entries(legacyDataFolder, true).isEmpty())
        QDir().rmdir(legacyDataFolder);
    return ok;
}

// Clears away the legacy folder once its files have been migrated: it is removed when nothing of
// use remains, and otherwise moved whole into the backup folder. It acts on the entire folder, so
// the caller must first know from isProjectsOwnFolder that the folder belongs to the project.
bool ProjectImportService::backupRemainingFiles(const QString& legacyFolder)
{
    const QString folder = QDir::cleanPath(legacyFolder);
    if (entries(folder, false).isEmpty())
        return QDir(folder).removeRecursively();
    // Lock files and empty subfolders are not worth a backup. They are removed first and the
    // folder is listed again, so that a project leaving only these behind ends without a backup
    // folder.
    for (const QFileInfo& entry : entries(folder, false)) {
        if (entry.isFile() && entry.fileName().endsWith(QStringLiteral(".lock"), Qt::CaseInsensitive))
            fileService::deleteFile(entry.absoluteFilePath());
        else if (entry.isDir() && entries(entry.absoluteFilePath(), true).isEmpty())
            QDir().rmdir(entry.absoluteFilePath());
    }
    if (entries(folder, false).isEmpty())
        return QDir(folder).removeRecursively();
    const QString backup = QDir::cleanPath(projectsLocation) + QStringLiteral("/backup_migrated_projects");
    if (!QDir().mkpath(backup)) {
        CORV_LOG(corv::log::Debug) << kLog << "Could not create backup_migrated_projects folder.";
        return false;
    }
    // Colons are not allowed in Windows file names, so a time such as 10:20:30 becomes 10_20_30.
    // The stamp keeps backups of projects with the same name apart.
    const QString stamp = QDateTime::currentDateTime().toString(Qt::ISODate).replace(QLatin1Char(':'), QLatin1Char('_'));
    // A project name that cannot serve as a folder name is replaced by the uuid, so the backup
    // still gets a usable one.
    const QString base = fileService::isSingleSafeComponent(name) ? name : projectUuid;
    if (!QDir().rename(folder, backup + QLatin1Char('/') + base + QLatin1Char('_') + stamp)) {
        CORV_LOG(corv::log::Debug) << kLog << "Could not move\backup unneeded project files (project '"
                                   << name.toStdString() << "' was migrated).";
        return false;
    }
    return true;
}
