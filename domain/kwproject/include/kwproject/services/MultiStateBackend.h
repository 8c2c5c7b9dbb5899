#pragma once

#include "geometryio/Geometry.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>

class ImageLayer;
class LayersListFilterModel;
class Project;

// What QML sees of any step-by-step tool controller: the current step, the number of steps and
// whether the next step may be taken.
class StateControllerBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(int stateIndex READ stateIndex NOTIFY stateChanged)
    Q_PROPERTY(int currentState READ currentState NOTIFY stateChanged)
    Q_PROPERTY(bool canGoToNextState READ canGoToNextState NOTIFY canGoToNextStateChanged)
    Q_PROPERTY(int totalStates READ totalStates NOTIFY totalStatesChanged)
public:
    explicit StateControllerBase(QObject* parent = nullptr) : QObject(parent) {}

signals:
    void stateChanged();
    void canGoToNextStateChanged();
    void totalStatesChanged();

public:
    virtual int stateIndex() const = 0;
    virtual int currentState() const = 0;
    virtual int totalStates() const = 0;

public slots:
    virtual void goToNextState() = 0;
    virtual bool canGoToNextState() const = 0;
    virtual void exitMode() = 0;
};

// What the step-by-step tool back ends share (magic tool, plant counting, targeted operations):
// the open project, the source layers offered in the first step, the result layer's name, the
// boundaries and obstacles chosen for the tool, leaving the tool, and the question asked before
// work is thrown away. The most recently made back end is the project's active one.
class MultiStateBackend : public StateControllerBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
public:
    // One chosen boundary or obstacle: its kind, its id and its geometries.
    struct BoundaryGeometry {
        int kind = 0;
        QUuid id;
        corv::geometry::GeometryGroup<> geometries;
    };

    // Needs an open project (the project service's current one).
    explicit MultiStateBackend(QObject* parent = nullptr);
    ~MultiStateBackend() override;

    // Offers the project's layers of the filter (a LayersListFilterModel filter) as source layers.
    void createSourceLayersModel(int filter);
    // The workspace controllers' name for it.
    void buildSourceLayersModel(int filter) { createSourceLayersModel(filter); }
    LayersListFilterModel* sourceLayersModel() const { return sourceModel; }
    void setSelectedLayer(int row);
    void setLayerName(const QString& name);
    // The project's selected layer when it is an image layer.
    ImageLayer* selectedImageLayer() const;
    void setBoundaryItems(const QList<QObject*>& items) { boundaryItems = items; }
    // The workspace controllers' name for storing the ticked boundaries and obstacles.
    void setCheckedItems(const QList<QObject*>& items) { setBoundaryItems(items); }
    void setBoundaryGeometries(const QList<BoundaryGeometry>& geometries) { boundaryGeometries = geometries; }
    // The tool's working area: the union of the chosen boundaries minus the chosen obstacles. The
    // multi-state controller hands it over with every change of the ticks, as the controller's own
    // description has it; the back end's description lists only the ticked items and geometries.
    void setAreaGeometries(const corv::geometry::GeometryGroup<>& area) { workArea = area; }
    Project* project() const { return openProject; }

signals:
    void aboutToExit();
    void sourceLayersModelChanged();

public slots:
    void exitMode() override;
    virtual bool exitCurrentState() { return false; }
    // Asks before work is thrown away; true when a question was asked (the caller goes on only
    // from `onDecision`). The base class asks nothing.
    virtual bool confirmDiscardOnClose(std::function<void(bool)> onDecision)
    {
        Q_UNUSED(onDecision);
        return false;
    }

protected:
    // The labelling-tool exit question; `decided` gets true only for YES.
    void askExitConfirmation(std::function<void(bool)> decided);
    // The ticked boundaries and obstacles and their geometries, for the tools' own steps.
    const QList<QObject*>& selectedBoundaryItems() const { return boundaryItems; }
    const QList<BoundaryGeometry>& selectedBoundaryGeometries() const { return boundaryGeometries; }

private:
    // The tests read the handed-over working area, the layer a leave goes back to and the name.
    friend struct MultiStateBackendTestAccess;
    const corv::geometry::GeometryGroup<>& areaGeometries() const { return workArea; }
    QUuid previousLayer() const { return previousLayerId; }

    QList<QObject*> boundaryItems;
    QList<BoundaryGeometry> boundaryGeometries;
    LayersListFilterModel* sourceModel = nullptr;

protected:
    // The name chosen for the result layer.
    QString layerName;

private:
    QUuid previousLayerId;
    QPointer<Project> openProject;
    // The working area the multi-state controller hands over with the ticks.
    corv::geometry::GeometryGroup<> workArea;
};
