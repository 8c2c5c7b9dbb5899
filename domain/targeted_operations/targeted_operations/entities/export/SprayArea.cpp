/*
 * Works out the ground that may be sprayed and applies it to zones and points. Boundaries are
 * united, their holes cut out and nearby obstacles subtracted; the resulting areas then either
 * clip zone polygons or feed a SprayGround that answers point tests. The free functions keep no
 * state between calls and take boundaries and obstacles by const reference, so the same input can
 * serve several of them.
 */
#include "targeted_operations/entities/export/SprayArea.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "kwproject/helpers/geometry/GeometryHelpers.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"

#include <QGeoRectangle>

#include <boost/geometry/algorithms/covered_by.hpp>

namespace tops::entities::sprayarea {
namespace {

// Latitude/longitude box of a ring; invalid for an empty ring.
QGeoRectangle ringBox(const std::vector<corv::coordinates::LatLng>& ring)
{
    QGeoRectangle box;
    for (const auto& p : ring)
        ::helpers::coordinates::extendBoundingRectangle(box, QGeoCoordinate(p.latitude, p.longitude));
    return box;
}

// Boxes that merely touch count as meeting. The top left corner holds the smallest longitude and
// the largest latitude, hence the opposite directions of the comparisons. An empty ring has an
// invalid box and meets nothing.
bool boxesMeet(const QGeoRectangle& a, const QGeoRectangle& b)
{
    if (!a.isValid() || !b.isValid())
        return false;
    return a.topLeft().longitude() <= b.bottomRight().longitude() &&
           b.topLeft().longitude() <= a.bottomRight().longitude() &&
           a.bottomRight().latitude() <= b.topLeft().latitude() && b.bottomRight().latitude() <= a.topLeft().latitude();
}

Geometry onePolygon(std::vector<corv::coordinates::LatLng> ring)
{
    Geometry g;
    g.kind = corv::geometry::POLYGON;
    g.parts.push_back(Part{std::move(ring), {}});
    return g;
}

} // namespace

Geometry boundaryArea(const QList<Geometry>& boundaries)
{
    QList<Geometry> items;
    QList<Geometry> holes;
    for (const Geometry& item : boundaries) {
        Geometry copy = item;
        copy.attributes.clear();
        // Holes are collected from all items and subtracted after the union, so a hole in one item
        // stays cut out even where another item overlaps it. The ring is reversed because it
        // becomes an outer ring here, and holes conventionally run the other way.
        for (const Part& part : copy.parts)
            for (const auto& hole : part.holes)
                holes.append(onePolygon(std::vector<corv::coordinates::LatLng>(hole.rbegin(), hole.rend())));
        items.append(std::move(copy));
    }
    Geometry out;
    if (items.isEmpty())
        return out;
    ::core::helpers::uniteGeometries(out, items);
    return ::core::helpers::subtractGeometries(out, holes);
}

// A box match does not prove that the shapes overlap; an obstacle listed needlessly changes
// nothing when subtracted. Obstacle holes are dropped, so the ground inside a ring-shaped obstacle
// is not sprayed.
QList<Geometry> obstaclesNear(const QList<Geometry>& obstacles, const Part& polygon)
{
    QList<Geometry> result;
    const QGeoRectangle box = ringBox(polygon.outer);
    for (const Geometry& item : obstacles)
        for (const Part& part : item.parts)
            if (boxesMeet(ringBox(part.outer), box))
                result.append(onePolygon(part.outer));
    return result;
}

QList<Geometry> sprayAreas(const QList<Geometry>& boundaries, const QList<Geometry>& obstacles)
{
    const Geometry boundary = boundaryArea(boundaries);
    QList<Geometry> near;
    // An obstacle whose box meets two boundary parts is listed twice, which is harmless, since
    // subtracting the same shape again removes nothing more.
    for (const Part& part : boundary.parts)
        near.append(obstaclesNear(obstacles, part));
    if (near.isEmpty())
        return {boundary};
    return {::core::helpers::subtractGeometries(boundary, near)};
}

SprayGround::SprayGround(const QList<Geometry>& areas)
{
    for (const Geometry& area : areas) {
        corv::geometryio::BoostMultiPolygon polygons;
        // An area that cannot be made valid holds no ground: nothing on it is treated.
        if (::core::helpers::convertToBoostGeometry(area, polygons))
            m_polygons.insert(m_polygons.end(), polygons.begin(), polygons.end());
    }
}

bool SprayGround::contains(const corv::coordinates::LatLng& point) const
{
    // Boost points take x before y, so longitude comes first, the reverse of the LatLng order.
    const corv::geometryio::BoostPoint p(point.longitude, point.latitude);
    for (const auto& polygon : m_polygons)
        if (boost::geometry::covered_by(p, polygon))
            return true;
    return false;
}

// Records are emptied rather than removed, so their positions stay valid; clippedZoneAreas relies
// on this when it matches records to areas by index.
void clipZonesTo(std::vector<ZoneGeometryRecord>& zones, const QList<Geometry>& areas)
{
    Geometry all;
    for (const Geometry& area : areas)
        all.parts.insert(all.parts.end(), area.parts.begin(), area.parts.end());
    all.kind = all.parts.size() == 1 ? corv::geometry::POLYGON : corv::geometry::MULTIPOLYGON;
    for (ZoneGeometryRecord& zone : zones) {
        // With no ground at all the zones become empty instead of staying unclipped.
        if (all.parts.empty() || zone.geometry.parts.empty())
            zone.geometry = Geometry();
        else
            zone.geometry = ::core::helpers::clipGeometry(zone.geometry, all);
    }
}

std::vector<double> clippedZoneAreas(std::shared_ptr<QImage> zoneGrid,
                                     std::shared_ptr<const corv::image::GridDefinition> grid,
                                     const QList<Geometry>& boundaries, const QList<Geometry>& obstacles,
                                     int zoneCount)
{
    // One slot per zone plus one for the empty cells: a zoneCount of 3 gives 4 slots, with zones 1
    // to 3 at indexes 0 to 2 and the empty cells at 3. A negative count still gives one slot.
    std::vector<double> areas(static_cast<std::size_t>(std::max(zoneCount, 0)) + 1, 0.0);
    if (!zoneGrid || zoneGrid->isNull() || !grid)
        return areas;
    // Both pointers are moved away here, so the null checks have to come first and neither may be
    // used below.
    tops::helpers::ZoneGeometryExtractor extractor(std::move(zoneGrid), std::move(grid), zoneCount, true);
    extractor.extractAll();
    std::vector<ZoneGeometryRecord> zones = extractor.records();
    clipZonesTo(zones, sprayAreas(boundaries, obstacles));
    for (std::size_t i = 0; i < zones.size() && i < areas.size(); ++i)
        if (!zones[i].geometry.parts.empty())
            areas[i] = ::helpers::geometry::geometryArea(zones[i].geometry);
    return areas;
}

Geometry unitedObstacles(const QList<Geometry>& obstacles)
{
    Geometry united;
    // Without obstacles the union is skipped and the result has no parts, which callers can test
    // for.
    if (!obstacles.isEmpty())
        ::core::helpers::uniteGeometries(united, obstacles);
    return united;
}

} // namespace tops::entities::sprayarea
