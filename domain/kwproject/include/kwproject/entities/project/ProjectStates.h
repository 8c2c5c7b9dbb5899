#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QObject>
#include <QPointer>
#include <QUuid>

#include <memory>

class Project;

namespace core::entities::project {

// One workspace mode of an open project. Created when the mode is entered and destroyed when it is
// left: the constructor and `enter` switch the map's behaviour on, the destructor switches off what
// the state itself switched on. A state that asks the project for another state is destroyed by
// that request and does nothing after it.
class ProjectState : public QObject {
    Q_OBJECT
public:
    ProjectState(Project* project, application::ProjectState previousState, application::ProjectState state);
    ~ProjectState() override;

    // Called once the state is current and the previous state object is gone.
    virtual void enter() {}
    // The user finishes the mode: by default back to the default map.
    virtual void goToNextState();

    // The state object of a workspace mode; modes without a class of their own get this base.
    static std::unique_ptr<ProjectState> create(Project* project, application::ProjectState previousState,
                                                application::ProjectState state);

    QPointer<Project> project;
    // The state current when this one was created (INVALID for a project's first state).
    const application::ProjectState previousState;
    // This object's own value; the manager's current state.
    const application::ProjectState state;

protected:
    void request(application::ProjectState next);
};

class DefaultState : public ProjectState {
    Q_OBJECT
public:
    DefaultState(Project* project, application::ProjectState previousState);
    ~DefaultState() override;
    void enter() override;
};

// The magic tool and plant counting (the two behave alike): finishing goes to boundary editing
// when a boundary was created during the mode, with that boundary selected.
class MagicToolState : public ProjectState {
    Q_OBJECT
public:
    MagicToolState(Project* project, application::ProjectState previousState);
    void enter() override;
    void goToNextState() override;

private:
    QUuid createdBoundaryId;
};

class PlantCountingState : public ProjectState {
    Q_OBJECT
public:
    PlantCountingState(Project* project, application::ProjectState previousState);
    void enter() override;
    void goToNextState() override;

private:
    QUuid createdBoundaryId;
};

class IndexCalculatorState : public ProjectState {
    Q_OBJECT
public:
    IndexCalculatorState(Project* project, application::ProjectState previousState);
    void goToNextState() override;
};

class CompareState : public ProjectState {
    Q_OBJECT
public:
    CompareState(Project* project, application::ProjectState previousState);
    ~CompareState() override;
    void enter() override;
};

class MeasureState : public ProjectState {
    Q_OBJECT
public:
    MeasureState(Project* project, application::ProjectState previousState);
    ~MeasureState() override;
    void enter() override;

protected slots:
    void onAnnotationStateChanged(application::AnnotationState state);
};

class AnnotationState : public ProjectState {
    Q_OBJECT
public:
    AnnotationState(Project* project, application::ProjectState previousState);
    ~AnnotationState() override;
    void enter() override;
    // Asks before an annotation being edited is dropped; leaves only when the user agrees.
    void goToNextState() override;

private:
    // Annotating belongs to one layer: another layer selected ends the mode.
    void onSelectedLayerChanged();
};

class ScanImageSummaryState : public ProjectState {
    Q_OBJECT
public:
    ScanImageSummaryState(Project* project, application::ProjectState previousState);
    void goToNextState() override;
};

class ExportState : public ProjectState {
    Q_OBJECT
public:
    ExportState(Project* project, application::ProjectState previousState);
    void goToNextState() override;
};

class TrimState : public ProjectState {
    Q_OBJECT
public:
    TrimState(Project* project, application::ProjectState previousState);
    void goToNextState() override;
};

class BoundaryState : public ProjectState {
    Q_OBJECT
public:
    BoundaryState(Project* project, application::ProjectState previousState);
    ~BoundaryState() override;
    void enter() override;
    void goToNextState() override;
};

class SatelliteImportState : public ProjectState {
    Q_OBJECT
public:
    SatelliteImportState(Project* project, application::ProjectState previousState);
    ~SatelliteImportState() override;
    void enter() override;
};

class TOperationState : public ProjectState {
    Q_OBJECT
public:
    TOperationState(Project* project, application::ProjectState previousState);
};

class BasemapLayerState : public ProjectState {
    Q_OBJECT
public:
    BasemapLayerState(Project* project, application::ProjectState previousState);
    void enter() override;
};

} // namespace core::entities::project
