#pragma once

#include "geometryio/Geometry.h"
#include "kwmap/MapService.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/services/MapItemPicker.h"

#include <QGeoRectangle>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class AbstractLayer;
class LayerItem;
class LayerItemsModel;
class MapItemPicker;

namespace tellan::controllers {

// How the map follows the ticked boundaries and obstacles.
class IBoundariesZoomHandler {
public:
    virtual ~IBoundariesZoomHandler() = default;
    // items: the ticked items; layerBounds: the selected layer's bounds; boundaryCount: the
    // number of listed boundaries.
    virtual void zoomToBoundaries(const QList<LayerItem*>& items, const QGeoRectangle& layerBounds,
                                  int boundaryCount) = 0;
};

// Shows the selected layer together with every ticked item.
class DefaultBoundariesZoomHandler : public IBoundariesZoomHandler {
public:
    explicit DefaultBoundariesZoomHandler(MapService* mapService) : map(mapService) {}
    void zoomToBoundaries(const QList<LayerItem*>& items, const QGeoRectangle& layerBounds, int boundaryCount) override;

private:
    QPointer<MapService> map;
};

// The step-by-step tools' zoom: mode 0 follows the layer (or the only boundary), mode 1 zooms
// once to the ticked items and then turns itself off (mode 2), mode 2 never moves the map.
class MultiModeBoundariesZoomHandler : public IBoundariesZoomHandler {
public:
    explicit MultiModeBoundariesZoomHandler(MapService* mapService) : map(mapService) {}
    void zoomToBoundaries(const QList<LayerItem*>& items, const QGeoRectangle& layerBounds, int boundaryCount) override;
    void setMode(int value);
    int mode() const { return currentMode; }

private:
    void apply();

    QPointer<MapService> map;
    int currentMode = 0;
    QList<QPointer<LayerItem>> lastItems;
    QGeoRectangle lastBounds;
    int lastCount = 0;
};

// The check lists of a boundary layer's boundaries and obstacles shared by the tool, basemap and
// export pages: ticks follow the layer's checked set and clicks on boundaries in the map, the
// overlap of the ticked boundaries with the selected layer is tracked, and the map follows the
// ticks through an exchangeable zoom strategy.
class BoundariesObstaclesController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
    Q_MOC_INCLUDE("kwproject/models/AbstractLayer.h")
    Q_PROPERTY(CheckableItemModel* boundariesModel READ boundariesModel CONSTANT)
    Q_PROPERTY(CheckableItemModel* obstaclesModel READ obstaclesModel CONSTANT)
    Q_PROPERTY(bool areBoundariesOnLayer READ areBoundariesOnLayer WRITE setAreBoundariesOnLayer NOTIFY
                   areBoundariesOnLayerChanged)
    Q_PROPERTY(bool isSelectionValid READ isSelectionValid WRITE setIsSelectionValid NOTIFY isSelectionValidChanged)
public:
    using BoundaryFilter = std::function<bool(LayerItem*)>;

    BoundariesObstaclesController(LayerItemsModel* source, MapService* mapService, MapItemPicker* mapItemPicker,
                                  BoundaryFilter boundaryFilter, QObject* parent = nullptr);
    ~BoundariesObstaclesController() override;

    CheckableItemModel* boundariesModel() const { return m_boundariesModel; }
    CheckableItemModel* obstaclesModel() const { return m_obstaclesModel; }
    bool areBoundariesOnLayer() const { return m_areBoundariesOnLayer; }
    bool isSelectionValid() const { return m_isSelectionValid; }
    void setAreBoundariesOnLayer(bool value);
    void setIsSelectionValid(bool value);

    // The checked boundaries, then the checked obstacles; items gone or without geometry are left
    // out with an ERROR line that begins with the prefix.
    QList<LayerItem*> checkedItems(const QString& logPrefix) const;
    // The ticked obstacles' geometries (with holes).
    corv::geometry::GeometryGroup<> checkedObstacleGeometries() const;
    // One geometry: the union of the ticked boundaries minus the ticked obstacles.
    corv::geometry::GeometryGroup<> checkedAreaGeometries() const;
    // Empties the layer's checked set and its selection (when the mode of the owner ends).
    void clearSourceLayerChecks();
    // Clears the highlighting (the ticks) it made on the source model and selects no item there.
    void clearSelection();
    void setZoomHandler(std::shared_ptr<IBoundariesZoomHandler> handler);
    void setLayerBounds(const QGeoRectangle& value) { m_layerBounds = value; }
    // The rectangle within which the zoom handler places the ticked boundaries (the layer's bounds
    // while unset).
    void setZoomRegion(const QGeoRectangle& value) { region = value; }

    Q_INVOKABLE void checkItemByClick(const QUuid& id);

    // Follows the project's selected layer (connected at construction; owners call it when they
    // switch layers themselves).
    void onSelectedLayerChanged(AbstractLayer* layer);

signals:
    void areBoundariesOnLayerChanged();
    void isSelectionValidChanged();

private slots:
    void onItemCheckedChanged(QVariant sourceObject, bool checked);
    void onAllItemCheckedChanged();
    void onSourceLayerRowsInserted(const QModelIndex& parent, int first, int last);

private:
    // The two lists from the source items model, their connections and the first tick.
    void buildModels();
    void updateSelectionValidity();
    void zoomToCheckedItems(const QList<LayerItem*>& items);
    bool accepts(LayerItem* item, int& kind) const;

    QPointer<LayerItemsModel> source;
    QPointer<MapService> mapService;
    QPointer<MapItemPicker> picker;
    BoundaryFilter boundaryFilter;
    CheckableItemModel* m_boundariesModel = nullptr;
    CheckableItemModel* m_obstaclesModel = nullptr;
    QGeoRectangle m_layerBounds;
    QGeoRectangle region;
    bool m_areBoundariesOnLayer = true;
    bool m_isSelectionValid = false;
    std::shared_ptr<IBoundariesZoomHandler> zoomHandler;
};

} // namespace tellan::controllers
