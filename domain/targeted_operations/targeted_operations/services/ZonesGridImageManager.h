#pragma once

#include "kwimage/GridDefinition.h"
#include "kwimage/ShaderTextureImageProvider.h"
#include "qtgenerics/helpers/ObjectsQueueAsyncHandler.h"
#include "targeted_operations/helpers/ZoneGridGeometryPass.h"

#include <QFlags>
#include <QGeoPolygon>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "geometryio/Geometry.h"

class AnnotationBackend;
class GeometryItem;
class OperationLayer;

namespace tops::services {

class GeometriesUpdateHandler;
struct ZonesGridImageManagerTestAccess;
class ZonesGridImageHistory;

// Owns the zone grid image of the operation layer on the map: loads it from the layer's file,
// runs every change as a queued operation on a worker thread (followed, when asked, by painting
// the layer's boundaries, obstacles and spray areas), publishes the result as a shader texture,
// saves it atomically and offers it to the undo history. In editable mode every operation starts
// from the image that existed when editing began, and nothing is recorded or saved until it ends.
class ZonesGridImageManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only usable in c++")
    Q_PROPERTY(corv::image::ShaderTextureImageSource* zoneImageSource READ zoneImageSourceRaw NOTIFY
                   zoneImageSourceChanged)
    Q_PROPERTY(corv::image::ShaderTextureImageSource* colorMapSource READ colorMapSourceRaw NOTIFY
                   colorMapSourceChanged)
    Q_PROPERTY(bool editableMode READ editableMode NOTIFY editableModeChanged)
public:
    enum ZonesGridOperationFilter {
        OperationOnly = 1,
        Boundaries = 2,
        Obstacles = 4,
        WithoutEditedAnnotation = 8,
        EditedAnnotation = 16,
        SprayAreas = 32,
        ZoneGeometries = 64,
    };
    Q_DECLARE_FLAGS(ZonesGridOperationFilters, ZonesGridOperationFilter)
    Q_FLAG(ZonesGridOperationFilters)

    // The usual set: every geometry.
    static constexpr int allGeometries = Boundaries | Obstacles | SprayAreas;                     // 38

    using Operation = std::function<void(QImage&)>;
    using GridDefinitionPtr = std::shared_ptr<const corv::image::GridDefinition>;

    ZonesGridImageManager(AnnotationBackend* annotationBackend, OperationLayer* layer, GridDefinitionPtr gridDefinition,
                          corv::image::ShaderTextureImageProvider& provider, QObject* parent = nullptr);
    ~ZonesGridImageManager() override;

    // Loads (or creates) the zone grid and starts the operation queue; call once after construction.
    void updateZoneImageSource();
    void apply(Operation operation, ZonesGridOperationFilters filter);
    void apply(Operation operation, int filter) { apply(std::move(operation), ZonesGridOperationFilters(filter)); }
    // A new grid: every cell becomes empty; the caller follows with a geometry pass or a zonation.
    void setGridDefinition(GridDefinitionPtr gridDefinition);
    // The name other features use for setGridDefinition.
    void updateGridDefinition(GridDefinitionPtr gridDefinition) { setGridDefinition(std::move(gridDefinition)); }
    // A new grid whose cells take the majority of the cells they cover in the previous grid.
    void resampleZoneImage(GridDefinitionPtr gridDefinition);
    // A new grid painted from zone polygons (zone value, geometry), then boundaries and obstacles.
    void applyZoneGeometries(const std::vector<std::pair<int, corv::geometry::Geometry<>>>& zoneGeometries,
                             GridDefinitionPtr gridDefinition);

    GridDefinitionPtr gridDefinition() const { return m_gridDefinition; }
    std::shared_ptr<corv::image::ShaderTextureImageSource> zoneImageSource() const;
    std::shared_ptr<corv::image::ShaderTextureImageSource> colorMapSource() const { return m_colorMapSource; }
    // The current zone grid image (never changed in place); safe from any thread.
    std::shared_ptr<QImage> zoneGridImage() const;
    // The value of the grid cell under a map coordinate (1 to 7 its zone, the zone list row + 1;
    // the other values of tops::common::ZoneAreas); -1 off the grid or without a grid.
    Q_INVOKABLE int zoneAt(const QGeoCoordinate& coordinate) const;
    ZonesGridImageHistory* history() const { return m_history; }
    GeometriesUpdateHandler* geometriesUpdateHandler() const { return m_geometriesUpdateHandler; }
    OperationLayer* layer() const;
    bool editableMode() const { return m_editableMode; }
    // An operation runs or waits.
    bool isApplying() const;
    void clearPendingOperations();
    // Waits until queued operations and saves are done (tests and orderly shut-down).
    void waitForIdle() const;

    Q_INVOKABLE void startEditing();
    Q_INVOKABLE void cancelEditing();
    Q_INVOKABLE void finishEditing();

signals:
    void gridDefinitionChanged();
    void zoneImageChanged();
    void editableModeChanged();
    void editingFinished();
    void applyingNewGridDefinitionStarted();
    void applyingNewGridDefinitionFinished();
    void colorMapSourceChanged();
    void zoneImageSourceChanged();
    void updateZoneImage();

private slots:
    void removeZone(int index);

private:
    friend class GeometriesUpdateHandler;
    friend struct ZonesGridImageManagerTestAccess;
    // The sets the geometry passes use besides allGeometries.
    static constexpr int boundariesAndObstacles = Boundaries | Obstacles;                       // 6
    static constexpr int whileEditingGeometry = allGeometries | WithoutEditedAnnotation | EditedAnnotation; // 62
    static constexpr int fromZoneGeometries = Boundaries | Obstacles | ZoneGeometries;          // 70

    // Keeps only the newest waiting operation.
    void dropPendingOperationsButNewest();
    // The path of the kept copy when the zone grid file could not be read; empty otherwise.
    QString setAsideFilePath() const { return m_setAsidePath; }

    corv::image::ShaderTextureImageSource* zoneImageSourceRaw() const { return m_zoneImageSource.get(); }
    corv::image::ShaderTextureImageSource* colorMapSourceRaw() const { return m_colorMapSource.get(); }
    void bindZoneModel();
    void updateColorMap();
    void ensureZoneGridFile();
    void stop(bool dropWaiting);
    bool processOperation(const Operation& operation);
    bool saveZoneGridImage(const std::shared_ptr<QImage>& image);
    void endOfApply();
    helpers::ZoneGridGeometryPass gatherGeometries(ZonesGridOperationFilters filter, QImage* zoneGridImage) const;

    using OperationQueue = qtgenerics::helpers::ObjectsQueueAsyncHandler<Operation, bool>;
    using SaveQueue = qtgenerics::helpers::ObjectsQueueAsyncHandler<std::shared_ptr<QImage>, bool>;

    ZonesGridImageHistory* m_history = nullptr;
    GeometriesUpdateHandler* m_geometriesUpdateHandler = nullptr;
    QPointer<AnnotationBackend> m_annotationBackend;
    std::unique_ptr<OperationQueue> m_operationQueue;
    std::unique_ptr<SaveQueue> m_saveQueue;
    GridDefinitionPtr m_savedGridDefinition;
    GridDefinitionPtr m_gridDefinition;
    corv::image::ShaderTextureImageProvider& m_provider;
    QPointer<OperationLayer> m_layer;
    std::shared_ptr<corv::image::ShaderTextureImageSource> m_zoneImageSource;
    std::shared_ptr<corv::image::ShaderTextureImageSource> m_colorMapSource;
    std::shared_ptr<QImage> m_currentImage;
    std::shared_ptr<QImage> m_backupImage;
    QString m_savePath; // guarded by the mutex: the save queue reads it
    bool m_savingBlocked = false; // guarded by the mutex
    QString m_setAsidePath;
    mutable QMutex m_mutex;
    std::atomic_bool m_editableMode{false};
    std::atomic_bool m_cancelling{false};
    std::atomic_bool m_finishPending{false};
    std::atomic_bool m_applying{false};
    QList<QPointer<QObject>> m_boundZoneModels;
};

// Turns the editing of boundaries and obstacles on the map into editable mode and geometry passes.
class GeometriesUpdateHandler : public QObject {
    Q_OBJECT
public:
    GeometriesUpdateHandler(ZonesGridImageManager* manager, AnnotationBackend* annotationBackend);

signals:
    void geometriesUpdated();

private:
    void bindAnnotationModel();
    void bindEditableAnnotation();

    ZonesGridImageManager* m_manager;
    QPointer<AnnotationBackend> m_annotationBackend;
    bool m_geometryChanged = false;
    QMetaObject::Connection m_pointsConnection;
    QMetaObject::Connection m_rowCountConnection;
};

} // namespace tops::services

Q_DECLARE_OPERATORS_FOR_FLAGS(tops::services::ZonesGridImageManager::ZonesGridOperationFilters)
Q_DECLARE_METATYPE(std::shared_ptr<QImage>)
