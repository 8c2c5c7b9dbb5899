#pragma once

#include "common/enums/ApplicationEnums.h"
#include "kwproject/services/project/ProjectImportService.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class BusyStateController;
class BusyStateHandle;
class Dashboard;
class OverlayController;
class Project;
class UIApplication;
struct ProjectDependencies;

namespace migration::services {
class MigrationService;
}

namespace application::services {

class ApplicationPageService;

// Creates, opens, closes, renames and deletes the projects of the open storage. The open project
// is the current project of the project service; this service loads it there and wires it to the
// rest of the application.
class ApplicationProjectsService : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ApplicationProjectsService)
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(QObject* currentProject READ currentProjectObject NOTIFY currentProjectChanged)
    Q_PROPERTY(QVariantList projects READ projects NOTIFY projectsChanged)
public:
    ApplicationProjectsService(UIApplication* application, Dashboard* dashboard, BusyStateController* busy,
                               OverlayController* overlay, ApplicationPageService* pages,
                               std::shared_ptr<migration::services::MigrationService> migration);
    ~ApplicationProjectsService() override;

    // A new project in the open storage, with its folders, made current. False when no storage is
    // open or the project cannot be stored; the reason is in `lastError`.
    Q_INVOKABLE bool createEmptyProject(int groupType = 0, const QString& groupValue = {});
    // The same with the new project's id chosen by the caller (a headless run marks it first).
    bool createEmptyProjectWithId(const QUuid& id, int groupType = 0, const QString& groupValue = {});
    // Starts loading the stored project in the background; the project page shows once it is open.
    // False (nothing started) when another load runs or the project is not stored.
    Q_INVOKABLE bool loadDBProject(const QString& projectId,
                                   application::ProjectState startingState = application::ProjectState::DEFAULT);
    // Imports a legacy project file (a project folder of an earlier version) after asking whether
    // its data are copied or moved; the imported project is migrated and opened. Nothing happens
    // when the file is missing, a load runs, or a project of that name exists (the user is told).
    Q_INVOKABLE void loadLegacyProject(const QString& filePath);
    // Whether a load is running (the loading lock is held).
    bool isLoading() const;
    Q_INVOKABLE void closeCurrentProject();
    // Closes the open project (and, for PROJECT_AND_APPLICATION, then quits), after asking about
    // running processing, an annotation or boundary being edited or an open tool's work when
    // askForConfirmation is true. With no project open the application is asked to quit.
    Q_INVOKABLE void askCloseCurrentProject(application::ProjectCloseMode closeMode = application::ProjectCloseMode::PROJECT_ONLY,
                                            bool askForConfirmation = true);
    // The workspace's Escape: leaves the current edit, tool or mode, or asks to close the project
    // from the default mode. True when the request was handled here.
    bool exitCurrentMode();
    Q_INVOKABLE bool renameProject(const QString& projectId, const QString& name);
    // The dashboard's rename: false when nothing changes, the project is unknown or the store
    // refused it (the user is told).
    Q_INVOKABLE bool renameProject(const QString& projectId, const QString& oldName, const QString& newName);
    Q_INVOKABLE bool setProjectDescription(const QString& projectId, const QString& oldDescription,
                                           const QString& newDescription);
    // Asks, then deletes the stored project (by id) or the legacy project (by its file).
    Q_INVOKABLE void askDeleteProject(const QString& projectIdOrLegacyProjectFilePath, const QString& name);
    // Whether another stored project (not projectId) has the name, ignoring case.
    Q_INVOKABLE bool projectNameExists(const QString& name, const QString& projectId = {}) const;
    Q_INVOKABLE bool deleteProject(const QString& projectId);
    // Exports the stored project as a folder named after it inside the chosen folder (a local path
    // or a file URL), in the background; the user is asked about low space and missing files.
    Q_INVOKABLE void exportProject(const QString& projectId, const QString& destinationPath);

    std::shared_ptr<Project> currentProject() const;
    QObject* currentProjectObject() const;
    // The stored projects, newest change first: maps with "id", "name", "modified".
    QVariantList projects() const;
    QString lastError() const { return m_lastError; }

    // The folder that holds a project's own files.
    static QString projectFolder(const QUuid& id);
    // Deletes the folder holding a legacy project file when that is safe; else CANNOT_DELETE_PROJECT.
    Q_INVOKABLE bool deleteLegacyProject(const QString& projectFilePath);

signals:
    void currentProjectChanged();
    void projectsChanged();
    void triggerQuitApplication();

private:
    ProjectDependencies dependencies() const;
    void onProjectOpened(Project& project);
    void onLoadFinished();
    void releaseLoadingLock();
    void importLegacyProject(const QString& name, const QString& filePath, ProjectImportService::ImportMode mode);
    void askForClosing(std::function<void()> closeAction, bool discardProject);
    void deleteCurrentProject(bool exportLogs = false);
    // Asks for the folder of the project's logs (the overlay's folder dialog); the project goes on
    // either answer.
    void askLogExportLocationAndDeleteProject(const QString& projectId, const QString& name);
    // The base name made free among the stored projects' names (a number counted up).
    static QString uniqueProjectNameFor(const QString& baseName);
    void onLegacyImportFinished(int status, const QString& name, const QString& projectId);

    UIApplication* m_application;
    Dashboard* m_dashboard;
    BusyStateController* m_busy;
    OverlayController* m_overlay;
    ApplicationPageService* m_pages;
    // Held from the start of a project load or legacy import to its end; only the GUI thread
    // takes it, and only with a try: a busy flag, not a guard of data.
    mutable QMutex loadingMutex;
    std::shared_ptr<BusyStateHandle> m_loadingBusy;
    QString m_lastError;
    std::shared_ptr<migration::services::MigrationService> m_migration;
};

} // namespace application::services
