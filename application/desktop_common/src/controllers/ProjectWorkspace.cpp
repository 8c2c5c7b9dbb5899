/*
 * Adapts the open project to the narrow interface the toolbar works with, and supplies the lookup
 * that finds it. Tool calls are forwarded to the project's annotation, boundary or measurement
 * back end, each fetched anew per call and skipped when null. The toolbar reaches all this through
 * projectWorkspaceSource, whose default wraps the project service's current project.
 */
#include "ProjectWorkspace.h"

#include "kwproject/entities/Project.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/MeasurementBackend.h"
#include "kwproject/services/project/ProjectService.h"

#include <utility>

namespace application::controllers {

namespace {

// The toolbar acting on one open project.
class ProjectToolbarWorkspace : public ProjectWorkspace {
public:
    explicit ProjectToolbarWorkspace(std::shared_ptr<Project> project) : project(std::move(project)) {}

    ProjectState projectState() const override { return project->projectState(); }
    void setProjectState(ProjectState state) override { project->setProjectState(state); }
    void setMapDisplayMode(MapDisplayMode mode) override { project->setMapDisplayMode(mode); }

    bool hasAnnotationBackend() const override { return project->annotationBackend() != nullptr; }
    bool editingAnnotation() const override
    {
        // A project without an annotation back end counts as not editing, so no question is asked
        // for it.
        return project->annotationBackend() && project->annotationBackend()->editingAnnotation();
    }
    void askForCancelAnnotation(std::function<void(notification::Option)> answer) override
    {
        // Without a back end the answer callback is not called at all, so a caller waiting for it
        // must check hasAnnotationBackend first, as the toolbar does.
        if (AnnotationBackend* annotations = project->annotationBackend())
            annotations->askForCancel(answer);
    }
    void addAnnotationStart(GeometryType type) override
    {
        if (AnnotationBackend* annotations = project->annotationBackend())
            annotations->addAnnotationStart(type);
    }
    void addPolygonStart(geometry::VisualGeometryType type) override
    {
        if (AnnotationBackend* annotations = project->annotationBackend())
            annotations->addPolygonStart(type);
    }

    bool hasBoundaryBackend() const override { return project->boundaryBackend() != nullptr; }
    void addBoundaryStart(geometry::VisualGeometryType type) override
    {
        if (BoundaryBackend* boundaries = project->boundaryBackend())
            boundaries->addBoundaryStart(type);
    }

    bool hasMeasurementBackend() const override { return project->measurementBackend() != nullptr; }
    void enterMeasurementMode(GeometryType type) override
    {
        if (MeasurementBackend* measurement = project->measurementBackend())
            measurement->enterMeasurementMode(type);
    }

private:
    // Shared ownership keeps the project alive while a pending toolbar action still holds this
    // wrapper, even after another project has become current.
    std::shared_ptr<Project> project;
};

} // namespace

// Each call makes a new wrapper, so two results for the same project are different pointers and
// must not be compared to tell projects apart.
std::shared_ptr<ProjectWorkspace> currentProjectWorkspace()
{
    std::shared_ptr<Project> project = ProjectService::instance()->currentProject();
    if (!project)
        return nullptr;
    return std::make_shared<ProjectToolbarWorkspace>(std::move(project));
}

ProjectWorkspaceSource& projectWorkspaceSource()
{
    // Created on first use and returned by reference: assigning to it changes the lookup for every
    // later click in the process.
    static ProjectWorkspaceSource source(&currentProjectWorkspace);
    return source;
}

} // namespace application::controllers
