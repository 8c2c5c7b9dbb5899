#pragma once

#include "coordinates/LatLng.h"

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QGeoRectangle>
#include <QGeoShape>
#include <QList>
#include <QMargins>
#include <QMatrix4x4>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QSize>
#include <QSizeF>
#include <QVariantList>

#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

// Moves between geographic coordinates of the positioning module, the latitude/longitude points
// and geometries of the geometry library, and map pixels at a zoom level (one world is
// 2^(zoom + 8) pixels wide; x grows east, y south). Pure functions.
namespace helpers::coordinates {

// Normalised Web-Mercator point: x from 0 at longitude -180, y from 0 at the north edge.
struct MercatorPoint {
    double x = 0.0;
    double y = 0.0;
};

// Top latitude, left longitude, bottom latitude, right longitude.
struct GeoBox {
    double top = 0.0;
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
};

// Metres: left, top, right, bottom.
struct MetreMargins {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

struct LatLngAlt {
    double latitude = 0.0;
    double longitude = 0.0;
    double altitude = 0.0;
};

corv::coordinates::LatLng toPoint(const QGeoCoordinate& coordinate);
QGeoCoordinate toGeoCoordinate(const corv::coordinates::LatLng& point);
QGeoCoordinate toGeoCoordinate(const LatLngAlt& point);
// Empty as soon as one point is not a valid coordinate.
QList<QGeoCoordinate> toGeoCoordinates(const std::vector<corv::coordinates::LatLng>& points);
// Keeps the length: an element that does not convert becomes an invalid coordinate.
QList<QGeoCoordinate> toGeoCoordinates(const QVariantList& values);
QList<QGeoCoordinate> allPerimeterCoordinates(const QList<QGeoPolygon>& polygons);

QSizeF geoRectangleSizeInMeters(const QGeoRectangle& rectangle);
void extendBoundingRectangle(QGeoRectangle& rectangle, const QGeoCoordinate& coordinate);
void expandGeoRectangle(QGeoRectangle& rectangle, double metres);
void expandGeoRectangleByMargins(QGeoRectangle& rectangle, const MetreMargins& margins);
GeoBox boundingBox(const QGeoShape& shape);
GeoBox growBoundingBox(const corv::coordinates::LatLng& topLeft, const corv::coordinates::LatLng& bottomRight,
                       double factor);

double scaleForZoom(double zoom);
// Web-Mercator conversion; |latitude| >= 90 is logged and gives (0.5, 0.5).
MercatorPoint toMercator(const corv::coordinates::LatLng& point);

QList<QPointF> pixelPositions(double zoom, const QGeoCoordinate& reference, const QList<QGeoCoordinate>& coordinates);
QPointF pixelPosition(double zoom, const QGeoCoordinate& reference, const QGeoCoordinate& coordinate);
// The snapshot area's name for it: the map-pixel offset of a point from a reference at a zoom.
inline QPointF pixelOffsetAtZoom(double zoom, const QGeoCoordinate& reference, const QGeoCoordinate& point)
{
    return pixelPosition(zoom, reference, point);
}
QPoint roundedPixelPosition(double zoom, const QGeoCoordinate& reference, const QGeoCoordinate& coordinate);
std::pair<std::int64_t, std::int64_t> pixelOffset(const MercatorPoint& reference, double scale,
                                                  const corv::coordinates::LatLng& point);
void toPixelPolygon(double zoom, const QGeoCoordinate& reference, const QGeoPolygon& polygon, QPolygonF& out);
// Nine values m0..m8 in the order the map homography stores them.
QMatrix4x4 pixelTransformMatrix(const std::array<double, 9>& m, double zoom);
double squaredPixelDistanceToPath(const QGeoCoordinate& coordinate, const QList<QGeoCoordinate>& path, double zoom,
                                  bool closed);
int indexOfGeoCoordinateWithHighestPixelPosition(const QList<QGeoCoordinate>& coordinates);
int indexOfGeoCoordinateWithLowestPixelPosition(const QList<QGeoCoordinate>& coordinates);
// (lowest, highest); an invalid coordinate where the index would be -1.
std::pair<QGeoCoordinate, QGeoCoordinate> lowestAndHighestCoordinates(const QList<QGeoCoordinate>& coordinates);
// The geometry items' name for it.
inline std::pair<QGeoCoordinate, QGeoCoordinate> lowestAndHighestPoints(const QList<QGeoCoordinate>& coordinates)
{
    return lowestAndHighestCoordinates(coordinates);
}
bool isClockwise(const QList<QGeoCoordinate>& ring);
bool isClockwise(const std::vector<corv::coordinates::LatLng>& ring);
bool cuttingVisibleRegion(const QGeoRectangle& shape, const QMargins& margins, const QGeoRectangle& visibleRegion,
                          const QSize& viewport, double zoom);
bool isOutsideOfVisibleRegion(const QGeoRectangle& shape, const QMargins& margins, const QGeoRectangle& visibleRegion,
                              const QSize& viewport, double zoom);

namespace detail {
// Equality of two positions as the ring tests use it (the clockwise test and closeRings): both
// coordinates within the smallest normal double; a NaN never equals anything.
bool samePosition(const corv::coordinates::LatLng& a, const corv::coordinates::LatLng& b);
} // namespace detail

} // namespace helpers::coordinates
