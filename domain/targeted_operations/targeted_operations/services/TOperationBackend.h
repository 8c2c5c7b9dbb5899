/*
 * Declares the object QML binds to for one operation layer, reaching the renderer, zone image
 * manager, toolbar and statistics flag through properties. Setting it up takes two steps,
 * construction and then initialize(), as TOperationService::makeBackend does. The grid definition
 * is shared, read-only state: a change arrives as a new object through setGridDefinition, never as
 * an edit of the old one. Parts held by unique_ptr are lent out as raw pointers, while the zone
 * image manager can also be co-owned by callers.
 */
#pragma once

#include "kwimage/GridDefinition.h"
#include "kwimage/GridSetupHandler.h"
#include "kwimage/ShaderTextureImageProvider.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <memory>

class AbstractLayer;
#include "kwmap/MapService.h"
#include "targeted_operations/entities/OperationLayer.h"
class Project;

namespace tops::controllers {
class GridSetupHandler;
}
namespace tops::helpers {
class ZonesStatisticsCalculator;
}

namespace tops::services {

class MixpanelEventGenerator;
struct TOperationTestAccess;
class TOpsGridRenderBackend;
class TOperationToolbarService;
class ZonesGridImageManager;

// The object behind one operation layer shown on a map: its grid setup, grid renderer, zone grid
// image manager, editing toolbar, statistics and usage events. The export, upload and zonation
// pages bracket grid changes with startEditing and finishEditing or cancelEditing.
class TOperationBackend : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
    Q_MOC_INCLUDE("targeted_operations/services/TOpsGridRenderBackend.h")
    Q_MOC_INCLUDE("targeted_operations/services/ZonesGridImageManager.h")
    Q_MOC_INCLUDE("targeted_operations/services/TOperationToolbarService.h")
    Q_PROPERTY(tops::services::TOpsGridRenderBackend* gridRenderBackend READ gridRenderBackend NOTIFY
                   gridRenderBackendChanged)
    Q_PROPERTY(tops::services::ZonesGridImageManager* zonesGridImageManager READ zonesGridImageManager NOTIFY
                   zonesGridImageManagerChanged)
    Q_PROPERTY(tops::services::TOperationToolbarService* toolbarService READ toolbarService CONSTANT)
    Q_PROPERTY(corv::image::GridSetupHandler* gridSetupHandler READ gridSetupHandler NOTIFY gridSetupHandlerChanged)
    Q_PROPERTY(bool statisticsActive READ statisticsActive WRITE setStatisticsActive NOTIFY statisticsActiveChanged)
public:
    TOperationBackend(std::weak_ptr<Project> project, AbstractLayer* layer,
                      corv::image::ShaderTextureImageProvider& provider, QObject* parent = nullptr);
    // Defined out of line because the unique_ptr members point to types that are only
    // forward-declared here; deleting them needs the full classes.
    ~TOperationBackend() override;

    // Second construction step; the creator calls it once the constructor has returned.
    void initialize();

    // Borrowed pointer, null while no renderer exists. Read it again on gridRenderBackendChanged
    // instead of keeping it.
    TOpsGridRenderBackend* gridRenderBackend() const { return m_gridRenderBackend.get(); }
    ZonesGridImageManager* zonesGridImageManager() const { return m_zonesGridImageManager.get(); }
    // Gives the caller a share in the manager, which then stays alive even if this object drops or
    // replaces its own.
    std::shared_ptr<ZonesGridImageManager> sharedZonesGridImageManager() const { return m_zonesGridImageManager; }
    // The property is CONSTANT, so QML gets no notice of a change. Replacing the toolbar after QML
    // has read it would leave bindings on the old pointer.
    TOperationToolbarService* toolbarService() const { return m_toolbarService.get(); }
    // Returns the corv::image type although the member has the tops::controllers type of the same
    // name; the body needs the full class, so it cannot be inline here.
    corv::image::GridSetupHandler* gridSetupHandler() const;
    bool statisticsActive() const { return m_statisticsActive; }
    void setStatisticsActive(bool value);
    std::shared_ptr<const corv::image::GridDefinition> gridDefinition() const { return m_gridDefinition; }
    void setGridDefinition(std::shared_ptr<const corv::image::GridDefinition> gridDefinition);
    // The zone grid image the manager publishes now; empty without a manager.
    std::shared_ptr<QImage> zonesGridImage() const;
    // Paints the boundaries, obstacles and spray areas into the zone grid.
    void applyFinalGrid();

    Q_INVOKABLE void startEditing();
    Q_INVOKABLE void finishEditing();
    Q_INVOKABLE void cancelEditing();

public slots:
    void resetGridDefinition();

signals:
    void gridRenderBackendChanged();
    void gridSetupHandlerChanged();
    void gridDefinitionChanged();
    void zonesGridImageManagerChanged();
    void statisticsActiveChanged();

private slots:
    void updateZonesGridImageManager();
    void createGridRenderBackend();

private:
    friend struct TOperationTestAccess;
    helpers::ZonesStatisticsCalculator* statisticsCalculator() const { return m_statisticsCalculator.get(); }
    OperationLayer* layer() const;

    void afterGridRenderBackend();

    // Weak, so this object does not keep a closed project alive; lock it and check the result at
    // each use.
    std::weak_ptr<Project> m_project;
    // Turns null by itself when the layer is destroyed.
    QPointer<OperationLayer> m_layer;
    bool m_rightMap = false;
    QPointer<MapService> m_mapService;
    // A plain reference: the provider has to outlive this object.
    corv::image::ShaderTextureImageProvider& m_provider;
    std::unique_ptr<tops::controllers::GridSetupHandler> m_gridSetupHandler;
    std::shared_ptr<const corv::image::GridDefinition> m_gridDefinition;
    std::unique_ptr<TOpsGridRenderBackend> m_gridRenderBackend;
    std::unique_ptr<TOperationToolbarService> m_toolbarService;
    std::shared_ptr<ZonesGridImageManager> m_zonesGridImageManager;
    std::unique_ptr<MixpanelEventGenerator> m_eventGenerator;
    std::unique_ptr<helpers::ZonesStatisticsCalculator> m_statisticsCalculator;
    bool m_statisticsActive = false;
    double m_rotationAtEditStart = 0.0;
    bool m_editStarted = false;
    // Handle to a single connection, which allows cutting just that one and leaving the others in
    // place.
    QMetaObject::Connection m_managerGridConnection;
};

} // namespace tops::services
