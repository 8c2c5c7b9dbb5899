#pragma once

// Conversions between geometries of the geometry library (kind, point, parts of an outer ring and
// holes over corv::coordinates::LatLng) and the positioning module's types. Written over the
// geometry type so that this header needs nothing but its member layout:
//   G::kind (0 none, 1 point, 2 multipoint, 3 line, 4 multiline, 5 polygon, 6 multipolygon),
//   G::point, G::parts[i].outer, G::parts[i].holes.

#include "common/helpers/CoordinatesHelpers.h"
#include "utils/Log.h"

#include <QGeoPolygon>
#include <QGeoRectangle>

#include <algorithm>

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
