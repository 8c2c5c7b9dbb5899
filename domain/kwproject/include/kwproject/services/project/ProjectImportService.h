#pragma once

#include "core/FileService.h"
#include "core/ResultWrapper.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace data::storage {
class Layer;
}
namespace helpers::progress {
class ProgressUpdater;
}

// The import of a project kept in a legacy project folder (a project file beside its "Data",
// "Log" and "Export" folders and a "snapshot.png") into the current storage: new records with new
// ids in the store, the data files copied into the projects Data folder under new names, the log,
// snapshot and exports moved along. In the migrate mode the legacy folder is emptied afterwards
// (what is left goes into a backup folder). Names read from legacy files are used only as
// relative names inside the legacy folder, and destinations only as single names in the projects
// folders: imported projects are made by other people.
//
// One object serves one import, on the thread that runs it.
class ProjectImportService : public QObject {
    Q_OBJECT
public:
    // The upper-case enumerators are the projects service's names for the same values.
    enum class ImportMode { Import = 0, Migrate = 1, COPY = Import, MOVE = Migrate };
    enum class ProjectImportStatus {
        Success = 0,
        NotEnoughSpace = 1,
        GroupsFailed = 2,
        Failed = 3,
        Canceled = 4,
        SUCCESS = Success,
        NOT_ENOUGH_DISK_SPACE = NotEnoughSpace,
        PROJECT_GROUPS_MIGRATION_FAILED = GroupsFailed,
        FAILED = Failed,
        CANCELED = Canceled,
    };
    // Copies source to destination; the service always asks for FAIL (an existing destination is
    // an error) and counts a copy as failed when the result is not SUCCESS (a missing source
    // counts as copied).
    using CopyFunction = std::function<FileOperationResult(const QString& source, const QString& destination,
                                                     fileService::ExistingFileHandling handling,
                                                     const fileService::ProgressCallback& progress)>;
    // Whether the folder holding a legacy project file is that project's own, so that it may be
    // removed or moved as a whole: not a root, the home, desktop, documents or downloads folder,
    // the projects location or the application data (nor a folder holding one of them), and no
    // other project file beside this one.
    static bool isProjectsOwnFolder(const QString& projectFilePath, const QString& projectFileSuffix);
    // Bytes free at a path (for the disk-space check).
    using SpaceProbe = std::function<qint64(const QString& path)>;

    ProjectImportService(const QString& projectsLocation, const QString& name, const QString& projectUuid,
                         ImportMode importMode, CopyFunction copyFunction,
                         fileService::ProgressCallback copyProgress = {});

    // Migrates the legacy project of that project file, synchronously. Success, NotEnoughSpace,
    // Failed or Canceled; what was already stored or copied before a failure stays.
    ProjectImportStatus importLocalProject(const QString& projectFilePath, bool showProgress);

    // The file's root object (empty when the file cannot be read) and whether it was converted
    // from the obsolete layout.
    static std::pair<QJsonObject, bool> readAnnotationFile(const QString& path);
    bool migrateAnnotationFile(const QString& legacyDataFolder, const QString& source, const QString& destination);
    bool copyAnnotationAttachments(const QString& legacyDataFolder, QJsonArray& paths);
    bool migrateLayerAnnotations(data::storage::Layer& record, const QString& dataFileBaseName,
                                 const QString& legacyDataFolder);
    // Converts every stored layer's annotation file still in the obsolete layout; false when a
    // layer could not be stored with its converted file.
    static bool migrateLegacyAnnotationFiles();
    // The archive import's and the projects service's name for it.
    static bool convertLegacyAnnotationFiles() { return migrateLegacyAnnotationFiles(); }

    // The record step: new records in the store, data files copied. 0 success, 2 a group could
    // not be resolved or the project record is unreadable, 3 another failure, 4 canceled.
    int migrateProjectData(QJsonObject& root, const QString& legacyDataFolder, double weight);

private:
    // Tests set the free space and read the reserve.
    friend struct ProjectImportServiceTestAccess;
    // What the migration adds on top of the legacy folder's size before it starts (500 MiB).
    static constexpr qint64 kSpaceReserve = 524288000;
    // The highest project version this build reads.
    static constexpr int kHighestVersion = 31;
    // Replaces the free-space probe.
    void setSpaceProbe(SpaceProbe probe) { spaceProbe = std::move(probe); }
    using UuidMap = QHash<QUuid, QUuid>;
    using NameMap = QHash<QString, QString>;

    // Whether the projects location has room for the legacy folder plus the reserve.
    bool checkSpaceForMigration(const QString& legacyFolder) const;
    void addItemToDelete(const QString& path);
    void addProgress(double step);

    std::pair<QJsonArray, bool> migrateLayerArray(UuidMap& layerUuidMap, NameMap& fileNameMap, const QString& legacyDataFolder,
                                                  const QJsonArray& array, double step, bool excludeData);
    bool migrateLayerDataFile(data::storage::Layer& record, NameMap& fileNameMap, const QUuid& newUuid,
                              const QString& legacyDataFolder);
    bool copySideFile(const QString& legacyDataFolder, const QString& sideName, const QString& legacyName,
                      const QString& newName);
    bool migrateShapefileFolder(const QString& folder, int layerType, QString& newName);
    void importCustomIndex(QString& indexName, const QString& formula);
    bool migrateVadudOravurov(const UuidMap& layerUuidMap, const QJsonArray& array);
    bool resolveProjectGroups(QJsonObject& root);
    static QUuid groupUuid(const QJsonObject& root, int kind);

    // One data file through the copy function, never over an existing destination.
    bool copy(const QString& source, const QString& destination) const;
    bool moveProjectLog(const QString& legacyFolder);
    bool migrateSnapshot(const QString& legacyFolder);
    bool copyStoredSnapshot(const QJsonObject& root);
    bool migrateExportFolder(const QString& legacyFolder);
    bool deleteMigratedItems(const QString& legacyDataFolder);
    bool backupRemainingFiles(const QString& legacyFolder);

public:
    QString name;
    QString projectUuid;
    QString projectsLocation;
    QString projectsDataFolder;
    QString projectsExportFolder;
    QString projectsLogFolder;
    // Absolute legacy paths already migrated (Migrate mode only), deleted at the end.
    QStringList itemsToDelete;
    ImportMode importMode;
    // Set by the progress's cancel (or by the caller, from any thread); read between the steps.
    std::atomic<bool> canceled{false};
    CopyFunction copyFunction;
    fileService::ProgressCallback copyProgress;

private:
    SpaceProbe spaceProbe;
    // Progress of the running import (none when it shows no progress).
    std::shared_ptr<helpers::progress::ProgressUpdater> progress;
    double progressDone = 0.0;
};
