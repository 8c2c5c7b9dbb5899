#include "kwmap/MapViewConnector.h"

#include "kwmap/MapService.h"
#include "kwmapview/MapView.h"

using application::MapPosition;

MapViewConnector::MapViewConnector(MapService* service, MapView* view, MapPosition position, QObject* parent)
    : QObject(parent), m_service(service), m_view(view), m_position(position)
{
    if (position == MapPosition::INVALID)
        return;
    connect(service, &MapService::requestMoveMap, view, [this](MapPosition map, const QGeoRectangle& region) {
        if (map == m_position)
            m_view->setVisibleRegion(region);
    });
    connect(service, &MapService::requestCenterMap, view, [this](MapPosition map, const QGeoCoordinate& centre) {
        if (map == m_position)
            m_view->setCenter(centre);
    });
    connect(service, &MapService::requestZoomMap, view, [this](MapPosition map, float zoom) {
        if (map == m_position)
            m_view->setZoomLevel(zoom);
    });
    // Answered at once, in the same call chain, as the viewport protocol requires.
    connect(service, &MapService::requestViewport, view, [this](MapPosition map) {
        if (map != m_position)
            return;
        emit m_service->sendViewport(m_position, m_view->visibleRegion(),
                                     QSize(static_cast<int>(m_view->width()), static_cast<int>(m_view->height())),
                                     m_view->center(), m_view->zoomLevel());
    });
    connect(view, &MapView::centerChanged, this, [this] { report(&MapService::mapCenterChanged); });
    connect(view, &MapView::zoomLevelChanged, this, [this] { report(&MapService::mapZoomLevelChanged); });
    connect(view, &QQuickItem::widthChanged, this, [this] { report(&MapService::mapWidthChanged); });
    connect(view, &QQuickItem::heightChanged, this, [this] { report(&MapService::mapHeightChanged); });
    connect(service, &MapService::mapTypeChanged, view, [this] {
        const int type = static_cast<int>(m_service->mapType());
        m_view->setActiveMapType(type < 0 ? 3 : type);
    });
    const int type = static_cast<int>(service->mapType());
    view->setActiveMapType(type < 0 ? 3 : type);
}

void MapViewConnector::report(void (MapService::*signal)(MapPosition, const QGeoShape&, const QGeoCoordinate&, double))
{
    if (m_service && m_view)
        emit(m_service->*signal)(m_position, m_view->visibleRegion(), m_view->center(), m_view->zoomLevel());
}
