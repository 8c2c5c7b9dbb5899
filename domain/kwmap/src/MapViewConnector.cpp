/*
 * Joins one MapView to the MapService for one MapPosition. Requests from the service are filtered
 * by position and turned into camera changes, either as a jump or as a glide driven by two
 * animations, one for the centre and one for the zoom. Changes of the view travel back as reports
 * carrying its region, centre and zoom. The end of a centre change is passed to the service, which
 * uses it to announce that requested bounds are visible.
 */
#include "kwmap/MapViewConnector.h"

#include "kwmap/MapService.h"
#include "kwmapview/MapCamera.h"
#include "kwmapview/MapView.h"

#include <cmath>
#include <limits>

using application::MapPosition;

MapViewConnector::MapViewConnector(MapService* service, MapView* view, MapPosition position, QObject* parent)
    : QObject(parent), m_service(service), m_view(view), m_position(position)
{
    // Without a position there is nothing to answer for, so no connection is made and the object
    // stays idle.
    if (position == MapPosition::INVALID)
        return;
    for (QVariantAnimation* animation : {&m_centreAnimation, &m_zoomAnimation}) {
        animation->setDuration(animationDuration);
        animation->setEasingCurve(QEasingCurve::InOutQuad);
    }
    // The centre animation runs over a fraction from 0 to 1, and the place is interpolated between
    // two Mercator points, so the glide follows a straight line on the map.
    m_centreAnimation.setStartValue(0.0);
    m_centreAnimation.setEndValue(1.0);
    connect(&m_centreAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const double t = value.toDouble();
        if (m_view)
            m_view->setCenter(MapCamera::fromMercator(m_centreFrom + (m_centreTo - m_centreFrom) * t));
    });
    // Qt emits finished only when an animation reaches its end, not on stop(), so code that stops
    // a glide has to report the end itself where one is due.
    connect(&m_centreAnimation, &QVariantAnimation::finished, this, &MapViewConnector::centreChangeOver);
    connect(&m_zoomAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (m_view)
            m_view->setZoomLevel(value.toDouble());
    });
    // The service's requests are answered by this join, so they end with it: another join of the
    // same view (the right map's, once its position is set) must not find this one's answers still
    // connected. A view that goes first is checked for in each answer.
    connect(service, &MapService::requestMoveMap, this, [this](MapPosition map, const QGeoRectangle& region) {
        if (map != m_position || !m_view)
            return;
        const auto [centre, zoom] = m_view->cameraFitting(region);
        moveTo(centre, zoom);
    });
    // NaN as zoom tells moveTo() to keep the current zoom; below, an invalid coordinate likewise
    // keeps the centre.
    connect(service, &MapService::requestCenterMap, this, [this](MapPosition map, const QGeoCoordinate& centre) {
        if (map == m_position)
            moveTo(centre, std::numeric_limits<qreal>::quiet_NaN());
    });
    connect(service, &MapService::requestZoomMap, this, [this](MapPosition map, float zoom) {
        if (map == m_position)
            moveTo(QGeoCoordinate(), zoom);
    });
    // Answered at once, in the same call chain, as the viewport protocol requires.
    connect(service, &MapService::requestViewport, this, [this](MapPosition map) {
        if (map != m_position || !m_view)
            return;
        emit m_service->sendViewport(m_position, m_view->visibleRegion(),
                                     QSize(static_cast<int>(m_view->width()), static_cast<int>(m_view->height())),
                                     m_view->center(), m_view->zoomLevel());
    });
    connect(view, &MapView::centerChanged, this, [this] { report(&MapService::mapCenterChanged); });
    connect(view, &MapView::zoomLevelChanged, this, [this] { report(&MapService::mapZoomLevelChanged); });
    connect(view, &QQuickItem::widthChanged, this, [this] { report(&MapService::mapWidthChanged); });
    connect(view, &QQuickItem::heightChanged, this, [this] { report(&MapService::mapHeightChanged); });
    connect(service, &MapService::mapTypeChanged, this, [this] {
        if (!m_view)
            return;
        const int type = static_cast<int>(m_service->mapType());
        // A negative type is not handed to the view, which gets 3 instead.
        m_view->setActiveMapType(type < 0 ? 3 : type);
    });
    // The service loaded its type in its constructor, before this connection existed, so the view
    // needs the current value once by hand.
    const int type = static_cast<int>(service->mapType());
    view->setActiveMapType(type < 0 ? 3 : type);
}

void MapViewConnector::setAnimated(bool animated)
{
    if (animated == m_animated)
        return;
    m_animated = animated;
    if (animated || !m_view)
        return;
    // Leaving the animated state ends a glide where it was headed.
    if (m_zoomAnimation.state() == QAbstractAnimation::Running) {
        const QVariant end = m_zoomAnimation.endValue();
        m_zoomAnimation.stop();
        m_view->setZoomLevel(end.toDouble());
    }
    if (m_centreAnimation.state() == QAbstractAnimation::Running) {
        m_centreAnimation.stop();
        m_view->setCenter(MapCamera::fromMercator(m_centreTo));
        // Comes last, when zoom and centre are both at their targets, because stop() has
        // suppressed the finished signal that would have reported it.
        centreChangeOver();
    }
}

// Applies a centre, a zoom or both. A running glide of the same kind is stopped and replaced, and
// the new one starts from where the view is now.
void MapViewConnector::moveTo(const QGeoCoordinate& centre, qreal zoom)
{
    if (!m_view)
        return;
    // The centre goes first, then the zoom: a jump never shows the new zoom over the old place.
    bool centreJumped = false;
    if (centre.isValid()) {
        m_centreAnimation.stop();
        if (m_animated && m_view->center() != centre) {
            m_centreFrom = MapCamera::mercator(m_view->center());
            m_centreTo = MapCamera::mercator(centre);
            // Across the antimeridian the short way round.
            if (m_centreTo.x() - m_centreFrom.x() > 0.5)
                m_centreTo.rx() -= 1.0;
            else if (m_centreFrom.x() - m_centreTo.x() > 0.5)
                m_centreTo.rx() += 1.0;
            m_centreAnimation.start();
        } else {
            // Also taken when the view is already at the centre: no glide would run then, so the
            // end must be reported from here.
            m_view->setCenter(centre);
            centreJumped = true;
        }
    }
    if (!std::isnan(zoom)) {
        m_zoomAnimation.stop();
        if (m_animated && m_view->zoomLevel() != zoom) {
            m_zoomAnimation.setStartValue(m_view->zoomLevel());
            m_zoomAnimation.setEndValue(zoom);
            m_zoomAnimation.start();
        } else {
            m_view->setZoomLevel(zoom);
        }
    }
    // Reported only after the zoom has been handled, so that a receiver does not act between the
    // two halves of one move.
    if (centreJumped)
        centreChangeOver();
}

void MapViewConnector::centreChangeOver()
{
    if (m_service)
        m_service->animationIsOver();
}

// Shared by the four view signals, which differ only in the service signal to emit; its values are
// read from the view at that moment.
void MapViewConnector::report(void (MapService::*signal)(MapPosition, const QGeoShape&, const QGeoCoordinate&, double))
{
    if (m_service && m_view)
        emit(m_service->*signal)(m_position, m_view->visibleRegion(), m_view->center(), m_view->zoomLevel());
}
