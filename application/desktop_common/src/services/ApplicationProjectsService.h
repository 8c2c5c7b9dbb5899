#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class BusyStateController;
class BusyStateHandle;
class Project;
class UIApplication;
struct ProjectDependencies;

namespace application::services {

class ApplicationPageService;

// Creates, opens, closes, renames and deletes the projects of the open storage. The open project
// is the current project of the project service; this service loads it there and wires it to the
// rest of the application.
class ApplicationProjectsService : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ApplicationProjectsService)
    QML_UNCREATABLE("Created by the application, not from QML.")
    Q_PROPERTY(QObject* currentProject READ currentProjectObject NOTIFY currentProjectChanged)
    Q_PROPERTY(QString currentProjectName READ currentProjectName NOTIFY currentProjectChanged)
    Q_PROPERTY(QVariantList projects READ projects NOTIFY projectsChanged)
public:
    ApplicationProjectsService(UIApplication* application, BusyStateController* busy, ApplicationPageService* pages);
    ~ApplicationProjectsService() override;

    // A new project in the open storage, with its folders, made current. False when no storage is
    // open or the project cannot be stored; the reason is in `lastError`.
    Q_INVOKABLE bool createEmptyProject(int groupType = 0, const QString& groupValue = {});
    // Starts loading the stored project in the background; the project page shows once it is open.
    // False (nothing started) when another load runs or the project is not stored.
    Q_INVOKABLE bool loadDBProject(const QString& projectId,
                                   application::ProjectState startingState = application::ProjectState::DEFAULT);
    // The application's overlay controller, handed to every project opened from here on.
    void setOverlayController(QObject* controller) { m_overlay = controller; }
    // Whether a load is running (the loading lock is held).
    bool isLoading() const { return m_loading; }
    Q_INVOKABLE void closeCurrentProject();
    Q_INVOKABLE bool renameProject(const QString& projectId, const QString& name);
    Q_INVOKABLE bool deleteProject(const QString& projectId);

    std::shared_ptr<Project> currentProject() const;
    QObject* currentProjectObject() const;
    QString currentProjectName() const;
    // The stored projects, newest change first: maps with "id", "name", "modified".
    QVariantList projects() const;
    QString lastError() const { return m_lastError; }

    // The folder that holds a project's own files.
    static QString projectFolder(const QUuid& id);
    // Whether the folder holding a legacy project file may go with it: only the project's own
    // folder (no other project file in it, not the home folder, a root, the projects location or
    // a folder that holds it).
    static bool isDeletableLegacyProjectFolder(const QString& projectFilePath, const QString& projectFileSuffix);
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

    UIApplication* m_application;
    BusyStateController* m_busy;
    ApplicationPageService* m_pages;
    QObject* m_overlay = nullptr;
    bool m_loading = false;
    std::shared_ptr<BusyStateHandle> m_loadingBusy;
    QString m_lastError;
};

} // namespace application::services
