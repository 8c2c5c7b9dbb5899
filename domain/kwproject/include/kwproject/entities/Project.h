#pragma once

#include "common/enums/ApplicationEnums.h"
#include "kwproject/entities/AbstractProject.h"
#include "kwimage/ImageManager.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QUuid>

#include <memory>

class BoundaryBackend;
namespace core::entities::project {
class CompareState;
class SatelliteImportState;
} // namespace core::entities::project
class MultiStateBackend;
class BusyStateController;
class LayerItemsModel;
class MapItemPicker;
class MapOverlayController;
class MeasurementBackend;
class AnnotationBackend;
class ProjectStatistics;
class SnapshotService;
class LocalizationService;
class MapService;
class ProjectData;
namespace data::storage {
class Layer;
}
class QQmlEngine;
class QQmlPropertyMap;
namespace corv::config {
class Config;
}
namespace core::services::project {
class ProjectStateManager;
}

// Application-wide objects handed to every project; the project does not own them. The shell
// fills them with the overlay controller, its localization service, the busy-state controller,
// its configuration and its QML engine.
struct ProjectDependencies {
    QObject* overlayController = nullptr;
    LocalizationService* applicationObjectA = nullptr;
    BusyStateController* busyStateController = nullptr;
    corv::config::Config* applicationObjectB = nullptr;
    QQmlEngine* applicationObjectC = nullptr;
};

// The open project: its layers (through ProjectData), the layer list model, the raster registry
// shared with its layers and its boundary layer. Stores its record and its layers on every change
// once loading has finished.
class Project : public AbstractProject {
    Q_OBJECT
    Q_MOC_INCLUDE("kwproject/models/AbstractLayer.h")
    Q_MOC_INCLUDE("kwproject/models/LayerItemsModel.h")
    Q_MOC_INCLUDE("kwproject/models/LayersListModel.h")
    Q_MOC_INCLUDE("kwmap/MapService.h")
    Q_MOC_INCLUDE(<QQmlPropertyMap>)
    Q_MOC_INCLUDE("kwproject/services/BoundaryBackend.h")
    Q_MOC_INCLUDE("kwproject/services/MapItemPicker.h")
    Q_MOC_INCLUDE("kwproject/services/MapOverlayController.h")
    Q_MOC_INCLUDE("kwproject/services/MeasurementBackend.h")
    Q_MOC_INCLUDE("kwproject/services/AnnotationBackend.h")
    Q_MOC_INCLUDE("kwproject/entities/ProjectStatistics.h")
    QML_NAMED_ELEMENT(Project)
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(application::MapDisplayMode mapDisplayMode READ mapDisplayMode NOTIFY mapDisplayModeChanged)
    Q_PROPERTY(application::ProjectState projectState READ projectState WRITE setProjectState NOTIFY projectStateChanged)
    Q_PROPERTY(LayersListModel* layersModel READ layersModel CONSTANT)
    Q_PROPERTY(LayerItemsModel* boundaryModel READ boundaryModel NOTIFY boundaryModelChanged)
    Q_PROPERTY(MapItemPicker* mapItemPicker READ mapItemPicker CONSTANT)
    Q_PROPERTY(MapOverlayController* mapOverlayController READ mapOverlayController CONSTANT)
    Q_PROPERTY(AnnotationBackend* annotationBackend READ annotationBackend CONSTANT)
    Q_PROPERTY(BoundaryBackend* boundaryBackend READ boundaryBackend NOTIFY boundaryBackendChanged)
    Q_PROPERTY(MeasurementBackend* measurementBackend READ measurementBackend NOTIFY measurementBackendChanged)
    Q_PROPERTY(AbstractLayer* selectedLayer READ selectedLayer NOTIFY selectedLayerChanged)
    Q_PROPERTY(AbstractLayer* rightMapSelectedLayer READ rightMapSelectedLayer NOTIFY rightMapSelectedLayerChanged)
    Q_PROPERTY(MapService* mapService READ mapService CONSTANT)
    Q_PROPERTY(ProjectStatistics* statistics READ statistics CONSTANT)
    Q_PROPERTY(QQmlPropertyMap* customProperties READ customProperties NOTIFY customPropertiesChanged)
public:
    // Takes `data` as child.
    Project(ProjectData* data, const ProjectDependencies& dependencies);
    ~Project() override;

    // A new project with an empty record of the given id and name, ready for use.
    static std::unique_ptr<Project> createEmptyProject(const QUuid& id, const QString& name,
                                                       const ProjectDependencies& dependencies);

    QString id() const override;
    QString name() const override;
    QString description() const override;
    virtual void setName(const QString& name);
    void setDescription(const QString& description);

    QString assignmentName(int kind) const override;
    // The name of the farm, client, company, crop type or crop variety the project is assigned to.
    QString projectGroupName(application::ProjectGroupType type) const { return assignmentName(static_cast<int>(type)); }
    std::shared_ptr<ImageManager> imageManager() const override { return m_imageManager; }
    QObject* busyStateController() const override;
    BoundaryLayer* boundaryLayer() const override;
    LayersListModel* layersModel() const override { return m_layersModel; }
    QSet<QString> layerNames() const override;
    // The names in use, as the imports that make a new layer's name unique call them.
    QSet<QString> usedLayerNames() const { return layerNames(); }
    void addLayers(const QList<AbstractLayer*>& list) override;
    AbstractLayer* selectedLayer() const override;
    AbstractLayer* rightMapSelectedLayer() const;
    Q_INVOKABLE void selectAndCenterLayer(const QUuid& id) override;
    AbstractLayer* layer(const QUuid& id) const override;
    LayerItemsModel* boundaryModel() const;

    const ProjectDependencies& dependencies() const { return m_dependencies; }
    // The program's engine configuration (its "-c" and "-f" options); an empty one when the
    // project was made without it.
    const corv::config::Config& configuration() const;
    ProjectData* projectData() const { return m_data; }

    // Adds a layer (null is ignored); stored at once unless the project is loading.
    void addLayer(AbstractLayer* layer);
    void removeLayer(const QUuid& id);
    Q_INVOKABLE bool renameLayer(const QUuid& id, const QString& newName);
    // Asks the user first; the layer goes only on YES.
    Q_INVOKABLE void askRemoveLayer(const QUuid& id);
    // The layer names in lower case, for QML's case-insensitive duplicate check.
    Q_INVOKABLE QStringList layerNamesForValidation() const;
    // Turns the kept measurement into an annotation of the selected layer, in the annotate mode.
    Q_INVOKABLE void storeCurrentMeasurementAsAnnotation();
    Q_INVOKABLE void setSelectedLayer(const QUuid& id = {});
    Q_INVOKABLE void setRightMapSelectedLayer(const QUuid& id = {});
    // What the layer information panel shows of a layer's raster (empty for a layer without one).
    Q_INVOKABLE ImageInformation gatherImageInformationForLayer(const QUuid& id) const override;
    // Moves the main map to the layer's bounds, clear of the panels' margins.
    Q_INVOKABLE void centerLayer(const QUuid& id);
    // Warns that the selected item's data is missing (its storage folder is not the one in use).
    Q_INVOKABLE void notifyItemMissingData() const;
    void clearRightMapSelection() { setRightMapSelectedLayer({}); }

    MapService* mapService() const { return m_mapService; }
    MapItemPicker* mapItemPicker() const { return m_mapItemPicker; }
    ProjectStatistics* statistics() const { return m_statistics; }
    MapOverlayController* mapOverlayController() const { return m_mapOverlayController; }

    // The workspace mode, held by the project's state manager.
    application::ProjectState projectState() const;
    void setProjectState(application::ProjectState state) override;
    Q_INVOKABLE void goToNextProjectState() override;

    BoundaryBackend* boundaryBackend() const;
    MeasurementBackend* measurementBackend() const;
    // The annotations of the selected layer: one back end for the project's lifetime.
    AnnotationBackend* annotationBackend() const { return m_annotationBackend; }
    // Makes sure a boundary layer exists and installs a new boundary back end over it.
    void createBoundaryBackend();
    // Replaces the back end (null removes it); the old one is scheduled for deletion.
    void setBoundaryBackend(BoundaryBackend* backend);
    void createMeasurementBackend();
    void setMeasurementBackend(MeasurementBackend* backend);

    // Selects the boundary item in the boundary layer and moves the map to it.
    Q_INVOKABLE void selectAndCenterBoundary(const QUuid& id);
    // For a comparison: the main map keeps (or gets) a layer, the right map the next one with data.
    void selectDefaultRightMapLayer();
    // The workspace states' name for it.
    void selectLayersForComparison() { selectDefaultRightMapLayer(); }
    // The layer to show again on the main map when the plain map comes back.
    void rememberLayerId(const QUuid& id) { m_rememberedLayerId = id; }
    void restoreRememberedLayer() { setSelectedLayer(m_rememberedLayerId); }
    // The project's own names for the two above.
    void setRememberedLayerId(const QUuid& id) { rememberLayerId(id); }
    void selectRememberedLayer() { restoreRememberedLayer(); }
    // The step-by-step tool back end asked before the project closes (null: none).
    MultiStateBackend* activeBackend() const;
    void setActiveBackend(MultiStateBackend* backend);
    MultiStateBackend* activeMultiStateBackend() const { return activeBackend(); }
    void setActiveMultiStateBackend(MultiStateBackend* backend) { setActiveBackend(backend); }
    bool isProcessing() const { return m_isProcessing; }
    void setProcessing(bool value);
    QQmlPropertyMap* customProperties() const { return m_customProperties; }
    // Who deletes a QObject published as a custom property: the project (a per-project service
    // handed over to it), or its publisher, which owns it and only shows it to QML (an editing
    // controller, a page's controller). The project must never delete what its publisher owns:
    // closing the project while a segmentation outline was open deleted its editing controller
    // twice (once here, once by its owner) and crashed the program on quit.
    enum class PropertyOwner { PROJECT, PUBLISHER };
    // Publishes a value for QML under `key`; a published QObject that is destroyed elsewhere
    // leaves an invalid value behind.
    void setCustomProperty(const QString& key, const QVariant& value, PropertyOwner owner = PropertyOwner::PROJECT);
    // Clears the key; a QObject published there is deleted when the project owns it.
    void removeCustomProperty(const QString& key);

    // Saves the record; false (and `onStoreProjectFailed`) when the store refused it.
    bool storeProject();
    void setLoading();
    bool isLoading() const { return m_loading; }
    void finishLoading(application::ProjectState startState);
    application::ProjectState startState() const { return initialState; }

    application::MapDisplayMode mapDisplayMode() const { return m_mapDisplayMode; }
    void setMapDisplayMode(application::MapDisplayMode mode);
    qint64 elapsedSinceOpen() const { return m_lifetimeTimer.elapsed(); }
    QVariantList imageLayerTypes() const;

signals:
    void projectStateAboutToBeChanged(application::ProjectState oldState, application::ProjectState newState);
    void projectStateChanged(application::ProjectState oldState, application::ProjectState newState);
    void mapDisplayModeChanged(application::MapDisplayMode mapDisplayMode);
    void selectedLayerAboutToBeChanged(AbstractLayer* oldLayer, AbstractLayer* newLayer);
    void selectedLayerChanged(AbstractLayer* layer);
    void rightMapSelectedLayerAboutToBeChanged(AbstractLayer* oldLayer, AbstractLayer* newLayer);
    void rightMapSelectedLayerChanged(AbstractLayer* layer);
    void measurementBackendChanged();
    void boundaryBackendChanged();
    void compositeChanged();
    void endProjectLoading();
    // A failed processing run asks for the project's deletion (with its logs exported first).
    void triggerDeleteProject(bool exportLogs);
    void requestMapImageUpdate(application::MapPosition map, AbstractLayer* layer);
    void setSelectedLayersFinished();
    void customPropertiesChanged();
    void projectAboutToBeClosed();
    void isProcessingChanged();
    void onStoreProjectFailed();
    void onStoreBoundaryFailed(QString boundaryName);
    void onStoreLayerFaield(QString layerName);
    void onLayerStored(QUuid layerId);
    void onLayerRemovedFromStorage(std::shared_ptr<data::storage::Layer> layerData);
    void onLayerRemoveFromStorageFailed(QString layerName);
    void itemAdded(QUuid id);
    // The field report dialog asks for the PDF export options (the project is in the export state).
    void goToPdfExport();
    void boundaryModelChanged();

private slots:
    void onLayersAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void setSelectedLayer(const QUuid& id, application::MapPosition map);
    void onLayerRemoved(QUuid id, application::LayerType layerType);
    void onLayerChanged(QUuid id, application::LayerType layerType);
    void onLayerAdded(QUuid id, AbstractLayer* layer);
    // Deletes those of the files that no annotation of the project refers to any more.
    void deleteAnnotationsAttachments(const QSet<QString>& filesForDeletion);
    void storeLayer(QUuid itemId);

private:
    // The project's tests reach its snapshot service and state manager.
    friend struct ProjectTestAccess;
    // These states select on a given map through the private slot.
    friend class core::entities::project::CompareState;
    friend class core::entities::project::SatelliteImportState;
    SnapshotService* snapshotService() const { return m_snapshotService; }
    core::services::project::ProjectStateManager* stateManager() const { return m_stateManager; }

    // Selects the layer (or none) on the map without asking about an annotation being edited.
    void selectLayerNow(AbstractLayer* item, application::MapPosition map);
    void setBoundaryLayer(BoundaryLayer* layer);

    ProjectDependencies m_dependencies;
    core::services::project::ProjectStateManager* m_stateManager = nullptr;
    ProjectData* m_data;
    std::shared_ptr<ImageManager> m_imageManager;
    SnapshotService* m_snapshotService = nullptr;
    MapOverlayController* m_mapOverlayController = nullptr;
    MapItemPicker* m_mapItemPicker = nullptr;
    LayersListModel* m_layersModel;
    QPointer<BoundaryLayer> m_boundaryLayer;
    bool m_loading = false;
    AnnotationBackend* m_annotationBackend = nullptr;
    QPointer<BoundaryBackend> m_boundaryBackend;
    QPointer<MeasurementBackend> m_measurementBackend;
    QPointer<QObject> m_activeBackend;
    ProjectStatistics* m_statistics = nullptr;
    QUuid m_rememberedLayerId;
    application::MapDisplayMode m_mapDisplayMode = application::MapDisplayMode::INVALID;
    QElapsedTimer m_lifetimeTimer;
    bool m_isProcessing = false;
    QQmlPropertyMap* m_customProperties = nullptr;
    MapService* m_mapService = nullptr;
    application::ProjectState initialState = application::ProjectState::INVALID;
    bool storingProject = false;
    QHash<QString, QMetaObject::Connection> propertyWatches;
    // The keys whose QObjects their publishers own and delete.
    QSet<QString> publisherOwnedProperties;
};
