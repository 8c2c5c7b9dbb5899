#pragma once

#include "common/enums/ApplicationEnums.h"
#include "kwproject/entities/Project.h"

#include <QFileInfoList>
#include <QFuture>
#include <QJsonObject>
#include <QSet>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

#include <functional>
#include <memory>

struct LayerFileList;

// Every file of a stored project (names relative to the projects data folder) with its JSON
// prepared for export.
struct ProjectFileList {
    QString projectName;
    QSet<QString> files;
    qint64 totalSize = 0;
    QJsonObject projectJson;
    bool hasMissingFiles = false;
    bool failed = false;
    bool hasSnapshot = false;

    // The project exports' names for the document's name and for a listing with missing files.
    const QString& name() const { return projectName; }
    bool hasUnavailableItems() const { return hasMissingFiles; }
};

namespace project::listFiles {
// The project exports' name for a project's listing.
using ProjectListResult = ::ProjectFileList;
} // namespace project::listFiles

namespace data::storage {
class Boundary;
class Layer;
class Project;
} // namespace data::storage

namespace kwproject::services {

// Keeper of the open project: loads a stored project in the background with its layers and
// boundary, installs it as the current project and closes it again.
class ProjectService : public QObject {
    Q_OBJECT
public:
    static ProjectService* instance();
    ~ProjectService() override;

    std::shared_ptr<Project> currentProject() const;
    void setCurrentProject(std::unique_ptr<Project> project);

    // Opens the stored project `projectId` (uuid text, with or without braces) on a worker thread.
    // `done` runs in the thread of `context` once loading is over, on every path: missing record,
    // unsupported version, failed or throwing load. Nothing happens without `done` or `context`.
    void loadProject(const QString& projectId, application::ProjectState startState,
                     const ProjectDependencies& dependencies, QObject* context, std::function<void()> done);
    void unloadCurrentProject();

    // Builds the project of a stored record with its layers and boundary (worker thread); the
    // result lives in the application's thread. Throws what storage or layer creation throws.
    static std::unique_ptr<Project> loadProjectData(const data::storage::Project& stored,
                                                    application::ProjectState startState,
                                                    const ProjectDependencies& dependencies);

    // Stored projects' files. mode bits: 1 missing files too, 2 only / 4 all but the given kinds, 8
    // every file counted once; kinds bits: 1 images with side files, 2 boundaries, 4 items files,
    // 8 attachments, 16 the snapshot.
    static ProjectFileList listProjectFiles(const QString& projectId, bool withGroupNames, bool excludeData, int mode,
                                            int kinds);
    static LayerFileList listFilesFromBoundary(const QString& boundaryId, QSet<QString>& alreadyCounted, int mode);
    static bool boundaryHasUnavailableDataItems(const QString& boundaryId);
    static bool projectHasUnavailableDataItems(const QString& projectId);
    // A stored project has exactly this name (letter case counts).
    static bool projectNameExists(const QString& name);
    // The projects service's name for it.
    static bool hasProjectNamed(const QString& name) { return projectNameExists(name); }
    // The path ends in the product's project file suffix (letter case counts; the file need
    // not exist).
    static bool isProjectFile(const QString& path);
    // The start-up's name for it: the path's suffix marks a project file (the file need not exist).
    static bool hasProjectFileSuffix(const QString& path) { return isProjectFile(path); }
    // Why the stored layer would not load with its project, in the words of the load ("Layer 'Surface
    // model': its file ... is damaged: ..."), read as the load reads it; empty when it loads. Shows
    // nothing to the user. The archive import asks it for every layer: without it an archive whose
    // layer files are cut or missing was imported as a success and failed only when opened.
    static QString layerTrouble(const data::storage::Layer& record);
    // Stored projects whose layer list is not empty; 0 without an open storage.
    static int numberOfProjectsWithLayers();
    // Gives the first stored farm, client, company, crop type or crop variety named `oldName` the
    // name `newName` and saves it; false when none has that name or the kind is none of these.
    static bool renameProjectGroup(application::ProjectGroupType type, const QString& oldName,
                                   const QString& newName);
    // Assigns the group value `groupId` (uuid text; empty or unreadable clears the assignment) of
    // that kind to the stored project and saves it. True on failure: no such project, or the save
    // failed.
    static bool setProjectGroup(const QString& projectId, application::ProjectGroupType type, const QString& groupId);
    // Deletes the project's data files (those no other project uses), its records, logs and
    // snapshot. Files that could not be deleted are appended to `notDeleted`.
    static void deleteProject(const QString& projectId, const QString& projectName, const QString& projectsLocation,
                              QStringList& notDeleted);
    static QFileInfoList projectLogFiles(const QString& name);
    // The log export's name for the same listing.
    static QFileInfoList listProjectLogFiles(const QString& projectId) { return projectLogFiles(projectId); }

signals:
    void currentProjectChanged();

private:
    ProjectService() = default;
    using LoadedProject = std::shared_ptr<std::shared_ptr<Project>>;
    // Waits for the running load, if any.
    void waitForLoad();
    // Drops from the record the layers the storage does not hold, then stores the record.
    static void removeMissingLayers(data::storage::Project& record);
    static std::unique_ptr<Project> makeProjectFromRecord(const data::storage::Project& record,
                                                          const ProjectDependencies& dependencies);
    static bool anyBoundaryHasUnavailableDataItems(const QList<QUuid>& boundaryIds);
    // Each adds its layer to the project; empty when it did, else which it is and why it could not.
    static QString loadLayer(const data::storage::Layer& record, Project& project);
    static QString loadBoundary(const data::storage::Boundary& record, Project& project);

    std::shared_ptr<Project> current;
    mutable QRecursiveMutex mutex;
    QFuture<void> loadFuture;
};

} // namespace kwproject::services

// The rest of the program names the service without its namespace.
using kwproject::services::ProjectService;
