#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QGeoCoordinate>
#include <QGeoShape>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QVariantAnimation>

class MapService;
class MapView;

// Joins one map view to the project's map service at a map position: the view answers the
// service's requests for its position and reports its centre, zoom and size changes.
// While animated, requested centre and zoom changes glide over 400 ms (in-out quadratic);
// otherwise they are applied at once. Either way the end of a centre change is reported to the
// service, which then tells those who wait that the asked-for area is in view.
class MapViewConnector : public QObject {
    Q_OBJECT
public:
    static constexpr int animationDuration = 400;

    MapViewConnector(MapService* service, MapView* view, application::MapPosition position, QObject* parent = nullptr);

    bool animated() const { return m_animated; }
    void setAnimated(bool animated);

private:
    void report(void (MapService::*signal)(application::MapPosition, const QGeoShape&, const QGeoCoordinate&, double));
    // Moves to the centre (when valid) and the zoom (when not NaN).
    void moveTo(const QGeoCoordinate& centre, qreal zoom);
    void centreChangeOver();

    QPointer<MapService> m_service;
    QPointer<MapView> m_view;
    application::MapPosition m_position;
    bool m_animated = false;
    QVariantAnimation m_centreAnimation;
    QVariantAnimation m_zoomAnimation;
    QPointF m_centreFrom, m_centreTo; // Web Mercator
};
