/*
 * Passes map commands and map state between callers and the map views by signals. Commands go out
 * as request signals tagged with a MapPosition, and views answer with change reports and viewport
 * data. Moves that depend on the visible area first query the viewport and finish in a callback,
 * which relies on the answer arriving during the same emit. The map type is loaded from
 * MapSettings at construction and stored again on later changes, while the last reported zoom
 * serves as the base for relative zooming.
 */
#include "kwmap/MapService.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "kwmap/GpsPositioner.h"
#include "kwmap/MapSettings.h"
#include "utils/Log.h"

#include <QMetaEnum>

#include <cmath>
#include <memory>

using application::MapPosition;

MapService::MapService(QObject* parent) : QObject(parent)
{
    connect(this, &MapService::mapZoomLevelChanged, this,
            [this](MapPosition, const QGeoShape&, const QGeoCoordinate&, double zoom) { m_zoomLevel = zoom; });
    connect(this, &MapService::mapTypeChanged, this, &MapService::customBasemapActiveChanged);
    setMapType(MapSettings::instance()->mapType());
    // Connected only after setMapType() has loaded the stored type, so that loading does not write
    // the same value back to the settings.
    connect(this, &MapService::mapTypeChanged, this, [this] {
        const char* key = QMetaEnum::fromType<application::MapType>().valueToKey(static_cast<int>(m_mapType));
        CORV_LOG(corv::log::Debug) << "Map type stored in settings: " << (key ? key : "");
        MapSettings::instance()->setMapType(m_mapType);
    });
    GpsPositioner::instance()->startPositionUpdates();
}

MapService::~MapService()
{
    GpsPositioner::instance()->stopPositionUpdates();
}

bool MapService::customBasemapActive() const
{
    return MapSettings::instance()->customBasemapUrlValid() && m_mapType == application::MapType::CUSTOM;
}

void MapService::setAnimationEnabled(bool enabled)
{
    if (enabled == m_animationEnabled)
        return;
    m_animationEnabled = enabled;
    emit animationEnabledChanged();
}

void MapService::setHoverEnabled(bool enabled)
{
    if (enabled == m_hoverEnabled)
        return;
    m_hoverEnabled = enabled;
    emit hoverEnabledChanged();
}

// Changes only the base that zoomMap() adds to; no signal goes out and no view moves.
void MapService::setZoomLevel(double zoom)
{
    if (zoom != m_zoomLevel || std::isnan(zoom) || std::isnan(m_zoomLevel))
        m_zoomLevel = zoom;
}

void MapService::setMapCursor(Qt::CursorShape cursor)
{
    if (cursor == m_mapCursor)
        return;
    m_mapCursor = cursor;
    emit mapCursorChanged();
}

void MapService::setMapType(application::MapType type)
{
    if (type == m_mapType)
        return;
    m_mapType = type;
    emit mapTypeChanged();
}

// The callback is connected before the request is emitted, because the view answers inside that
// emit. The first answer ends the connection.
void MapService::withViewport(MapPosition map, QObject* context, ViewportCallback callback)
{
    // Shared because the lambda needs the handle of its own connection, which connect() returns
    // only after the lambda has been built.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &MapService::sendViewport, context,
                          [connection, callback = std::move(callback)](MapPosition, const QGeoShape& region,
                                                                       QSize size, const QGeoCoordinate& centre,
                                                                       double zoom) {
                              // Disconnected before the callback runs, so that a nested viewport
                              // query made from it cannot run it a second time.
                              QObject::disconnect(*connection);
                              callback(region, size, centre, zoom);
                          });
    emit requestViewport(map);
}

// Adds the margins, converted from pixels to metres, around the rectangle. For 1000 m by 500 m in
// an 800 by 600 viewport with a left margin of 200, sx is 600 / 1000 = 0.6 and sy is 1.2, so s is
// 0.6 pixels per metre. The west edge moves to 200 / 0.6 + 500 = 833 m from the centre, the east
// edge stays at 500 m, and the 1333 m fill the 800 pixels.
QGeoRectangle MapService::widenedForMargins(const QGeoRectangle& rectangle, const QMargins& margins, QSize viewport)
{
    const QSizeF size = helpers::coordinates::geoRectangleSizeInMeters(rectangle);
    const double sx = (viewport.width() - margins.right() - margins.left()) / size.width();
    const double sy = (viewport.height() - margins.bottom() - margins.top()) / size.height();
    // The tighter axis decides, so that the rectangle fits in both directions.
    const double s = std::min(sx, sy);
    const QGeoCoordinate centre = rectangle.center();
    QGeoRectangle result = rectangle;
    result.extendRectangle(centre.atDistanceAndAzimuth(margins.bottom() / s + size.height() / 2, 180));
    result.extendRectangle(centre.atDistanceAndAzimuth(margins.top() / s + size.height() / 2, 0));
    result.extendRectangle(centre.atDistanceAndAzimuth(margins.right() / s + size.width() / 2, 90));
    result.extendRectangle(centre.atDistanceAndAzimuth(margins.left() / s + size.width() / 2, -90));
    return result;
}

void MapService::moveMapToBounds(MapPosition map, const QGeoRectangle& rectangle, bool keepClearOfMargins)
{
    if (!keepClearOfMargins) {
        emit requestMoveMap(map, rectangle);
        return;
    }
    withViewport(map, this, [this, map, rectangle](const QGeoShape&, QSize size, const QGeoCoordinate&, double) {
        emit requestMoveMap(map, widenedForMargins(rectangle, m_margins, size));
    });
}

void MapService::moveMapToCoordinateWithZoom(MapPosition map, const QGeoCoordinate& coordinate, double zoom)
{
    withViewport(map, this,
                 [this, map, coordinate, zoom](const QGeoShape& region, QSize, const QGeoCoordinate&, double current) {
                     const QGeoRectangle box = region.boundingGeoRectangle();
                     if (coordinate.isValid() && box.isValid()) {
                         const QSizeF size = helpers::coordinates::geoRectangleSizeInMeters(box);
                         // One zoom level halves the visible extent. Going from zoom 10 to 12
                         // gives f = 0.25, so a view 4000 m wide needs a target reaching w = 500 m
                         // to either side. Sending that as one rectangle changes centre and zoom
                         // in a single request.
                         const double f = std::pow(2.0, current - zoom);
                         const double w = size.width() * f / 2.0, h = size.height() * f / 2.0;
                         QGeoRectangle target(coordinate, coordinate);
                         target.setTopLeft(coordinate.atDistanceAndAzimuth(h, 0).atDistanceAndAzimuth(w, -90));
                         target.setBottomRight(coordinate.atDistanceAndAzimuth(h, 180).atDistanceAndAzimuth(w, 90));
                         emit requestMoveMap(map, target);
                     } else {
                         // Without a usable centre or region no target can be computed, so zoom
                         // and centre are requested separately.
                         emit requestZoomMap(map, static_cast<float>(zoom));
                         emit requestCenterMap(map, coordinate);
                     }
                 });
}

void MapService::moveMapToCoordinate(MapPosition map, const QGeoCoordinate& coordinate)
{
    emit requestCenterMap(map, coordinate);
}

// The argument is a step, not a level: with the last reported zoom at 12.5, passing -1 requests
// 11.5.
void MapService::zoomMap(MapPosition map, float zoomLevel)
{
    emit requestZoomMap(map, static_cast<float>(static_cast<double>(zoomLevel) + m_zoomLevel));
}

void MapService::animateMapUntilBoundsVisible(const QGeoRectangle& desired, QSize bottomLeftMargin,
                                              QSize topRightMargin, bool emitVisibilityEnsuredSignal)
{
    // Set before the query, since the callback may already call animationIsOver() inside it.
    // Passing false also drops a signal still pending from an earlier call.
    m_visibilitySignalPending = emitVisibilityEnsuredSignal;
    withViewport(MapPosition::LEFT, this,
                 [this, desired, bottomLeftMargin, topRightMargin](const QGeoShape& region, QSize size,
                                                                    const QGeoCoordinate&, double zoom) {
                     // Each QSize holds two margins: width is the left or right one, height the
                     // bottom or top one. The general map margins are added on top.
                     const QMargins margins(bottomLeftMargin.width() + m_margins.left(),
                                            topRightMargin.height() + m_margins.top(),
                                            topRightMargin.width() + m_margins.right(),
                                            bottomLeftMargin.height() + m_margins.bottom());
                     const QGeoRectangle visible = region.boundingGeoRectangle();
                     if (!helpers::coordinates::isOutsideOfVisibleRegion(desired, margins, visible, size, zoom)) {
                         animationIsOver();
                         return;
                     }
                     const QSizeF dsize = helpers::coordinates::geoRectangleSizeInMeters(desired);
                     if (dsize.width() == 0.0 || dsize.height() == 0.0) {
                         const double hv = helpers::coordinates::geoRectangleSizeInMeters(visible).height();
                         // A target without area gives no zoom to fit, so the map is only centred.
                         // With 1200 m visible from north to south, the centre goes 200 m south of
                         // the target, which then appears a third of the way down.
                         emit requestCenterMap(MapPosition::LEFT, desired.center().atDistanceAndAzimuth(hv / 6.0, 180));
                         return;
                     }
                     emit requestMoveMap(MapPosition::LEFT, widenedForMargins(desired, margins, size));
                 });
}

void MapService::animateMapUntilBoundsVisible(const QGeoCoordinate& bottomLeft, const QGeoCoordinate& topRight,
                                              QSize bottomLeftMargin, QSize topRightMargin,
                                              bool emitVisibilityEnsuredSignal)
{
    // Two corners in any order make the rectangle that contains both.
    QGeoRectangle rectangle(bottomLeft, bottomLeft);
    rectangle.extendRectangle(topRight);
    animateMapUntilBoundsVisible(rectangle, bottomLeftMargin, topRightMargin, emitVisibilityEnsuredSignal);
}

void MapService::animationIsOver()
{
    if (!m_visibilitySignalPending)
        return;
    // Cleared before the emit, so that a receiver starting another animation can set it again and
    // the signal goes out once per request.
    m_visibilitySignalPending = false;
    emit animatedBoundsVisible();
}

void MapService::setVisibleMapMargins(int left, int top, int right, int bottom)
{
    m_margins = QMargins(left, top, right, bottom);
    emit visibleMapMarginsChanged();
}
