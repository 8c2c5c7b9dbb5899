#pragma once

#include "kwmap/MapService.h"
#include "kwproject/models/ListModels.h"

#include <QGeoRectangle>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

class LayerItem;
class LayerItemsModel;

namespace tellan::controllers {

// The check lists of a boundary layer's items for the export screens: the boundaries that pass
// the screen's test and all obstacles. The only listed boundary starts checked.
class BoundariesObstaclesController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the program; QML cannot create it.")
    Q_PROPERTY(CheckableItemModel* boundariesModel READ boundariesModel CONSTANT)
    Q_PROPERTY(CheckableItemModel* obstaclesModel READ obstaclesModel CONSTANT)
public:
    using BoundaryFilter = std::function<bool(LayerItem*)>;

    BoundariesObstaclesController(LayerItemsModel* source, MapService* mapService, QObject* mapItemPicker,
                                  BoundaryFilter boundaryFilter, QObject* parent = nullptr);

    CheckableItemModel* boundariesModel() const { return boundaries; }
    CheckableItemModel* obstaclesModel() const { return obstacles; }
    // The checked boundaries, then the checked obstacles; items gone or without geometry are left
    // out with an ERROR line that begins with the prefix.
    QList<LayerItem*> selectedItems(const QString& logPrefix) const;
    // Selects no item of the source model.
    void clearSelection();
    QGeoRectangle zoomRegion() const { return region; }
    void setZoomRegion(const QGeoRectangle& value) { region = value; }

private:
    QPointer<LayerItemsModel> source;
    QPointer<MapService> mapService;
    CheckableItemModel* boundaries;
    CheckableItemModel* obstacles;
    QGeoRectangle region;
};

} // namespace tellan::controllers
