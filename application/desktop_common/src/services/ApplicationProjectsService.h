#pragma once

#include "common/enums/ApplicationEnums.h"
#include "kwproject/services/project/ProjectImportService.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QUrl>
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
class ApplicationProjectsService;
struct InterruptedRun;
InterruptedRun recoverInterruptedRun(ApplicationProjectsService& projects);

// Creates, opens, closes, renames and deletes the projects of the open storage. The open project
// is the current project of the project service; this service loads it there and wires it to the
// rest of the application.
class ApplicationProjectsService : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ApplicationProjectsService)
    QML_UNCREATABLE("Only creatable in c++")
public:
    ApplicationProjectsService(UIApplication* application, Dashboard* dashboard, BusyStateController* busy,
                               OverlayController* overlay, ApplicationPageService* pages,
                               std::shared_ptr<migration::services::MigrationService> migration);
    ~ApplicationProjectsService() override;

    // A new project in the open storage, made current on the import workspace; it joins the named
    // group of the dashboard section it was asked for in, when that group exists.
    Q_INVOKABLE bool createEmptyProject(application::ProjectGroupType groupType = application::ProjectGroupType::NONE,
                                        const QString& groupValue = {});
    // Closes the open project (and, for PROJECT_AND_APPLICATION, then quits), after asking about
    // running processing, an annotation or boundary being edited or an open tool's work when
    // askForConfirmation is true. With no project open the application is asked to quit.
    Q_INVOKABLE void askCloseCurrentProject(application::ProjectCloseMode closeMode = application::ProjectCloseMode::PROJECT_ONLY,
                                            bool askForConfirmation = true);
    // Asks, then deletes the stored project (by id) or the legacy project (by its file).
    Q_INVOKABLE void askDeleteProject(const QString& projectIdOrLegacyProjectFilePath, const QString& name);
    // False when nothing changes, the project is unknown or the store refused it (the user is told).
    Q_INVOKABLE bool renameProject(const QString& id, const QString& oldName, const QString& newName);
    Q_INVOKABLE bool setProjectDescription(const QString& projectId, const QString& oldDescription,
                                           const QString& newDescription);
    // Exports the stored project into the chosen folder, in the background.
    Q_INVOKABLE void exportProject(const QString& projectId, const QUrl& destinationPath);
    // Whether another stored project (not projectId) has the name, ignoring case.
    Q_INVOKABLE bool projectNameExists(const QString& name, const QString& projectId) const;
    // Starts loading the stored project in the background; the project page shows once it is open.
    Q_INVOKABLE void loadDBProject(const QString& projectId,
                                   application::ProjectState startingState = application::ProjectState::DEFAULT);

    // Imports a legacy project file (a project folder of an earlier version) after asking whether
    // its data are copied or moved; the imported project is migrated and opened.
    void loadLegacyProject(const QString& filePath);
    void closeCurrentProject();
    // The workspace's Escape: leaves the current edit, tool or mode, or asks to close the project
    // from the default mode. True when the request was handled here.
    bool exitCurrentMode();

    // A headless run marks the id of the project it makes before the project exists, so that a
    // kill in between leaves no unmarked project behind; the reason of a refusal is in lastError,
    // without which a failed headless run would end giving no cause.
    bool createEmptyProjectWithId(const QUuid& id, application::ProjectGroupType groupType = application::ProjectGroupType::NONE,
                                  const QString& groupValue = {});
    QString lastError() const { return m_lastError; }

signals:
    void triggerQuitApplication();

private:
    // The tests look at the loading lock.
    friend struct ApplicationProjectsServiceTestAccess;
    // A failed headless run removes the project it made for itself, without a question, and so
    // does the start after such a run was killed.
    friend class ApplicationInitializationService;
    friend InterruptedRun recoverInterruptedRun(ApplicationProjectsService& projects);

    std::shared_ptr<Project> currentProject() const;
    ProjectDependencies dependencies() const;
    bool isLoading() const;
    void onProjectOpened(Project& project);
    void onLoadFinished();
    void releaseLoadingLock();
    void askForClosing(std::function<void()> closeAction, bool discardProject);
    void importLegacyProject(const QString& name, const QString& filePath, ProjectImportService::ImportMode mode);
    // Asks for the folder of the project's logs (the overlay's folder dialog); the project goes on
    // either answer.
    void askLogExportLocationAndDeleteProject(const QString& projectId, const QString& name);
    void deleteProject(const QString& projectIdOrLegacyProjectFilePath, const QString& name);
    void deleteCurrentProject(bool exportLogs);
    // Deletes the folder holding a legacy project file when that is safe; else CANNOT_DELETE_PROJECT.
    bool deleteLegacyProject(const QString& projectFilePath, const QString& name);
    static QString defaultProjectName();
    // The base name made free among the stored projects' names (a number counted up).
    static QString uniqueProjectNameFor(const QString& baseName);
    void onLegacyImportFinished(ProjectImportService::ProjectImportStatus status, const QString& name,
                                const QString& projectId);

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

// The folder that holds a stored project's own files.
QString projectFolder(const QUuid& id);

} // namespace application::services
