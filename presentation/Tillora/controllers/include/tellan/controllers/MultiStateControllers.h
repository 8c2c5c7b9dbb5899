#pragma once

#include "tellan/controllers/DuzuzUvoCropSelectionController.h"

#include "kwproject/services/MapOverlayController.h"
#include "kwproject/services/MultiStateBackend.h"
#include "targeted_operations/TOpsCommon.h"

#include <QAbstractItemModel>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class CheckableItemModel;
class LayerItemsModel;
class Project;

namespace tellan::controllers {

class BoundariesObstaclesController;
class MultiModeBoundariesZoomHandler;

// The sidebar companion of a step-by-step tool's back end: offers its source layers, owns the
// boundary and obstacle ticks (handed to the back end with the resulting area after every change),
// moves the map per step, and puts the map overlay back as it was when the tool ends or the
// project closes.
class MultiStateController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("tellan/controllers/BoundariesObstaclesController.h")
    Q_PROPERTY(MultiStateBackend* backend READ backend WRITE setBackend NOTIFY backendChanged)
    Q_PROPERTY(QAbstractItemModel* sourceLayersModel READ sourceLayersModel NOTIFY sourceLayersModelChanged)
    Q_PROPERTY(tellan::controllers::BoundariesObstaclesController* boundariesObstaclesController READ
                   boundariesObstaclesController NOTIFY boundariesObstaclesControllerChanged)
public:
    explicit MultiStateController(QObject* parent = nullptr);
    ~MultiStateController() override;

    MultiStateBackend* backend() const { return m_backend; }
    void setBackend(MultiStateBackend* backend);
    QAbstractItemModel* sourceLayersModel() const;
    BoundariesObstaclesController* boundariesObstaclesController() const { return m_boundaries.get(); }

signals:
    void backendChanged();
    void sourceLayersModelChanged();
    void boundariesObstaclesControllerChanged();

public slots:
    void setSelectedLayer(int index);
    virtual void exitMode();
    void setLayerName(const QString& name);
    virtual void onBackendChanged();

public:
    // The zoom mode of a back-end state: 0 follow the layer, 1 zoom once to the ticks, 2 none.
    virtual int stepIndexForState(int state) const;

protected:
    std::shared_ptr<Project> project() const { return m_project.lock(); }
    void restoreWorkspace();

private:
    // Tests read the zoom strategy and whether the workspace was restored.
    friend struct MultiStateControllerTestAccess;
    MultiModeBoundariesZoomHandler* zoomHandler() const;

    // Hands the ticks and the area to the back end.
    void pushSelectionToBackend();
    void rebind();
    void createBoundariesObstaclesController(LayerItemsModel* items);

    // Guarded: a back end deleted by its service while the page is still open would otherwise
    // leave a dangling pointer that the next tick or exit dereferences.
    QPointer<MultiStateBackend> m_backend;
    std::shared_ptr<BoundariesObstaclesController> m_boundaries;
    std::weak_ptr<Project> m_project;
    MapOverlaySettings savedOverlaySettings;
    bool exitHandled = false;
    std::weak_ptr<MultiModeBoundariesZoomHandler> m_zoom;
};

// The targeted-operation creation sidebar's controller.
class CreateOperationController : public MultiStateController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CheckableItemModel* annotationsModel READ annotationsModel NOTIFY annotationsModelChanged)
public:
    explicit CreateOperationController(QObject* parent = nullptr) : MultiStateController(parent) {}

    CheckableItemModel* annotationsModel() const;
    int stepIndexForState(int state) const override;

signals:
    void annotationsModelChanged();

public slots:
    bool layerHasSprayAreas() const;
    void setSourceLayerForAnnotations(int index);
    void setFillingType(tops::common::OperationFillingType type);
    void onBackendChanged() override;
};

// The magic tool sidebar's controller.
class DidarAdarController : public MultiStateController {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DidarAdarController(QObject* parent = nullptr) : MultiStateController(parent) {}
    ~DidarAdarController() override;

    int stepIndexForState(int state) const override;
    Q_INVOKABLE void exitMode() override { MultiStateController::exitMode(); }

public slots:
    void onBackendChanged() override;
};

// The plant counting sidebar's controller: adds the crop step's choices, whose texts reach the
// back end at every change.
class PlantCountingController : public MultiStateController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tellan::controllers::DuzuzUvoCropSelectionController* cropSelection READ cropSelection CONSTANT)
public:
    explicit PlantCountingController(QObject* parent = nullptr) : MultiStateController(parent) {}

    DuzuzUvoCropSelectionController* cropSelection() const { return m_cropSelection; }
    int stepIndexForState(int state) const override;
    Q_INVOKABLE void exitMode() override { MultiStateController::exitMode(); }

public slots:
    void onBackendChanged() override;

private:
    void pushCropSelectionToBackend();

    QPointer<DuzuzUvoCropSelectionController> m_cropSelection;
};

} // namespace tellan::controllers
