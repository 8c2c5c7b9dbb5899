#pragma once

#include "common/enums/ApplicationEnums.h"
#include "kwproject/entities/Project.h"

#include <QFuture>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

#include <functional>
#include <memory>

namespace data::storage {
class Boundary;
class Layer;
class Project;
} // namespace data::storage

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
    // Waits for the running load, if any.
    void waitForLoad();

    // Builds the project of a stored record with its layers and boundary (worker thread); the
    // result lives in the application's thread. Throws what storage or layer creation throws.
    static std::unique_ptr<Project> loadProjectData(const data::storage::Project& stored,
                                                    application::ProjectState startState,
                                                    const ProjectDependencies& dependencies);

signals:
    void currentProjectChanged();

private:
    ProjectService() = default;
    static bool loadLayer(const data::storage::Layer& record, Project& project);
    static bool loadBoundary(const data::storage::Boundary& record, Project& project);

    std::shared_ptr<Project> current;
    mutable QRecursiveMutex mutex;
    using LoadedProject = std::shared_ptr<std::shared_ptr<Project>>;
    QFuture<LoadedProject> loadFuture;
};
