#pragma once

#include "common/enums/ApplicationEnums.h"
#include "core/NotificationTypes.h"
#include "kwproject/models/VisualGeometryTypes.h"

#include <functional>
#include <memory>

namespace application::controllers {

// What the project toolbar changes on the open project: its workspace state, the map display
// and the start of its annotation, boundary and measurement tools. The open project provides it.
class ProjectWorkspace {
public:
    virtual ~ProjectWorkspace() = default;

    virtual ProjectState projectState() const = 0;
    virtual void setProjectState(ProjectState state) = 0;
    virtual void setMapDisplayMode(MapDisplayMode mode) = 0;

    // The annotation back end: false when the project has none.
    virtual bool hasAnnotationBackend() const = 0;
    virtual bool editingAnnotation() const = 0;
    // Asks the user whether to abandon the annotation being edited; the answer may come later.
    virtual void askForCancelAnnotation(std::function<void(notification::Option)> answer) = 0;
    virtual void addAnnotationStart(GeometryType type) = 0;
    virtual void addPolygonStart(geometry::VisualGeometryType type) = 0;

    virtual bool hasBoundaryBackend() const = 0;
    virtual void addBoundaryStart(geometry::VisualGeometryType type) = 0;

    virtual bool hasMeasurementBackend() const = 0;
    virtual void enterMeasurementMode(GeometryType type) = 0;
};

// Turns the clicks on the project workspace's tool buttons into changes of the open project's
// workspace state and the start of the matching tool. One per open project.

// The project service's current project as the toolbar acts on it; null when none is open.
std::shared_ptr<ProjectWorkspace> currentProjectWorkspace();

// Where the toolbar looks up the open project at each click (currentProjectWorkspace unless a
// test stands a recording project in).
using ProjectWorkspaceSource = std::function<std::shared_ptr<ProjectWorkspace>()>;
ProjectWorkspaceSource& projectWorkspaceSource();

} // namespace application::controllers
