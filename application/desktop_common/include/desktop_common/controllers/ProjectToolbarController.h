#pragma once

#include "common/enums/ApplicationEnums.h"
#include "core/NotificationTypes.h"
#include "kwproject/models/VisualGeometryTypes.h"

#include <QObject>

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
class ProjectToolbarController : public QObject {
    Q_OBJECT
public:
    // The project open at the moment of a click (null: none).
    using CurrentProject = std::function<std::shared_ptr<ProjectWorkspace>()>;

    explicit ProjectToolbarController(CurrentProject currentProject, QObject* parent = nullptr);

    Q_INVOKABLE void buttonClicked(application::ProjectToolbarButtonId buttonId);

signals:
    void buttonClickProcessed(application::ProjectToolbarButtonId buttonId);
    // The user kept the annotation being edited: the click's action did not run.
    void buttonClickCanceled(application::ProjectToolbarButtonId buttonId);

private:
    using Action = std::function<void(ProjectWorkspace&)>;
    void processButtonClicked(std::shared_ptr<ProjectWorkspace> project, ProjectToolbarButtonId buttonId, Action action);

    CurrentProject m_currentProject;
};

} // namespace application::controllers
