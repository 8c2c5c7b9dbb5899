/*
 * Turns a toolbar button into a change of the open project. A click first looks the project up
 * through projectWorkspaceSource, then takes one of two paths: buttons that just switch the
 * workspace state act at once, while tool buttons become a WorkspaceAction built by the helpers
 * here. Such an action goes through processButtonClicked, which may put a question to the user
 * first if an annotation is being edited. Listeners learn the outcome from buttonClickProcessed or
 * buttonClickCanceled.
 */
#include "desktop_common/controllers/ProjectToolbarController.h"

#include "ProjectWorkspace.h"

#include <QPointer>

namespace application::controllers {

using geometry::VisualGeometryType;

namespace {

// The buttons that only switch the workspace, whatever is being edited.
bool workspaceState(ProjectToolbarButtonId id, ProjectState* state)
{
    // On false *state is left untouched, and buttonClicked goes on to look for a tool action
    // instead.
    switch (id) {
    case ProjectToolbarButtonId::IMPORT: *state = ProjectState::IMPORT; return true;
    case ProjectToolbarButtonId::EXPORT: *state = ProjectState::EXPORT; return true;
    case ProjectToolbarButtonId::CREATE_INDICES: *state = ProjectState::INDEX; return true;
    case ProjectToolbarButtonId::CREATE_OPERATION: *state = ProjectState::TARGETED_OPERATION; return true;
    case ProjectToolbarButtonId::CREATE_BASEMAP_LAYER: *state = ProjectState::BASEMAP_LAYER; return true;
    case ProjectToolbarButtonId::MAGIC_TOOL: *state = ProjectState::MAGIC_TOOL; return true;
    case ProjectToolbarButtonId::PLANT_COUNTING: *state = ProjectState::PLANT_COUNTING; return true;
    default: return false;
    }
}

using WorkspaceAction = std::function<void(ProjectWorkspace&)>;

WorkspaceAction annotate(GeometryType type)
{
    return [type](ProjectWorkspace& p) {
        p.setProjectState(ProjectState::ANNOTATE);
        p.addAnnotationStart(type);
    };
}

WorkspaceAction annotatePolygon(VisualGeometryType type)
{
    return [type](ProjectWorkspace& p) {
        p.setProjectState(ProjectState::ANNOTATE);
        p.addPolygonStart(type);
    };
}

// The state changes to MEASURE even for a project without a measurement back end; just the tool
// start is skipped then.
WorkspaceAction measure(GeometryType type)
{
    return [type](ProjectWorkspace& p) {
        p.setProjectState(ProjectState::MEASURE);
        if (p.hasMeasurementBackend())
            p.enterMeasurementMode(type);
    };
}

// Unlike annotate and measure, this leaves the workspace state alone; switching to BOUNDARY is the
// work of the separate BOUNDARY button.
WorkspaceAction addBoundary(VisualGeometryType type)
{
    return [type](ProjectWorkspace& p) {
        if (p.hasBoundaryBackend())
            p.addBoundaryStart(type);
    };
}

// An id without a tool gives an empty function, which buttonClicked tests before use, since
// calling an empty std::function throws.
WorkspaceAction toolAction(ProjectToolbarButtonId id)
{
    using B = ProjectToolbarButtonId;
    switch (id) {
    case B::ANNOTATE_ADD_POINT: return annotate(GeometryType::POINT);
    case B::ANNOTATE_ADD_LINE: return annotate(GeometryType::LINE);
    case B::ANNOTATE_ADD_AREA: return annotate(GeometryType::POLYGON);
    case B::ANNOTATE_COUNT: return annotate(GeometryType::MULTIPOINT);
    case B::ANNOTATE_SAM: return annotatePolygon(VisualGeometryType::ANNOTATION_SAM);
    case B::DOUBLE_SCREEN:
        return [](ProjectWorkspace& p) {
            // From DEFAULT the first click enters COMPARE and leaves the display mode as it is; a
            // second click, now in COMPARE, sets DOUBLE.
            if (p.projectState() == ProjectState::COMPARE)
                p.setMapDisplayMode(MapDisplayMode::DOUBLE);
            else
                p.setProjectState(ProjectState::COMPARE);
        };
    case B::SPLIT_SCREEN:
        return [](ProjectWorkspace& p) {
            if (p.projectState() != ProjectState::COMPARE)
                p.setProjectState(ProjectState::COMPARE);
            // Set in either case, so a single click from any state ends in COMPARE with SPLIT.
            p.setMapDisplayMode(MapDisplayMode::SPLIT);
        };
    case B::MEASURE_LINE: return measure(GeometryType::LINE);
    case B::MEASURE_AREA: return measure(GeometryType::POLYGON);
    case B::DEFAULT_VIEW: return [](ProjectWorkspace& p) { p.setProjectState(ProjectState::DEFAULT); };
    case B::BOUNDARY: return [](ProjectWorkspace& p) { p.setProjectState(ProjectState::BOUNDARY); };
    case B::BOUNDARY_ADD_DEFAULT: return addBoundary(VisualGeometryType::BOUNDARY);
    case B::BOUNDARY_ADD_SAM: return addBoundary(VisualGeometryType::BOUNDARY_SAM);
    case B::BOUNDARY_ADD_OBSTACLE: return addBoundary(VisualGeometryType::OBSTACLE);
    case B::BOUNDARY_ADD_OBSTACLE_SAM: return addBoundary(VisualGeometryType::OBSTACLE_SAM);
    // The TOPS shapes are drawn as annotation polygons: they switch to ANNOTATE and use the
    // annotation back end, not the boundary one.
    case B::BOUNDARY_TOPS_ADD_DEFAULT: return annotatePolygon(VisualGeometryType::BOUNDARY_TOPS);
    case B::BOUNDARY_TOPS_ADD_OBSTACLE: return annotatePolygon(VisualGeometryType::OBSTACLE_TOPS);
    default: return {};
    }
}

} // namespace

ProjectToolbarController::ProjectToolbarController(QObject* parent)
    : QObject(parent)
{
}

void ProjectToolbarController::buttonClicked(ProjectToolbarButtonId buttonId)
{
    // The project is kept until the action has run, also when the answer to a question comes late.
    std::shared_ptr<ProjectWorkspace> project = projectWorkspaceSource()();
    if (!project)
        return;
    ProjectState state = ProjectState::INVALID;
    // These buttons skip the question about an annotation being edited, which is asked in
    // processButtonClicked alone.
    if (workspaceState(buttonId, &state)) {
        project->setProjectState(state);
        emit buttonClickProcessed(buttonId);
        return;
    }
    // An id known to neither lookup does nothing and emits no signal.
    if (WorkspaceAction action = toolAction(buttonId))
        processButtonClicked(buttonId, [project, action] { action(*project); });
}

void ProjectToolbarController::processButtonClicked(ProjectToolbarButtonId buttonId, Action action)
{
    const std::shared_ptr<ProjectWorkspace> project = projectWorkspaceSource()();
    if (project && project->hasAnnotationBackend() && project->editingAnnotation()) {
        // The controller may be gone when the answer arrives. The action does not depend on it and
        // still runs on YES; just the signal is dropped.
        QPointer<ProjectToolbarController> self(this);
        // Any answer other than YES counts as a refusal: the action is discarded and the
        // annotation stays in editing as far as this code is concerned.
        project->askForCancelAnnotation([self, buttonId, action](notification::Option answer) {
            if (answer == notification::YES) {
                action();
                if (self)
                    emit self->buttonClickProcessed(buttonId);
            } else if (self) {
                emit self->buttonClickCanceled(buttonId);
            }
        });
        return;
    }
    action();
    emit buttonClickProcessed(buttonId);
}

} // namespace application::controllers
