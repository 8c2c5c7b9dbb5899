#pragma once

#include "common/enums/ApplicationEnums.h"
#include "core/BusyStateController.h"
#include "kwimage/GeoTiffImage.h"
#include "kwmap/MapService.h"

#include <QGeoCoordinate>
#include <QGeoShape>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

class AbstractLayer;
class AbstractLayerWithImage;
class DynamicMapImageRequester;

// Keeps the pictures of the selected layers in step with the workspace's two map views: on every
// pan, zoom or resize it asks for a new read of the visible part of the layer's raster, or re-places
// the picture it has; finished reads go to the layer's MapImageData and to the image provider.
// Works on the project that is current at each step; without one it does nothing.
class MapImageUpdateService : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MapImageUpdateService)
    Q_MOC_INCLUDE("kwproject/DynamicMapImageRequester.h")
    Q_MOC_INCLUDE("kwproject/models/AbstractLayer.h")
    Q_PROPERTY(MapService* mapService READ mapService WRITE setMapService NOTIFY mapServiceChanged REQUIRED)
    Q_PROPERTY(BusyStateController* busyStateController READ busyStateController WRITE setBusyStateController NOTIFY
                   busyStateControllerChanged REQUIRED)
    Q_PROPERTY(DynamicMapImageRequester* leftDynamicMapImageRequester READ leftDynamicMapImageRequester CONSTANT)
    Q_PROPERTY(DynamicMapImageRequester* rightDynamicMapImageRequester READ rightDynamicMapImageRequester CONSTANT)
public:
    explicit MapImageUpdateService(QObject* parent = nullptr);
    ~MapImageUpdateService() override;

    MapService* mapService() const { return maps; }
    void setMapService(MapService* service);
    BusyStateController* busyStateController() const { return busy; }
    void setBusyStateController(BusyStateController* controller);
    DynamicMapImageRequester* leftDynamicMapImageRequester() const { return left; }
    DynamicMapImageRequester* rightDynamicMapImageRequester() const { return right; }

    // A new read of the layer's visible region at this zoom when the requester needs one, else the
    // current picture re-placed. False when the layer or its raster is missing.
    bool updateMapImage(application::MapPosition map, const QUuid& layerId, const QGeoShape& visibleRegion,
                        double zoomLevel);

signals:
    void busyStateControllerChanged();
    void mapServiceChanged();

public slots:
    // Overviews are checked (and built) again at the next read; failures are notified again.
    void clearOverviews();
    // Reads the layer for the map's current viewport, with progress shown. False when the layer
    // has no image to read.
    bool updateMapImageToFitCurrentlyVisibleMapRegion(application::MapPosition map, AbstractLayer* layer);

private slots:
    void processMapImageUpdate(readImage::Result readImageResult, QGeoShape mapVisibleRegion);

private:
    void onMapViewChanged(application::MapPosition map, const QGeoShape& visibleRegion, double zoomLevel);
    bool readLayer(DynamicMapImageRequester* requester, AbstractLayer* layer, const QGeoShape& visibleRegion,
                   double zoomLevel);
    void refitMapImage(AbstractLayerWithImage* layer, const QGeoShape& visibleRegion);
    DynamicMapImageRequester* requesterOf(application::MapPosition map) const;

    QPointer<MapService> maps;
    QPointer<BusyStateController> busy;
    DynamicMapImageRequester* left = nullptr;
    DynamicMapImageRequester* right = nullptr;
};
