/*
 * Converts polygons between GeometryRecord, QGeoPolygon and Boost multipolygons, and clips,
 * subtracts, unites, simplifies and buffers them. Subtraction, union of records and simplification
 * share one path: convertToBoostGeometry fills a multipolygon, makeValid corrects or rejects it,
 * Boost computes the result, and recordFromPolygons turns it back with fixed ring directions and a
 * kind chosen from the part count. Buffering projects to Web Mercator first and returns to
 * latitude and longitude afterwards. Boost points hold longitude as x and latitude as y, the
 * reverse of LatLng and QGeoCoordinate, so conversions between them swap the order.
 */
#include "kwproject/helpers/geometry/PolygonHelpers.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "kwproject/helpers/GeometryAttributes.h"
#include "utils/Log.h"

#include <boost/geometry.hpp>
#include <ogr_spatialref.h>

#include <QtDebug>

#include <QtConcurrent/QtConcurrentMap>

#include <cmath>
#include <iostream>
#include <memory>
#include <numeric>

namespace bg = boost::geometry;
using corv::coordinates::LatLng;
using Part = corv::geometry::GeometryPart<LatLng>;

namespace core::helpers {

namespace {
const char* const kPrefix = "PolygonHelper: ";

void warn(const char* message) { CORV_LOG(corv::log::Warning) << kPrefix << message; }

// Swaps the axes, so BoostPoint(10, 50) becomes LatLng{50, 10}. A closing point that repeats the
// first one is kept.
std::vector<LatLng> toLatLngRing(const BoostPolygon::ring_type& ring)
{
    std::vector<LatLng> points;
    points.reserve(ring.size());
    for (const BoostPoint& p : ring)
        points.push_back(LatLng{p.y(), p.x()});
    return points;
}

BoostPolygon::ring_type toBoostRing(const QList<QGeoCoordinate>& path)
{
    BoostPolygon::ring_type ring;
    // The extra slot leaves room for the closing point that bg::correct may append later.
    ring.reserve(static_cast<std::size_t>(path.size()) + 1);
    for (const QGeoCoordinate& c : path)
        ring.push_back(BoostPoint(c.longitude(), c.latitude()));
    return ring;
}

// Leaves it to bg::correct to close the rings and turn them in the direction BoostPolygon expects.
// Self-intersections remain; makeValid has to deal with those.
BoostPolygon toCorrectedBoostPolygon(const QGeoPolygon& polygon)
{
    BoostPolygon result;
    result.outer() = toBoostRing(polygon.perimeter());
    for (int i = 0; i < polygon.holesCount(); ++i)
        result.inners().push_back(toBoostRing(polygon.holePath(i)));
    bg::correct(result);
    return result;
}

QList<QGeoCoordinate> toCoordinates(const BoostPolygon::ring_type& ring)
{
    QList<QGeoCoordinate> path;
    path.reserve(static_cast<qsizetype>(ring.size()));
    for (const BoostPoint& p : ring)
        path.append(QGeoCoordinate(p.y(), p.x()));
    return path;
}

// Gives blockingMap a sequence of positions to hand out: a count of 3 gives 0, 1, 2.
QList<int> indexes(std::size_t count)
{
    QList<int> list(static_cast<qsizetype>(count));
    std::iota(list.begin(), list.end(), 0);
    return list;
}

// Runs `work` for every index: on the pool when there are enough parts to share, otherwise here
// (waking pool threads for a field or two costs more than the conversion itself).
template <class Work>
void forEachPart(std::size_t count, Work&& work)
{
    // With 15 parts the loop runs on the calling thread, with 16 the pool takes over. The work may
    // therefore run concurrently and must write nothing but the slot of its own index.
    constexpr std::size_t kPartsWorthThePool = 16;
    if (count < kPartsWorthThePool) {
        for (std::size_t i = 0; i < count; ++i)
            work(static_cast<int>(i));
        return;
    }
    // Blocks until the last index is done, so the work may hold references to the caller's locals.
    QtConcurrent::blockingMap(indexes(count), std::forward<Work>(work));
}

GeometryRecord recordFromPolygons(const BoostMultiPolygon& polygons)
{
    GeometryRecord record;
    for (const BoostPolygon& polygon : polygons)
        record.parts.push_back(fromBoostPolygon(polygon));
    // No parts gives NONE, one gives POLYGON, two or more give MULTIPOLYGON. An overlay that
    // leaves no area thus comes back as an empty record of kind NONE.
    record.kind = record.parts.empty()         ? corv::geometry::NONE
                  : record.parts.size() == 1 ? corv::geometry::POLYGON
                                             : corv::geometry::MULTIPOLYGON;
    return record;
}
} // namespace

// Copies the rings as stored, without closing or orienting them. Callers have to run bg::correct,
// directly or through makeValid, before a Boost algorithm sees the result.
BoostPolygon toBoostPolygon(const Part& part)
{
    BoostPolygon polygon;
    for (const LatLng& p : part.outer)
        polygon.outer().push_back(BoostPoint(p.longitude, p.latitude));
    for (const auto& hole : part.holes) {
        BoostPolygon::ring_type ring;
        for (const LatLng& p : hole)
            ring.push_back(BoostPoint(p.longitude, p.latitude));
        polygon.inners().push_back(std::move(ring));
    }
    return polygon;
}

// Sets the ring directions whatever order Boost delivered: the outer ring ends up clockwise and
// holes counter-clockwise, as isClockwise judges them.
Part fromBoostPolygon(const BoostPolygon& polygon)
{
    Part part;
    part.outer = toLatLngRing(polygon.outer());
    // The leading :: reaches the global helpers namespace; a plain helpers:: would resolve to
    // core::helpers here.
    if (!::helpers::coordinates::isClockwise(part.outer))
        std::reverse(part.outer.begin(), part.outer.end());
    for (const auto& inner : polygon.inners()) {
        std::vector<LatLng> hole = toLatLngRing(inner);
        if (::helpers::coordinates::isClockwise(hole))
            std::reverse(hole.begin(), hole.end());
        part.holes.push_back(std::move(hole));
    }
    return part;
}

GeometryRecord fromBoostGeometry(const BoostMultiPolygon& polygons) { return recordFromPolygons(polygons); }

QGeoPolygon toGeoPolygon(const BoostPolygon& polygon, bool withHoles)
{
    QGeoPolygon result(toCoordinates(polygon.outer()));
    if (withHoles)
        for (const auto& inner : polygon.inners()) {
            // A hole runs against the outer ring, so it is wrapped as the outer ring of a
            // temporary polygon, where bg::correct turns it in the outer direction before
            // QGeoPolygon gets it.
            BoostPolygon asOuter;
            asOuter.outer() = inner;
            bg::correct(asOuter);
            result.addHole(toCoordinates(asOuter.outer()));
        }
    return result;
}

// Corrects closure and direction in place, then checks the parts together, so two parts with
// overlapping interiors make the whole set fail. Spikes are removed; other failures return false
// with the polygons corrected but not repaired. An empty set counts as valid.
bool makeValid(BoostMultiPolygon& polygons)
{
    bg::correct(polygons);
    if (polygons.empty())
        return true;
    bg::validity_failure_type failure;
    if (bg::is_valid(polygons, failure))
        return true;
    if (failure == bg::failure_spikes) {
        bg::remove_spikes(polygons);
        return true;
    }
    return false;
}

// Replaces whatever output held. On false it still contains the corrected polygons, so callers
// must test the result before using them.
bool convertToBoostGeometry(const GeometryRecord& geometry, BoostMultiPolygon& output)
{
    // Sizing the output first gives each index its own element; appending from several threads
    // would race and mix up the part order.
    output.assign(geometry.parts.size(), BoostPolygon());
    forEachPart(geometry.parts.size(), [&geometry, &output](int i) { output[i] = toBoostPolygon(geometry.parts[i]); });
    return makeValid(output);
}

// The list becomes one multipolygon, so polygons that overlap each other make this return false.
// By contrast, unitePolygons validates its inputs one at a time and accepts overlaps.
bool convertToBoostGeometry(const QList<QGeoPolygon>& polygons, BoostMultiPolygon& output)
{
    output.assign(static_cast<std::size_t>(polygons.size()), BoostPolygon());
    forEachPart(output.size(), [&polygons, &output](int i) { output[i] = toCorrectedBoostPolygon(polygons.at(i)); });
    return makeValid(output);
}

// Cuts each part against the boundary on its own, so parts that overlap one another are clipped
// rather than rejected, and are not merged. A boundary that cannot be converted gives an empty
// record and a warning; an empty boundary gives an empty record without one.
GeometryRecord clipGeometry(const GeometryRecord& geometry, const GeometryRecord& boundary)
{
    BoostMultiPolygon area;
    if (!convertToBoostGeometry(boundary, area)) {
        warn("cannot convert boundary into boost polygon!");
        return {};
    }
    std::vector<BoostMultiPolygon> results(geometry.parts.size());
    // Workers only read area and write only results[i], so no lock is needed. A return in here
    // skips just this part and leaves its slot empty.
    QtConcurrent::blockingMap(indexes(geometry.parts.size()), [&](int i) {
        BoostMultiPolygon part{toBoostPolygon(geometry.parts[i])};
        bg::correct(part);
        bg::validity_failure_type failure;
        if (!bg::is_valid(part, failure)) {
            if (failure != bg::failure_spikes)
                return;
            bg::remove_spikes(part);
        }
        // A part inside the boundary is copied without computing an intersection, and one outside
        // leaves its slot empty. One part inside, one cut into two pieces and one outside give 1 +
        // 2 + 0 = 3 polygons.
        if (bg::within(part, area))
            results[i] = part;
        else if (bg::intersects(part, area))
            bg::intersection(part, area, results[i]);
    });
    // Collected after the workers have finished and in part order, so the output order does not
    // depend on thread timing.
    BoostMultiPolygon all;
    for (BoostMultiPolygon& result : results)
        for (BoostPolygon& polygon : result) {
            bg::correct(polygon);
            all.push_back(std::move(polygon));
        }
    return fromBoostGeometry(all);
}

// Subtracts the others one after another, each from what the previous step left. An empty record
// means either that nothing is left or that an input could not be converted, in which case a
// warning is logged.
GeometryRecord subtractGeometries(const GeometryRecord& geometry, const QList<GeometryRecord>& others)
{
    BoostMultiPolygon running;
    if (!convertToBoostGeometry(geometry, running)) {
        warn("cannot convert geometry into boost polygon!");
        return {};
    }
    for (const GeometryRecord& other : others) {
        BoostMultiPolygon element;
        if (!convertToBoostGeometry(other, element)) {
            warn("cannot convert subtracting geometry into boost polygon!");
            return {};
        }
        // Boost reads running while it writes its output, so the result needs a separate
        // multipolygon before it can replace running.
        BoostMultiPolygon difference;
        bg::difference(running, element, difference);
        running = std::move(difference);
    }
    return recordFromPolygons(running);
}

// Writes geometry only after the last union, so an input that fails conversion leaves it unchanged
// rather than partly united.
void uniteGeometries(GeometryRecord& geometry, const QList<GeometryRecord>& others)
{
    BoostMultiPolygon running;
    if (!convertToBoostGeometry(geometry, running)) {
        warn("cannot convert geometry into boost polygon!");
        return;
    }
    for (const GeometryRecord& other : others) {
        BoostMultiPolygon element;
        if (!convertToBoostGeometry(other, element)) {
            warn("cannot convert union geometry into boost polygon!");
            return;
        }
        BoostMultiPolygon united;
        bg::union_(running, element, united);
        running = std::move(united);
    }
    geometry = recordFromPolygons(running);
}

// Works ring by ring, which can make rings cross or collapse, so the result is validated again
// before it replaces the original.
void simplifyGeometry(GeometryRecord& geometry, double tolerance)
{
    BoostMultiPolygon polygons;
    if (!convertToBoostGeometry(geometry, polygons)) {
        warn("cannot convert geometry into boost polygon!");
        return;
    }
    BoostMultiPolygon simplified;
    for (const BoostPolygon& polygon : polygons) {
        BoostPolygon result;
        bg::simplify(polygon.outer(), result.outer(), tolerance);
        for (const auto& inner : polygon.inners()) {
            BoostPolygon::ring_type ring;
            bg::simplify(inner, ring, tolerance);
            if (!ring.empty())
                result.inners().push_back(std::move(ring));
        }
        if (result.outer().empty() && result.inners().empty())
            continue;
        simplified.push_back(std::move(result));
    }
    if (!makeValid(simplified)) {
        warn("cannot simplify geometry into a valid polygon, keeping original geometry");
        return;
    }
    geometry = fromBoostGeometry(simplified);
}

QList<QGeoPolygon> unitePolygons(const QList<QGeoPolygon>& polygons, bool withHoles)
{
    QList<QGeoPolygon> result;
    if (polygons.isEmpty())
        return result;
    // Boost's union of an invalid ring (a bow-tie, a self-touching outline) gives an empty or too
    // small shape, silently losing area: every input is repaired first, and when one cannot be
    // repaired the inputs come back un-united (with a warning) rather than as a wrong union.
    std::vector<BoostMultiPolygon> inputs;
    bool allValid = true;
    for (const QGeoPolygon& polygon : polygons) {
        BoostMultiPolygon input{toCorrectedBoostPolygon(polygon)};
        // makeValid stands first so that it runs even after an earlier input failed. Swapped, &&
        // would skip it and the fallback below would return the later inputs unrepaired.
        allValid = makeValid(input) && allValid;
        inputs.push_back(std::move(input));
    }
    if (!allValid) {
        warn("cannot convert union geometry into boost polygon!");
        for (const BoostMultiPolygon& input : inputs)
            for (const BoostPolygon& polygon : input)
                result.append(toGeoPolygon(polygon, withHoles));
        return result;
    }
    BoostMultiPolygon running = inputs.front();
    for (std::size_t i = 1; i < inputs.size(); ++i) {
        BoostMultiPolygon united;
        bg::union_(running, inputs[i], united);
        running = std::move(united);
    }
    for (const BoostPolygon& polygon : running)
        result.append(toGeoPolygon(polygon, withHoles));
    return result;
}

// Fills a target that has no perimeter yet; one already in use is left untouched and reported with
// false. Holes keep the direction they have in polygon, whereas toGeoPolygon turns them first.
bool appendToGeoPolygon(const BoostPolygon& polygon, QGeoPolygon& target, bool withHoles)
{
    if (!target.perimeter().isEmpty())
        return false;
    target.setPerimeter(toCoordinates(polygon.outer()));
    if (withHoles)
        for (const auto& inner : polygon.inners())
            target.addHole(toCoordinates(inner));
    return true;
}

// Makes a record of each hole with at least three points: a multipolygon whose parts have 1 and 2
// such holes gives 3 records. Points are copied in their stored direction, not turned to that of
// an outer ring.
QList<GeometryRecord> innerRingsAsPolygons(const QList<GeometryRecord>& geometries)
{
    QList<GeometryRecord> result;
    for (const GeometryRecord& geometry : geometries) {
        if (!(geometry.kind == corv::geometry::POLYGON || geometry.kind == corv::geometry::MULTIPOLYGON))
            continue;
        for (const Part& part : geometry.parts)
            for (const auto& hole : part.holes) {
                if (hole.size() < 3)
                    continue;
                GeometryRecord ring;
                ring.kind = corv::geometry::POLYGON;
                ring.parts.push_back(Part{hole, {}});
                result.append(std::move(ring));
            }
    }
    return result;
}

namespace {

// Sphere radius in metres. Both directions must share it, or a round trip would scale the
// coordinates. Longitude 180 maps to an x of about 20037508.
constexpr double kMercatorRadius = 6378137.0;

BoostPoint toWebMercator(const QGeoCoordinate& c)
{
    const double x = kMercatorRadius * c.longitude() * M_PI / 180.0;
    const double y = kMercatorRadius * std::log(std::tan(M_PI / 4.0 + c.latitude() * M_PI / 360.0));
    // An invalid QGeoCoordinate holds NaN, which carries through the formulas. Such a point
    // becomes the origin, so the ring keeps its vertex count.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        std::cerr << "Coordinate transformation failed." << std::endl;
        return BoostPoint(0.0, 0.0);
    }
    return BoostPoint(x, y);
}

QGeoCoordinate fromWebMercator(const BoostPoint& p)
{
    const double longitude = p.x() / kMercatorRadius * 180.0 / M_PI;
    // Inverts the logarithm above: y = 0 gives exp 1, atan pi/4 and so latitude 0.
    const double latitude = (2.0 * std::atan(std::exp(p.y() / kMercatorRadius)) - M_PI / 2.0) * 180.0 / M_PI;
    return QGeoCoordinate(latitude, longitude);
}

} // namespace

// Buffers an outline in projected metres and returns the outer rings of the resulting pieces,
// without holes. A negative distance shrinks the shape and may leave an empty list. Web Mercator
// stretches lengths away from the equator: at latitude 60 a distance of 10 covers about 5 metres
// on the ground.
QList<QGeoPolygon> bufferPolygon(const QList<QGeoCoordinate>& outerBoundary, double distance)
{
    BoostPolygon projected;
    for (const QGeoCoordinate& c : outerBoundary)
        projected.outer().push_back(toWebMercator(c));
    if (!projected.outer().empty() && !bg::equals(projected.outer().front(), projected.outer().back()))
        projected.outer().push_back(projected.outer().front());
    bg::correct(projected);
    BoostMultiPolygon buffered;
    // Mitred joins keep corners sharp, and the limit of 5 stops a very acute corner from reaching
    // far out.
    bg::buffer(projected, buffered, bg::strategy::buffer::distance_symmetric<double>(distance),
               bg::strategy::buffer::side_straight(), bg::strategy::buffer::join_miter(5.0),
               bg::strategy::buffer::end_flat(), bg::strategy::buffer::point_circle(32));
    QList<QGeoPolygon> result;
    for (BoostPolygon& polygon : buffered) {
        bg::correct(polygon);
        BoostMultiPolygon repaired{polygon};
        if (!bg::is_valid(polygon)) {
            repaired.clear();
            // A zero buffer untangles a ring that touches or crosses itself.
            bg::buffer(polygon, repaired, bg::strategy::buffer::distance_symmetric<double>(0.0),
                       bg::strategy::buffer::side_straight(), bg::strategy::buffer::join_miter(5.0),
                       bg::strategy::buffer::end_flat(), bg::strategy::buffer::point_circle(32));
        }
        for (const BoostPolygon& piece : repaired) {
            BoostPolygon simplified;
            // Removes vertices that deviate by less than about 0.1 projected metre. Simplifying
            // can make a ring cross itself, so the piece is checked again and skipped when
            // invalid.
            bg::simplify(piece, simplified, 0.1);
            bg::correct(simplified);
            if (!bg::is_valid(simplified))
                continue;
            QList<QGeoCoordinate> ring;
            for (const BoostPoint& p : simplified.outer())
                ring.append(fromWebMercator(p));
            result.append(QGeoPolygon(ring));
        }
    }
    return result;
}

void setTopsBoundaryAttributes(GeometryRecord& geometry, const QString& name)
{
    ::helpers::geometry::markAsTopsBoundary(geometry, name);
}

} // namespace core::helpers

// Web-Mercator conversions and polygon buffering

namespace core::helpers {

namespace {
// Traditional GIS order makes OGR take and return longitude as x and latitude as y. Without it
// WGS84 may expect latitude first, and callers would pass swapped values. The result is null when
// OGR cannot build the transformation.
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

// Releases the transformation through OGR's own function, so it is freed by the library that
// allocated it.
struct TransformDeleter {
    void operator()(OGRCoordinateTransformation* transform) const
    {
        OGRCoordinateTransformation::DestroyCT(transform);
    }
};
using Transformation = std::unique_ptr<OGRCoordinateTransformation, TransformDeleter>;

// Every conversion makes its own reference systems and transformation and drops them when done.
Transformation transformation(bool toMercator)
{
    return Transformation(makeTransform(toMercator));
}

// Four open corners become five points; a ring already closed, or an empty one, is returned as it
// is.
BoostPolygon::ring_type closedRing(const WebMercatorRing& ring)
{
    BoostPolygon::ring_type result(ring.begin(), ring.end());
    if (!result.empty() && !bg::equals(result.front(), result.back()))
        result.push_back(result.front());
    return result;
}
} // namespace

// Goes through OGR, unlike the formula-based overload that bufferPolygon uses. A failure yields
// (0, 0) and a message on stderr.
BoostPoint toWebMercator(double latitude, double longitude)
{
    const Transformation transform = transformation(true);
    if (!transform) {
        std::cerr << "Failed to create coordinate transformation." << std::endl;
        return BoostPoint(0, 0);
    }
    double x = longitude, y = latitude;
    if (!transform->Transform(1, &x, &y)) {
        std::cerr << "Coordinate transformation failed." << std::endl;
        return BoostPoint(0, 0);
    }
    return BoostPoint(x, y);
}

// Reports failure as nullopt, and the callers choose the substitute: webMercatorToGeoPolygon
// inserts an invalid coordinate, webMercatorRingToGeometry inserts latitude 0, longitude 0.
std::optional<LatLng> fromWebMercator(double x, double y)
{
    const Transformation transform = transformation(false);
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
    // The qualified name is needed: an unqualified lookup from this unnamed namespace would stop
    // at the QGeoCoordinate overload and not find the one taking two doubles.
    for (const LatLng& p : points)
        ring.push_back(core::helpers::toWebMercator(p.latitude, p.longitude));
    return ring;
}
} // namespace

WebMercatorRing outerRingToWebMercator(const GeometryRecord& geometry)
{
    if (geometry.parts.empty()) {
        CORV_LOG(corv::log::Warning) << kPrefix << " Empty polygon provided";
        return {};
    }
    return ringToWebMercator(geometry.parts.front().outer);
}

// Parts without outer points are skipped, so a ring's index can differ from the index of its part.
std::vector<WebMercatorRing> outerRingsToWebMercator(const GeometryRecord& geometry)
{
    std::vector<WebMercatorRing> rings;
    for (const auto& part : geometry.parts)
        if (!part.outer.empty())
            rings.push_back(ringToWebMercator(part.outer));
    return rings;
}

QGeoPolygon webMercatorToGeoPolygon(const WebMercatorRing& ring)
{
    QList<QGeoCoordinate> path;
    for (const BoostPoint& p : ring) {
        const auto point = fromWebMercator(p.x(), p.y());
        path.append(point ? QGeoCoordinate(point->latitude, point->longitude) : QGeoCoordinate());
    }
    return QGeoPolygon(path);
}

// Builds exactly one part, even from an empty ring; bufferOuterRings relies on that when it calls
// front().
GeometryRecord webMercatorRingToGeometry(const WebMercatorRing& ring)
{
    GeometryRecord record;
    record.kind = corv::geometry::POLYGON;
    record.parts.emplace_back();
    for (const BoostPoint& p : ring)
        record.parts.back().outer.push_back(fromWebMercator(p.x(), p.y()).value_or(LatLng{0.0, 0.0}));
    return record;
}

// Buffers one projected ring and returns the outer rings of the pieces, dropping holes. The
// distance is in the ring's own units. An empty ring, or a shape that shrinks away, gives an empty
// list.
std::vector<WebMercatorRing> bufferRing(const WebMercatorRing& ring, double distance)
{
    std::vector<WebMercatorRing> result;
    if (ring.empty())
        return result;
    BoostPolygon polygon;
    polygon.outer() = closedRing(ring);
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
        BoostPolygon simplified;
        bg::simplify(candidate, simplified, 0.1);
        bg::correct(simplified);
        std::string reason;
        // Simplification may have broken the ring, so only a valid one is returned.
        if (bg::is_valid(simplified, reason))
            result.emplace_back(simplified.outer().begin(), simplified.outer().end());
    }
    return result;
}

// Buffers each outer ring separately, so neighbouring parts are not merged: two parts 5 apart,
// buffered by 10, come back as two overlapping parts. Holes are ignored, and nullopt means nothing
// was left.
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

// Takes its result from the first geometry and wraps it in a list of one. An empty input list
// gives nullopt, as does a buffer that leaves nothing.
std::optional<QList<GeometryRecord>> bufferGeometries(const QList<GeometryRecord>& geometries, double distance)
{
    if (geometries.isEmpty())
        return std::nullopt;
    if (auto buffered = bufferOuterRings(geometries.front(), distance))
        return QList<GeometryRecord>{std::move(*buffered)};
    return std::nullopt;
}

} // namespace core::helpers
