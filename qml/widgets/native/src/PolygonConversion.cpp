/*
 * Turns geographic polygons into planar rings while recording what changed, and checks planar
 * multipolygons for validity. The converter keeps its previous result and compares new rings with
 * it, so each polygon's change record tells moved points from a changed structure. The validator
 * runs Boost.Geometry over all its polygons and uses such a record, plus the index of the changed
 * hole, to say which ring to blame.
 */
#include "mapwidgets/PolygonConversion.h"

#include <QGeoPath>
#include <QGeoRectangle>

#include <boost/geometry.hpp>
#include <boost/geometry/algorithms/remove_spikes.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <cmath>

namespace helpers::geometry {

bool samePoint(const QPointF& a, const QPointF& b)
{
    const auto same = [](double x, double y) {
        // qFuzzyCompare is relative and practically never matches against zero, so zero gets an
        // absolute tolerance. Elsewhere the tolerance grows with the value: 1000000 and
        // 1000000.0000005 count as the same.
        if (x == 0.0 || y == 0.0)
            return std::abs(x - y) <= 1e-12;
        return qFuzzyCompare(x, y);
    };
    return same(a.x(), b.x()) && same(a.y(), b.y());
}

GeoPolygonToPolygonConverter::GeoPolygonToPolygonConverter(Conversion conversion)
    : m_conversion(std::move(conversion))
{
}

// Only stores the input; the old planar polygons stay so that convert can compare against them.
void GeoPolygonToPolygonConverter::setGeoPolygons(const QList<QGeoPolygon>& polygons)
{
    m_geoPolygons = polygons;
    m_converted = false;
}

// Does nothing until setGeoPolygons has been called again. Records are rebuilt on each real run,
// so they describe the step from the previous conversion to this one.
void GeoPolygonToPolygonConverter::convert()
{
    if (m_converted)
        return;
    const std::size_t n = std::size_t(m_geoPolygons.size());
    m_changes.assign(n, PolygonChangeRecord{});
    // Polygons are matched by position. If their number differs, that match is meaningless and all
    // are built anew, each with flag 1 set.
    if (m_polygons.size() != n) {
        m_polygons.clear();
        m_polygons.reserve(n);
        for (std::size_t j = 0; j < n; ++j) {
            data::geometry::Polygon polygon;
            polygon.rings.reserve(std::size_t(1 + m_geoPolygons[qsizetype(j)].holesCount()));
            convertPolygon(m_geoPolygons[qsizetype(j)], polygon, m_changes[j]);
            m_polygons.push_back(std::move(polygon));
        }
    } else {
        for (std::size_t j = 0; j < n; ++j)
            convertPolygon(m_geoPolygons[qsizetype(j)], m_polygons[j], m_changes[j]);
    }
    m_converted = true;
}

std::vector<QPointF> GeoPolygonToPolygonConverter::convertRing(const QList<QGeoCoordinate>& coordinates) const
{
    std::vector<QPointF> ring;
    ring.reserve(std::size_t(coordinates.size()));
    for (const QGeoCoordinate& c : coordinates) {
        const QPointF p = m_conversion(c);
        // Compares with the last point kept, so runs of equal points shrink to one. A closing
        // point equal to the first one stays.
        if (!ring.empty() && samePoint(ring.back(), p))
            continue;
        ring.push_back(p);
    }
    return ring;
}

// Bounds are taken in geographic coordinates and only the two corners are converted. An invalid
// rectangle, as for an empty path, gives an empty QRectF.
QRectF GeoPolygonToPolygonConverter::ringBounds(const QList<QGeoCoordinate>& coordinates) const
{
    const QGeoRectangle bounds = QGeoPath(coordinates).boundingGeoRectangle();
    if (!bounds.isValid())
        return {};
    return QRectF(m_conversion(bounds.topLeft()), m_conversion(bounds.bottomRight()));
}

namespace {
// Both rings must have the same size; callers check that first.
bool sameRing(const std::vector<QPointF>& a, const std::vector<QPointF>& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!samePoint(a[i], b[i]))
            return false;
    return true;
}
} // namespace

// Flag bits: 1 for a new exterior or one with another point count, 2 for exterior points moved, 4
// for changed hole structure, 8 for hole points moved. Dragging one corner of a square with an
// untouched hole gives 2; adding a corner gives 1.
void GeoPolygonToPolygonConverter::convertPolygon(const QGeoPolygon& geo, data::geometry::Polygon& polygon,
                                                  PolygonChangeRecord& record) const
{
    const QList<QGeoCoordinate> perimeter = geo.perimeter();
    std::vector<QPointF> exterior = convertRing(perimeter);
    if (polygon.isEmpty()) {
        record.flags |= 1;
        polygon.rings.push_back(std::move(exterior));
        polygon.rectangles.push_back(ringBounds(perimeter));
    } else if (exterior.size() == polygon.rings[0].size()) {
        if (!sameRing(exterior, polygon.rings[0])) {
            record.flags |= 2;
            polygon.rings[0] = std::move(exterior);
            polygon.rectangles[0] = ringBounds(perimeter);
        }
    } else {
        record.flags |= 1;
        polygon.rings[0] = std::move(exterior);
        polygon.rectangles[0] = ringBounds(perimeter);
    }

    const int holes = int(geo.holesCount());
    if (holes == polygon.holeCount()) {
        for (int i = 0; i < holes; ++i) {
            const QList<QGeoCoordinate> path = geo.holePath(i);
            std::vector<QPointF> hole = convertRing(path);
            auto& stored = polygon.rings[std::size_t(i + 1)];
            if (hole.size() == stored.size()) {
                if (sameRing(hole, stored))
                    continue;
                record.flags |= 8;
                // If several holes moved, the last one wins.
                record.holeIndex = i;
            } else {
                record.flags |= 4;
            }
            stored = std::move(hole);
            polygon.rectangles[std::size_t(i + 1)] = ringBounds(path);
        }
    } else {
        // With another number of holes, old and new ones can't be paired. Everything after the
        // exterior is dropped and rebuilt, keeping rings and rectangles parallel.
        polygon.rings.resize(1);
        polygon.rectangles.resize(1);
        for (int i = 0; i < holes; ++i) {
            const QList<QGeoCoordinate> path = geo.holePath(i);
            polygon.rings.push_back(convertRing(path));
            polygon.rectangles.push_back(ringBounds(path));
        }
        record.flags |= 4;
    }
}

MultiPolygonValidator& MultiPolygonValidator::instance()
{
    static MultiPolygonValidator validator; // thread-safe initialisation
    return validator;
}

namespace bg = boost::geometry;
using BgPoint = bg::model::d2::point_xy<double>;
using BgPolygon = bg::model::polygon<BgPoint>;
using BgMultiPolygon = bg::model::multi_polygon<BgPolygon>;

namespace {
BgPolygon toBoost(const data::geometry::Polygon& polygon)
{
    BgPolygon p;
    if (!polygon.rings.empty())
        for (const QPointF& q : polygon.rings[0])
            p.outer().emplace_back(q.x(), q.y());
    for (int i = 0; i < polygon.holeCount(); ++i) {
        p.inners().emplace_back();
        for (const QPointF& q : polygon.ring(i))
            p.inners().back().emplace_back(q.x(), q.y());
    }
    return p;
}
} // namespace

// The whole multipolygon is checked; the ring blamed is the one the last edit touched.
void MultiPolygonValidator::validate()
{
    // A valid multipolygon leaves this default result in place.
    m_result = {};
    BgMultiPolygon multi;
    multi.reserve(m_polygons.size());
    for (const data::geometry::Polygon& polygon : m_polygons)
        multi.push_back(toBoost(polygon));
    // Boost expects closed rings with a fixed winding, which the input need not have. Without this
    // step is_valid could reject sound shapes for their orientation alone.
    bg::correct(multi);
    bg::validity_failure_type failure = bg::no_failure;
    bool valid = bg::is_valid(multi, failure);
    if (!valid && failure == bg::failure_spikes) {
        bg::remove_spikes(multi);
        valid = true;
    }
    if (valid)
        return;
    // When exterior and hole points both moved, no single ring can be blamed and the result is 4.
    // Otherwise -1 in m_changedHole means the exterior, giving 1, and a hole gives 2 with its
    // index.
    if ((m_record.flags & 2) && (m_record.flags & 8))
        m_result.flags = 4;
    else if (m_changedHole == -1)
        m_result.flags = 1;
    else {
        m_result.flags = 2;
        m_result.index = m_changedHole;
    }
}

} // namespace helpers::geometry
