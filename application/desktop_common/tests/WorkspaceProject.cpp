/*
 * Opens, fills and closes the current project of ProjectService, a singleton shared by the whole
 * process. A project has to be opened before layers are added: without a current one, adding does
 * nothing.
 */
#include "WorkspaceProject.h"

#include "core/BusyStateController.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/OverlayController.h"
#include "kwproject/services/project/ProjectService.h"

void openWorkspaceProject(const QUuid& id, const QString& name, OverlayController* overlay, BusyStateController* busy)
{
    ProjectDependencies dependencies;
    dependencies.overlayController = overlay;
    dependencies.busyStateController = busy;
    auto project = Project::createEmptyProject(id, name, dependencies);
    // Loading is finished before the hand-over, while this function still owns the project.
    project->finishLoading(application::ProjectState::DEFAULT);
    ProjectService::instance()->setCurrentProject(std::move(project));
}

void closeWorkspaceProject() { ProjectService::instance()->setCurrentProject(nullptr); }

void addWorkspaceImageLayer(const data::storage::Layer& record)
{
    if (const auto project = ProjectService::instance()->currentProject())
        project->addLayer(new ImageLayer(record, project->imageManager()));
}
