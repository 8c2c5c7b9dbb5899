/*
 * Merges geometry items into one geometry and builds the convex hull of a geometry. The union
 * converts the items to plain geometries and hands them to the shared unite function. The hull
 * collects the vertices, projects them to metres around their mean position, runs a monotone chain
 * over the sorted points and returns the original coordinates of those that remain.
 */
#include "kwproject/helpers/geometry/GeometryItemHelpers.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "coordinates/Coordinates.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "kwproject/models/GeometryItem.h"
#include "utils/Log.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace GeometryItemHelpers {

// One null item cancels the whole union: target is left as it was and only a warning is logged.
void uniteGeometryItems(corv::geometry::Geometry<>& target, const QList<GeometryItem*>& items)
{
    if (std::any_of(items.begin(), items.end(), [](GeometryItem* item) { return item == nullptr; })) {
        CORV_LOG(corv::log::Warning) << "GeometryItemHelpers: found invalid geometry item!";
        return;
    }
    QList<corv::geometry::Geometry<>> others;
    for (GeometryItem* item : items)
        others.append(item->toGeometry(false, true));
    core::helpers::uniteGeometries(target, others);
}

} // namespace GeometryItemHelpers

namespace helpers::geometry {

namespace {
struct HullPoint {
    double x;
    double y;
    // The unprojected input position, carried along so that the hull returns exact input vertices
    // without converting back from metres.
    corv::coordinates::LatLng position;
};

// Positive when o, a, b turn left, negative when they turn right, 0 when they lie on one line. For
// (0,0), (1,0), (1,1) it is 1*1 - 0*1 = 1, a left turn.
double cross(const HullPoint& o, const HullPoint& a, const HullPoint& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
} // namespace

corv::geometry::Geometry<> convexHull(const corv::geometry::Geometry<>& source)
{
    std::vector<corv::coordinates::LatLng> points;
    if (source.kind == corv::geometry::POINT) {
        points.push_back(source.point);
    } else if (source.kind >= corv::geometry::MULTIPOINT && source.kind <= corv::geometry::MULTIPOLYGON) {
        for (const auto& part : source.parts)
            points.insert(points.end(), part.outer.begin(), part.outer.end());
    }
    std::vector<corv::coordinates::LatLng> hull;
    if (points.size() < 3) {
        hull = points;
    } else {
        double latitude = 0.0;
        double longitude = 0.0;
        for (const auto& point : points) {
            latitude += point.latitude;
            longitude += point.longitude;
        }
        const corv::coordinates::LatLng centre{latitude / points.size(), longitude / points.size()};
        const corv::coordinates::ProjectedCoordinates projection(centre, true);
        std::vector<HullPoint> projected;
        projected.reserve(points.size());
        for (const auto& point : points) {
            const auto metres = projection.latLngToMeters(point);
            projected.push_back({metres.x(), metres.y(), point});
        }
        std::sort(projected.begin(), projected.end(), [](const HullPoint& a, const HullPoint& b) {
            // Sorts by x and breaks ties by y; the chain below is only correct on points in this
            // order.
            return std::fabs(a.x - b.x) <= DBL_MIN ? a.y < b.y : a.x < b.x;
        });
        std::vector<HullPoint> chain;
        // Drops earlier points until the new one makes a left turn, which also removes points in
        // the middle of a straight edge. Entries up to index floor are never popped.
        const auto add = [&chain](const HullPoint& point, std::size_t floor) {
            while (chain.size() >= floor + 2 && cross(chain[chain.size() - 2], chain.back(), point) <= 0)
                chain.pop_back();
            chain.push_back(point);
        };
        for (const auto& point : projected)
            add(point, 0);
        // Index of the rightmost point, where the lower chain ends. Used as the floor, it keeps
        // the return pass from eating into the lower chain. That pass starts at rbegin() + 1
        // because the rightmost point is already in the chain.
        const std::size_t lower = chain.size() - 1;
        for (auto it = projected.rbegin() + 1; it != projected.rend(); ++it)
            add(*it, lower);
        chain.pop_back(); // the first point again
        // The chain runs counter-clockwise in the projected plane, so reading it backwards gives a
        // clockwise ring. The unit square comes out as (0,1), (1,1), (1,0), (0,0).
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            hull.push_back(it->position);
    }

    corv::geometry::Geometry<> result;
    if (hull.empty())
        return result;
    if (hull.size() == 1) {
        result.kind = corv::geometry::POINT;
        result.point = hull.front();
        return result;
    }
    result.parts.resize(1);
    result.parts.front().outer = hull;
    if (hull.size() >= 3)
        closeRings(result);
    // Chosen after closeRings, from the number of parts it leaves.
    result.kind = result.parts.size() == 1 ? corv::geometry::POLYGON : corv::geometry::MULTIPOLYGON;
    return result;
}

} // namespace helpers::geometry
