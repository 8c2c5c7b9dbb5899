/*
 * Projects points and rings between WGS84 and Web Mercator through OGR, and buffers outer rings on
 * the projected plane. A buffer request runs from bufferGeometries through bufferOuterRings, which
 * projects each outer ring, hands it to bufferRing and converts the resulting rings back into
 * parts of one record. The only state is a pair of transformations per thread, one for each
 * direction, which the point conversions fetch on each call.
 */
#include "kwproject/helpers/geometry/WebMercatorHelpers.h"

#include "utils/KeptPerThread.h"
#include "utils/Log.h"

#include <boost/geometry.hpp>
#include <ogr_spatialref.h>

#include <QtDebug>

#include <iostream>

namespace bg = boost::geometry;
using corv::coordinates::LatLng;

namespace core::helpers {

namespace {
// Traditional GIS order fixes longitude as x and latitude as y on both sides, which the point
// conversions below depend on. OGR returns null when it cannot build the transformation, so they
// test for that.
OGRCoordinateTransformation* makeTransform(bool toMercator)
{
    OGRSpatialReference wgs84, mercator;
    wgs84.SetWellKnownGeogCS("WGS84");
    mercator.importFromEPSG(3857);
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    mercator.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return toMercator ? OGRCreateCoordinateTransformation(&wgs84, &mercator)
                      : OGRCreateCoordinateTransformation(&mercator, &wgs84);
}

// These wrappers bind the direction because keptPerThread takes the factory as a template
// argument. Distinct factories also give the two directions distinct instantiations, although the
// stored type is the same.
OGRCoordinateTransformation* makeForward() { return makeTransform(true); }
OGRCoordinateTransformation* makeBackward() { return makeTransform(false); }

// One transformation per thread and direction: building it costs far more than a point. They are
// kept for the life of the process (see keptPerThread): destroying one after OGR's teardown at
// exit crashes.
OGRCoordinateTransformation* transformation(bool toMercator)
{
    // Callers borrow this pointer and must not destroy it or hand it to another thread.
    return toMercator ? corv::utils::keptPerThread<OGRCoordinateTransformation, makeForward>()
                      : corv::utils::keptPerThread<OGRCoordinateTransformation, makeBackward>();
}

BoostPolygon::ring_type closedRing(const WebMercatorRing& ring)
{
    BoostPolygon::ring_type result(ring.begin(), ring.end());
    if (!result.empty() && !bg::equals(result.front(), result.back()))
        result.push_back(result.front());
    return result;
}
} // namespace

// Failure yields the origin rather than an error value, so rings built from it keep their vertex
// count.
BoostPoint toWebMercator(double latitude, double longitude)
{
    OGRCoordinateTransformation* transform = transformation(true);
    if (!transform) {
        std::cerr << "Failed to create coordinate transformation." << std::endl;
        return BoostPoint(0, 0);
    }
    double x = longitude, y = latitude;
    // Transform overwrites x and y in place, turning degrees into metres.
    if (!transform->Transform(1, &x, &y)) {
        std::cerr << "Coordinate transformation failed." << std::endl;
        return BoostPoint(0, 0);
    }
    return BoostPoint(x, y);
}

std::optional<LatLng> fromWebMercator(double x, double y)
{
    OGRCoordinateTransformation* transform = transformation(false);
    if (!transform) {
        qWarning() << "Failed to create coordinate transformation.";
        return std::nullopt;
    }
    if (!transform->Transform(1, &x, &y)) {
        qWarning() << "Coordinate transformation failed.";
        return std::nullopt;
    }
    return LatLng{y, x};
}

WebMercatorRing perimeterToWebMercator(const QGeoPolygon& polygon)
{
    WebMercatorRing ring;
    for (const QGeoCoordinate& c : polygon.perimeter())
        ring.push_back(toWebMercator(c.latitude(), c.longitude()));
    return ring;
}

namespace {
WebMercatorRing ringToWebMercator(const std::vector<LatLng>& points)
{
    WebMercatorRing ring;
    ring.reserve(points.size());
    for (const LatLng& p : points)
        ring.push_back(toWebMercator(p.latitude, p.longitude));
    return ring;
}
} // namespace

// Reads the first part only; outerRingsToWebMercator covers the others.
WebMercatorRing outerRingToWebMercator(const GeometryRecord& geometry)
{
    if (geometry.parts.empty()) {
        CORV_LOG(corv::log::Warning) << "PolygonHelper: " << " Empty polygon provided";
        return {};
    }
    return ringToWebMercator(geometry.parts.front().outer);
}

std::vector<WebMercatorRing> outerRingsToWebMercator(const GeometryRecord& geometry)
{
    std::vector<WebMercatorRing> rings;
    for (const auto& part : geometry.parts)
        if (!part.outer.empty())
            rings.push_back(ringToWebMercator(part.outer));
    return rings;
}

// A point that cannot be converted becomes an invalid QGeoCoordinate, which keeps the remaining
// points at their positions.
QGeoPolygon webMercatorToGeoPolygon(const WebMercatorRing& ring)
{
    QList<QGeoCoordinate> path;
    for (const BoostPoint& p : ring) {
        const auto point = fromWebMercator(p.x(), p.y());
        path.append(point ? QGeoCoordinate(point->latitude, point->longitude) : QGeoCoordinate());
    }
    return QGeoPolygon(path);
}

// Builds exactly one POLYGON part and substitutes latitude 0, longitude 0 for a point that fails.
// The ring's order and closing point are taken over as given.
GeometryRecord webMercatorRingToGeometry(const WebMercatorRing& ring)
{
    GeometryRecord record;
    record.kind = corv::geometry::POLYGON;
    record.parts.emplace_back();
    for (const BoostPoint& p : ring)
        record.parts.back().outer.push_back(fromWebMercator(p.x(), p.y()).value_or(LatLng{0.0, 0.0}));
    return record;
}

// Takes the distance in projected metres, which shrink on the ground away from the equator: 10 at
// latitude 60 is about 5 metres. One ring can yield several, for instance when a negative distance
// splits a narrow shape.
std::vector<WebMercatorRing> bufferRing(const WebMercatorRing& ring, double distance)
{
    std::vector<WebMercatorRing> result;
    if (ring.empty())
        return result;
    BoostPolygon polygon;
    polygon.outer() = closedRing(ring);
    // Closing happened in closedRing, so this mainly matters for a ring that runs in the wrong
    // direction.
    if (!bg::is_valid(polygon))
        bg::correct(polygon);

    BoostMultiPolygon buffered;
    bg::buffer(polygon, buffered, bg::strategy::buffer::distance_symmetric<double>(distance),
               bg::strategy::buffer::side_straight(), bg::strategy::buffer::join_miter(5.0),
               bg::strategy::buffer::end_flat(), bg::strategy::buffer::point_circle(32));
    bg::remove_spikes(buffered);
    bg::correct(buffered);

    for (BoostPolygon& candidate : buffered) {
        bg::correct(candidate);
        if (bg::is_valid(candidate)) {
            BoostMultiPolygon united;
            bg::union_(candidate, candidate, united);
            if (!united.empty()) {
                candidate = united.front();
                bg::correct(candidate);
            }
        }
        // Thins out vertices within about 0.1 metre of the simplified line; a piece left invalid
        // by this is dropped.
        BoostPolygon simplified;
        bg::simplify(candidate, simplified, 0.1);
        bg::correct(simplified);
        std::string reason;
        if (bg::is_valid(simplified, reason))
            result.emplace_back(simplified.outer().begin(), simplified.outer().end());
    }
    return result;
}

// Rings from different parts are buffered independently and may overlap in the result. One ring
// left gives POLYGON, several give MULTIPOLYGON, and none gives nullopt instead of an empty
// record.
std::optional<GeometryRecord> bufferOuterRings(const GeometryRecord& geometry, double distance)
{
    GeometryRecord result;
    for (const WebMercatorRing& ring : outerRingsToWebMercator(geometry))
        for (const WebMercatorRing& buffered : bufferRing(ring, distance))
            result.parts.push_back(webMercatorRingToGeometry(buffered).parts.front());
    if (result.parts.empty())
        return std::nullopt;
    result.kind = result.parts.size() == 1 ? corv::geometry::POLYGON : corv::geometry::MULTIPOLYGON;
    return result;
}

// The first geometry supplies the result, so a returned list holds exactly one record.
std::optional<QList<GeometryRecord>> bufferGeometries(const QList<GeometryRecord>& geometries, double distance)
{
    if (geometries.isEmpty())
        return std::nullopt;
    if (auto buffered = bufferOuterRings(geometries.front(), distance))
        return QList<GeometryRecord>{std::move(*buffered)};
    return std::nullopt;
}

} // namespace core::helpers
