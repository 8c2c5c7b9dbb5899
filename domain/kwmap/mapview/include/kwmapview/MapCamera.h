#pragma once

#include "kwmapview/Export.h"

#include <QGeoCoordinate>
#include <QPointF>
#include <QSizeF>

// The projection of a map view: Web Mercator, a world 2^(zoom + 8) pixels wide, the view centre
// at the middle of the item, the map turned so that `bearing` (degrees clockwise from north)
// points up. Pure value type.
struct KWMAPVIEW_EXPORT MapCamera {
    QGeoCoordinate center{0.0, 0.0};
    double zoomLevel = 0.0;
    double bearing = 0.0;
    QSizeF viewSize;

    // Normalised Web-Mercator point (x east from -180, y south from the north edge).
    static QPointF mercator(const QGeoCoordinate& coordinate);
    static QGeoCoordinate fromMercator(const QPointF& point);
    double worldSize() const;

    // Item pixel of a coordinate (the shorter way round the antimeridian).
    QPointF fromCoordinate(const QGeoCoordinate& coordinate) const;
    QGeoCoordinate toCoordinate(const QPointF& point) const;
    // Offset from the view centre in unrotated map pixels of an item pixel, and back.
    QPointF unrotate(const QPointF& itemPoint) const;
    QPointF rotate(const QPointF& mapOffset) const;
};
