#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QGeoCoordinate>
#include <QGeoShape>
#include <QObject>
#include <QPointer>

class MapService;
class MapView;

// Joins one map view to the project's map service at a map position: the view answers the
// service's requests for its position and reports its centre, zoom and size changes.
class MapViewConnector : public QObject {
    Q_OBJECT
public:
    MapViewConnector(MapService* service, MapView* view, application::MapPosition position, QObject* parent = nullptr);

private:
    void report(void (MapService::*signal)(application::MapPosition, const QGeoShape&, const QGeoCoordinate&, double));

    QPointer<MapService> m_service;
    QPointer<MapView> m_view;
    application::MapPosition m_position;
};
