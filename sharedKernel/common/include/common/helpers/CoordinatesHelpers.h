#pragma once

#include "coordinates/LatLng.h"
#include "utils/Log.h"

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

#include <algorithm>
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

// Conversions between geometries of the geometry library (kind, point, parts of an outer ring and
// holes over corv::coordinates::LatLng) and the positioning module's types. Written over the
// geometry type so that this header needs nothing but its member layout:
//   G::kind (0 none, 1 point, 2 multipoint, 3 line, 4 multiline, 5 polygon, 6 multipolygon),
//   G::point, G::parts[i].outer, G::parts[i].holes.
namespace helpers::coordinates {

namespace geometry_kind {
constexpr int kPoint = 1;
constexpr int kLine = 3;
constexpr int kMultiLine = 4;
constexpr int kPolygon = 5;
constexpr int kMultiPolygon = 6;
} // namespace geometry_kind

template <typename G>
G pointGeometry(const QGeoCoordinate& coordinate)
{
    G geometry;
    geometry.kind = static_cast<decltype(geometry.kind)>(geometry_kind::kPoint);
    geometry.point = toPoint(coordinate);
    return geometry;
}

// One polygon part whose outer ring is the list in order (not closed here), without holes.
template <typename G>
G polygonGeometry(const QList<QGeoCoordinate>& ring)
{
    G geometry;
    geometry.kind = static_cast<decltype(geometry.kind)>(geometry_kind::kPolygon);
    geometry.parts.emplace_back();
    for (const QGeoCoordinate& c : ring)
        geometry.parts.back().outer.push_back(toPoint(c));
    return geometry;
}

// Corners top-left, bottom-left, bottom-right, top-right.
template <typename G>
G polygonGeometry(const QGeoRectangle& rectangle)
{
    return polygonGeometry<G>(
        QList<QGeoCoordinate>{rectangle.topLeft(), rectangle.bottomLeft(), rectangle.bottomRight(), rectangle.topRight()});
}

// The rectangle as a geometry: one polygon with the corners above.
template <typename G>
G toGeometry(const QGeoRectangle& rectangle)
{
    return polygonGeometry<G>(rectangle);
}

// The polygons the geometry items display: a point gives one single-vertex polygon; every other
// part gives its outer ring with its holes (closing vertices of polygon rings dropped); a line or
// multi-line keeps only its first convertible line.
template <typename G>
QList<QGeoPolygon> toGeoPolygons(const G& geometry)
{
    using geometry_kind::kLine;
    using geometry_kind::kMultiLine;
    using geometry_kind::kMultiPolygon;
    using geometry_kind::kPoint;
    using geometry_kind::kPolygon;
    const int kind = static_cast<int>(geometry.kind);
    QList<QGeoPolygon> result;
    if (kind == kPoint) {
        const QGeoCoordinate c = toGeoCoordinate(geometry.point);
        if (c.isValid())
            result.append(QGeoPolygon(QList<QGeoCoordinate>{c}));
        return result;
    }
    const bool polygonKind = kind == kPolygon || kind == kMultiPolygon;
    for (const auto& part : geometry.parts) {
        QList<QGeoCoordinate> outer = toGeoCoordinates(part.outer);
        if (outer.isEmpty()) {
            CORV_LOG(corv::log::Warning) << "Invalid geo coordinates provided to create a GeometryItem.";
            continue;
        }
        if (polygonKind && outer.size() > 1 && outer.front() == outer.back())
            outer.removeLast();
        QGeoPolygon polygon(outer);
        for (const auto& hole : part.holes) {
            QList<QGeoCoordinate> ring = toGeoCoordinates(hole);
            if (ring.size() > 1 && ring.front() == ring.back())
                ring.removeLast();
            polygon.addHole(ring);
        }
        result.append(polygon);
        if (kind == kLine || kind == kMultiLine)
            break;
    }
    return result;
}

// The geometry items' name for the conversion above.
template <typename G>
QList<QGeoPolygon> geometryToGeoPolygons(const G& geometry)
{
    return toGeoPolygons(geometry);
}

// The rectangle spanning the outer-ring points of every part of every geometry; not valid for a
// group without parts.
template <typename Group>
QGeoRectangle boundingGeoRectangle(const Group& group)
{
    double minLat = 90.0, maxLat = -90.0, minLng = 180.0, maxLng = -180.0;
    for (const auto& geometry : group)
        for (const auto& part : geometry.parts)
            for (const auto& p : part.outer) {
                minLat = std::min(minLat, p.latitude);
                maxLat = std::max(maxLat, p.latitude);
                minLng = std::min(minLng, p.longitude);
                maxLng = std::max(maxLng, p.longitude);
            }
    return QGeoRectangle(QGeoCoordinate(maxLat, minLng), QGeoCoordinate(minLat, maxLng));
}
// The basemap capture's name for it.
template <typename Group>
QGeoRectangle geometryGroupBoundingRectangle(const Group& group)
{
    return boundingGeoRectangle(group);
}

} // namespace helpers::coordinates

namespace helpers::geometry {

// Appends the first point to every outer ring and hole of at least two points that is not closed.
template <typename G>
void closeRings(G& geometry)
{
    auto close = [](auto& ring) {
        if (ring.size() >= 2 && !helpers::coordinates::detail::samePosition(ring.front(), ring.back()))
            ring.push_back(ring.front());
    };
    for (auto& part : geometry.parts) {
        close(part.outer);
        for (auto& hole : part.holes)
            close(hole);
    }
}

} // namespace helpers::geometry
