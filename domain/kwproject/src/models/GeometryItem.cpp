/*
 * Measures polygons, lines and points given in geographic coordinates and wraps them in an item
 * that converts from and to geometry records. Ring areas are computed on a plane, in the UTM zone
 * of the ring's first vertex, with a union by the geometry library as fallback. The item stores
 * all its shapes as a list of QGeoPolygon, and m_type decides how that list is read. Its size is
 * computed at once for short lists and through a queue for long ones; sizeInMetricChanged tells
 * when the value is there.
 */
#include "kwproject/models/GeometryItem.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "geometryio/BoostPolygons.h"
#include "geometryio/GeometryExtFunctions.h"
#include "kwproject/helpers/GeometryAttributes.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/KeptPerThread.h"
#include "utils/Log.h"

#include <boost/geometry.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>

using application::GeometryType;

namespace helpers::geometry {

namespace {
// NaN does not count as zero, so an area that could not be determined is passed on instead of
// being turned into 0.
bool isZero(double value) { return !std::isnan(value) && std::abs(value) <= std::numeric_limits<double>::min(); }

// With closed set, the first point is repeated at the end unless it is there already: A, B, C
// becomes A, B, C, A, while A, B, C, A stays as it is. An empty list stays empty.
std::vector<corv::coordinates::LatLng> toPoints(const QList<QGeoCoordinate>& coordinates, bool closed)
{
    std::vector<corv::coordinates::LatLng> points;
    points.reserve(static_cast<std::size_t>(coordinates.size()) + 1);
    for (const QGeoCoordinate& c : coordinates)
        points.push_back(helpers::coordinates::toPoint(c));
    if (closed && !points.empty() && !(points.front() == points.back()))
        points.push_back(points.front());
    return points;
}
} // namespace

// Single and multiple lines both map to LINE. Kinds not named here become INVALID, which makes
// fromGeometry return null.
GeometryType toGeometryType(corv::geometry::GeometryKind kind)
{
    switch (kind) {
    case corv::geometry::POINT:
        return GeometryType::POINT;
    case corv::geometry::MULTIPOINT:
        return GeometryType::MULTIPOINT;
    case corv::geometry::LINE:
    case corv::geometry::MULTILINE:
        return GeometryType::LINE;
    case corv::geometry::POLYGON:
        return GeometryType::POLYGON;
    case corv::geometry::MULTIPOLYGON:
        return GeometryType::MULTIPOLYGON;
    default:
        return GeometryType::INVALID;
    }
}

namespace {
using UtmProjections = std::map<int, std::unique_ptr<corv::coordinates::ProjectedCoordinates>>;
UtmProjections* makeUtmProjections() { return new UtmProjections(); }

// The UTM projection of a vertex, kept per thread for each cell of 3 degrees of longitude by 8 of
// latitude (the zone is constant inside such a cell, its exceptions included): building one
// costs far more than projecting a ring. The projections live as long as the process (see
// keptPerThread): OGR's transformations cannot be destroyed after its teardown at exit.
const corv::coordinates::ProjectedCoordinates* cachedUtmProjection(const corv::coordinates::LatLng& vertex)
{
    // Returns null for coordinates that are not finite or lie beyond 84 degrees north or south;
    // simpleRingArea then gives up and ringArea uses the union.
    if (!std::isfinite(vertex.latitude) || !std::isfinite(vertex.longitude) || std::abs(vertex.latitude) > 84.0)
        return nullptr;
    const auto column = static_cast<int>(std::floor((vertex.longitude + 180.0) / 3.0));
    const auto row = static_cast<int>(std::floor((vertex.latitude + 80.0) / 8.0));
    // Rows run from -1 to 20, so a factor of 64 keeps the columns apart, and the last bit
    // separates the hemispheres. Latitude 52, longitude 5 gives column 61 and row 16, hence key
    // (61 * 64 + 16) * 2 + 1 = 7841.
    const int key = (column * 64 + row) * 2 + (vertex.latitude >= 0 ? 1 : 0);
    UtmProjections& cache = *corv::utils::keptPerThread<UtmProjections, makeUtmProjections>();
    auto it = cache.find(key);
    if (it == cache.end()) {
        std::unique_ptr<corv::coordinates::ProjectedCoordinates> projection;
        try {
            projection = std::make_unique<corv::coordinates::ProjectedCoordinates>(vertex, false);
        } catch (const std::exception&) {
            projection.reset();
        }
        // A projection that could not be built is stored as null too, so the same thread does not
        // try that cell again.
        it = cache.emplace(key, std::move(projection)).first;
    }
    return it->second.get();
}

// Planar area of a valid ring in the zone of its first vertex; nothing when the ring is not a
// valid polygon there (the union of the library decides then).
std::optional<double> simpleRingArea(const std::vector<corv::coordinates::LatLng>& points)
{
    // The list must not be empty, because front is read unchecked; ringArea sees to that by
    // turning away rings of fewer than three points.
    const corv::coordinates::ProjectedCoordinates* projection = cachedUtmProjection(points.front());
    if (!projection)
        return std::nullopt;
    corv::geometryio::BoostPolygon polygon;
    try {
        for (const auto& p : points) {
            const auto m = projection->latLngToMeters(p);
            polygon.outer().push_back(corv::geometryio::BoostPoint(m.x(), m.y()));
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Puts the ring into the orientation and closure Boost expects. Without it is_valid would
    // reject sound rings for their direction alone.
    boost::geometry::correct(polygon);
    if (!boost::geometry::is_valid(polygon))
        return std::nullopt;
    return std::abs(boost::geometry::area(polygon));
}
} // namespace

// Tries the plane computation first and falls back to the union for rings it cannot handle, such
// as one that crosses itself. Fewer than three points enclose nothing and give 0.
double ringArea(const QList<QGeoCoordinate>& ring)
{
    if (ring.size() < 3)
        return 0.0;
    if (const auto area = simpleRingArea(toPoints(ring, true)))
        return *area;
    corv::geometry::Geometry<> record;
    record.kind = corv::geometry::POLYGON;
    record.parts.push_back({toPoints(ring, true), {}});
    corv::geometry::GeometryGroup<> group;
    group.push_back(std::move(record));
    return corv::geometryio::totalUnionArea(group);
}

// Subtracts the holes from the outer ring, but a hole of zero area makes the whole result 0: an
// outer ring of 100 with holes of 10 and 20 gives 70, with holes of 10 and 0 it gives 0.
// hasValidSize relies on this to turn down polygons with a degenerate ring.
double polygonArea(const QGeoPolygon& polygon)
{
    const double outer = ringArea(polygon.perimeter());
    if (isZero(outer))
        return 0.0;
    double result = outer;
    for (int i = 0; i < polygon.holesCount(); ++i) {
        const double hole = ringArea(polygon.holePath(i));
        if (isZero(hole))
            return 0.0;
        result -= hole;
    }
    return result;
}

std::vector<corv::coordinates::LatLng> geoCoordinatesToPoints(const QList<QGeoCoordinate>& coordinates)
{
    return toPoints(coordinates, false);
}

// The path is measured open: no segment is added from the last point back to the first.
double pathLengthInMeters(const QList<QGeoCoordinate>& path)
{
    corv::geometry::GeometryGroup<> group;
    group.appendLineGeometry(geoCoordinatesToPoints(path));
    try {
        return corv::geometryio::totalLength(group);
    } catch (const std::exception&) {
        // A length the geometry library cannot compute is 0, like a failed area.
        return 0.0;
    }
}

} // namespace helpers::geometry

namespace {
// Sums plainly, unlike polygonArea: a hole of zero area subtracts nothing and does not cancel its
// polygon.
double multiPolygonArea(const QList<QGeoPolygon>& polygons)
{
    double total = 0.0;
    for (const QGeoPolygon& polygon : polygons) {
        total += helpers::geometry::ringArea(polygon.perimeter());
        for (int i = 0; i < polygon.holesCount(); ++i)
            total -= helpers::geometry::ringArea(polygon.holePath(i));
    }
    return total;
}


// Rings are closed here, so the record gets them with the first point repeated at the end. Without
// withHoles the part is the filled outline.
corv::geometry::GeometryPart<corv::coordinates::LatLng> areaPart(const QGeoPolygon& polygon, bool withHoles)
{
    corv::geometry::GeometryPart<corv::coordinates::LatLng> part;
    part.outer = helpers::geometry::toPoints(polygon.perimeter(), true);
    if (withHoles)
        for (int i = 0; i < polygon.holesCount(); ++i)
            part.holes.push_back(helpers::geometry::toPoints(polygon.holePath(i), true));
    return part;
}
} // namespace

// The helper has to exist before updateSizeInMetric can queue a long list.
GeometryItem::GeometryItem(GeometryType type, QObject* parent) : QObject(parent), m_type(type)
{
    setupAsyncMeasureHelper();
}

GeometryItem::~GeometryItem() = default;

void GeometryItem::setupAsyncMeasureHelper()
{
    // The job carries its own type and polygons and the lambda captures nothing, so the
    // computation does not touch the item while it may be changing.
    m_asyncMeasureHelper = qtgenerics::services::BackgroundService::instance()->createObjectsQueueAsyncHandler<SizeJob, double>(
        [](SizeJob job) {
            const MetricCalculator calculator = metricCalculator(job.type);
            return calculator ? calculator(job.polygons) : 0.0;
        },
        true, -1, this);
    connect(m_asyncMeasureHelper.get(), &qtgenerics::helpers::ObjectsQueueAsyncHandlerInternal::resultUpdated, this,
            [this]() {
                // A result equal to the size held is not announced again; NaN always is.
                const double result = m_asyncMeasureHelper->result();
                if (!std::isnan(m_sizeInMetric) && !std::isnan(result)
                    && std::abs(m_sizeInMetric - result) <= std::numeric_limits<double>::min())
                    return;
                m_sizeInMetric = result;
                emit sizeInMetricChanged();
            });
}

// Picks the measure by type: length for a line, area for polygons, 0 for points and -1 for
// INVALID. LINE and POLYGON read the first list entry and ignore the others. A value outside the
// enum gives an empty function, so test the result before calling it.
GeometryItem::MetricCalculator GeometryItem::metricCalculator(GeometryType type)
{
    switch (type) {
    case GeometryType::INVALID:
        CORV_LOG(corv::log::Error) << "GeometryItem: " << "GeometryType is INVALID.";
        return [](const QList<QGeoPolygon>&) { return -1.0; };
    case GeometryType::POINT:
    case GeometryType::MULTIPOINT:
        return [](const QList<QGeoPolygon>&) { return 0.0; };
    case GeometryType::LINE:
        return [](const QList<QGeoPolygon>& list) {
            return list.isEmpty() ? 0.0 : helpers::geometry::pathLengthInMeters(list.first().perimeter());
        };
    case GeometryType::POLYGON:
        return [](const QList<QGeoPolygon>& list) {
            return list.isEmpty() ? 0.0 : helpers::geometry::polygonArea(list.first());
        };
    case GeometryType::MULTIPOLYGON:
        return multiPolygonArea;
    }
    return {};
}

// Builds an item from a record, or returns null if the kind is unknown or no polygon comes out.
// With a null parent the caller owns the item.
GeometryItem* GeometryItem::fromGeometry(const GeometryRecord& geometry, QObject* parent)
{
    GeometryType type = helpers::geometry::toGeometryType(geometry.kind);
    if (type == GeometryType::INVALID)
        return nullptr;
    QList<QGeoPolygon> list = helpers::coordinates::geometryToGeoPolygons(geometry);
    if (list.isEmpty())
        return nullptr;
    // Settled before the item is created, since the choice of measure and the later steps depend
    // on its type.
    if (type == GeometryType::MULTIPOLYGON && list.size() == 1) {
        CORV_LOG(corv::log::Info) << "Transforming MultiPolygon with a single entry to Polygon";
        type = GeometryType::POLYGON;
    }
    auto* item = new GeometryItem(type, parent);
    item->m_geoPolygons = std::move(list);
    // Needs type and polygons in place. For a long list the size arrives later, through the
    // helper's signal.
    item->updateSizeInMetric();
    if (item->carriesExtremePoints()) {
        QGeoCoordinate highestValue, lowestValue;
        // Extreme points stored in the record are taken over if both are present; with one of them
        // lacking, both are computed from the vertices.
        if (helpers::geometry::geometryHighestPoint(geometry, highestValue)
            && helpers::geometry::geometryLowestPoint(geometry, lowestValue))
            item->setExtremePoints(highestValue, lowestValue);
        else
            item->computeHighestLowestPoints();
    }
    item->setVisualType(helpers::geometry::geometryVisualType(geometry));
    return item;
}

// Writes the item as a record, closing polygon rings but leaving lines open. An empty point or
// line item gives a default record.
GeometryItem::GeometryRecord GeometryItem::toGeometry(bool withAttributes, bool withHoles)
{
    // Has to come before the switch: as POLYGON the loop below stops after the first entry, and
    // the other polygons would be lost.
    if (m_type == GeometryType::POLYGON && m_geoPolygons.size() > 1)
        m_type = GeometryType::MULTIPOLYGON;
    GeometryRecord record;
    // A point is stored as a polygon, so its position is the first vertex, or the centre if there
    // are no vertices.
    const auto centreOf = [](const QGeoPolygon& polygon) {
        return helpers::coordinates::toPoint(polygon.perimeter().isEmpty() ? polygon.center()
                                                                            : polygon.perimeter().first());
    };
    switch (m_type) {
    case GeometryType::POINT:
        if (!m_geoPolygons.isEmpty()) {
            record.kind = corv::geometry::POINT;
            record.point = centreOf(m_geoPolygons.first());
        }
        break;
    case GeometryType::LINE:
        if (!m_geoPolygons.isEmpty()) {
            record.kind = corv::geometry::LINE;
            corv::geometry::GeometryPart<corv::coordinates::LatLng> part;
            for (const QGeoCoordinate& c : m_geoPolygons.first().perimeter())
                part.outer.push_back(helpers::coordinates::toPoint(c));
            record.parts.push_back(std::move(part));
        }
        break;
    case GeometryType::MULTIPOINT:
        record.kind = corv::geometry::MULTIPOINT;
        // Each point becomes a part of its own, with a single vertex as outer ring and no holes.
        for (const QGeoPolygon& polygon : m_geoPolygons)
            record.parts.push_back({{centreOf(polygon)}, {}});
        if (withAttributes)
            helpers::geometry::setGeometryHighestLowestPoints(m_highestPoint, m_lowestPoint, record);
        break;
    case GeometryType::POLYGON:
    case GeometryType::MULTIPOLYGON:
        for (const QGeoPolygon& polygon : m_geoPolygons) {
            record.parts.push_back(areaPart(polygon, withHoles));
            // Leaves the loop, not the switch, so the kind and the attributes below are still set.
            if (m_type == GeometryType::POLYGON)
                break;
        }
        // A MULTIPOLYGON item with one part is written as a plain POLYGON, in line with
        // fromGeometry and updateGeometryType.
        record.kind = m_type == GeometryType::POLYGON || record.parts.size() == 1 ? corv::geometry::POLYGON
                                                                                  : corv::geometry::MULTIPOLYGON;
        if (withAttributes) {
            helpers::geometry::setGeometryHighestLowestPoints(m_highestPoint, m_lowestPoint, record);
            helpers::geometry::setGeometryVisualType(record, m_visualType);
        }
        break;
    default:
        break;
    }
    return record;
}

// Flattens the outlines into one list, with one vertex per entry for MULTIPOINT. Holes are left
// out, so computeHighestLowestPoints does not look at their vertices.
QList<QGeoCoordinate> GeometryItem::geoPoints() const
{
    QList<QGeoCoordinate> points;
    for (const QGeoPolygon& polygon : m_geoPolygons) {
        const QList<QGeoCoordinate> path = polygon.perimeter();
        if (m_type == GeometryType::MULTIPOINT) {
            if (!path.isEmpty())
                points.append(path.first());
        } else {
            points.append(path);
        }
    }
    return points;
}

// Starts from the first box and widens it by the others; with no polygons the result is a default
// rectangle.
QGeoRectangle GeometryItem::geoBoundingBox() const
{
    if (m_geoPolygons.isEmpty())
        return {};
    QGeoRectangle box = m_geoPolygons.first().boundingGeoRectangle();
    for (qsizetype i = 1; i < m_geoPolygons.size(); ++i)
        box = box.united(m_geoPolygons.at(i).boundingGeoRectangle());
    return box;
}

int GeometryItem::polygonsCount() const { return static_cast<int>(m_geoPolygons.size()); }

void GeometryItem::setVisualType(geometry::VisualGeometryType type)
{
    if (m_visualType == type)
        return;
    m_visualType = type;
    emit visualTypeChanged();
}

void GeometryItem::updateSizeInMetric()
{
    // A list of exactly the limit is still measured in place. Above it, m_sizeInMetric keeps its
    // old value until the helper delivers the result.
    if (m_geoPolygons.size() > kSynchronousSizeLimit) {
        m_asyncMeasureHelper->enqueue(SizeJob{m_type, m_geoPolygons});
        return;
    }
    const MetricCalculator calculator = getMetricCalculator();
    if (!calculator)
        return;
    m_sizeInMetric = calculator(m_geoPolygons);
    // Sent even when the value is unchanged, unlike the queued path, which compares first.
    emit sizeInMetricChanged();
}

// Brings the type in line with the number of polygons: POLYGON with two entries becomes
// MULTIPOLYGON, and MULTIPOLYGON with one becomes POLYGON. An empty list keeps its type, and no
// signal is sent without a change.
void GeometryItem::updateGeometryType()
{
    if (m_type == GeometryType::MULTIPOLYGON && m_geoPolygons.size() == 1)
        m_type = GeometryType::POLYGON;
    else if (m_type == GeometryType::POLYGON && m_geoPolygons.size() >= 2)
        m_type = GeometryType::MULTIPOLYGON;
    else
        return;
    emit geometryTypeChanged();
}

void GeometryItem::computeHighestLowestPoints()
{
    // The helper returns the lowest point first, whereas setExtremePoints takes the highest first;
    // mind the order when changing either.
    const auto [lowestValue, highestValue] = helpers::coordinates::lowestAndHighestPoints(geoPoints());
    m_highestPoint = highestValue;
    m_lowestPoint = lowestValue;
}

void GeometryItem::setExtremePoints(const QGeoCoordinate& highestValue, const QGeoCoordinate& lowestValue)
{
    m_highestPoint = highestValue;
    m_lowestPoint = lowestValue;
}

bool GeometryItem::hasHoles() const
{
    if (m_type != GeometryType::POLYGON && m_type != GeometryType::MULTIPOLYGON)
        return false;
    for (const QGeoPolygon& polygon : m_geoPolygons)
        if (polygon.holesCount() > 0)
            return true;
    return false;
}

// Puts the holes of all polygons into one list; which polygon a hole belongs to is not kept.
QList<QList<QGeoCoordinate>> GeometryItem::holePaths() const
{
    QList<QList<QGeoCoordinate>> paths;
    for (const QGeoPolygon& polygon : m_geoPolygons)
        for (int i = 0; i < polygon.holesCount(); ++i)
            paths.append(polygon.holePath(i));
    return paths;
}

// Decides in fromGeometry whether highest and lowest points are set; single points and lines go
// without.
bool GeometryItem::carriesExtremePoints() const
{
    return m_type == GeometryType::POLYGON || m_type == GeometryType::MULTIPOINT
        || m_type == GeometryType::MULTIPOLYGON;
}

// Tells whether the shape has a usable extent. It measures anew on the calling thread, whatever
// the list's length, instead of reading m_sizeInMetric, which may still await a queued result.
bool GeometryItem::hasValidSize() const
{
    switch (m_type) {
    case GeometryType::POINT:
    case GeometryType::MULTIPOINT:
        return true;
    case GeometryType::LINE:
    case GeometryType::POLYGON: {
        const double value = getMetricCalculator()(m_geoPolygons);
        // NaN passes as valid: the size is unknown, not zero.
        return std::isnan(value) || value != 0.0;
    }
    case GeometryType::MULTIPOLYGON:
        if (m_geoPolygons.isEmpty())
            return false;
        // Polygons are judged one by one, because a positive total could hide an empty one: areas
        // of 50 and 0 sum to 50, yet the item is refused.
        for (const QGeoPolygon& polygon : m_geoPolygons) {
            const double value = helpers::geometry::polygonArea(polygon);
            if (!std::isnan(value) && value == 0.0)
                return false;
        }
        return true;
    default:
        return false;
    }
}

// Counts the vertices of outlines and holes over all polygons together; exactly kVertexLimit still
// passes. Points, lines and shapes marked ANNOTATION_SAM are exempt.
bool GeometryItem::isWithinVertexLimit() const
{
    if ((m_type != GeometryType::POLYGON && m_type != GeometryType::MULTIPOLYGON)
        || m_visualType == geometry::VisualGeometryType::ANNOTATION_SAM)
        return true;
    int count = 0;
    for (const QGeoPolygon& polygon : m_geoPolygons) {
        count += static_cast<int>(polygon.perimeter().size());
        for (int i = 0; i < polygon.holesCount(); ++i)
            count += static_cast<int>(polygon.holePath(i).size());
        // Checked after every polygon, so the count stops as soon as the limit is passed.
        if (count > kVertexLimit)
            return false;
    }
    return true;
}
