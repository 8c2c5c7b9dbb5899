#include "geometryio/BoostPolygons.h"

#include "utils/Log.h"

#include <boost/geometry.hpp>
#include <boost/geometry/algorithms/remove_spikes.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

namespace bg = boost::geometry;

namespace corv::geometryio {

using coordinates::LatLng;
using LatLngGroup = geometry::GeometryGroup<LatLng>;

void DegreeBox::extend(const DegreeBox& other)
{
    minFirst = std::min(minFirst, other.minFirst);
    minSecond = std::min(minSecond, other.minSecond);
    maxFirst = std::max(maxFirst, other.maxFirst);
    maxSecond = std::max(maxSecond, other.maxSecond);
}

namespace {

void addPoint(DegreeBox& box, const LatLng& p)
{
    box.minFirst = std::min(box.minFirst, p.latitude);
    box.maxFirst = std::max(box.maxFirst, p.latitude);
    box.minSecond = std::min(box.minSecond, p.longitude);
    box.maxSecond = std::max(box.maxSecond, p.longitude);
}

// The first vertex of the first non-empty outer ring of the group. It looks past a first geometry
// without parts or with an empty outer ring: stopping there would give no zone, and the polygons or
// lines behind it would count 0 square metres or 0 metres.
std::optional<LatLng> firstVertex(const LatLngGroup& group)
{
    for (const auto& geometry : group)
        for (const auto& part : geometry.parts)
            if (!part.outer.empty())
                return part.outer.front();
    return std::nullopt;
}

bool hasPolygonVertex(const LatLngGroup& group)
{
    for (const auto& geometry : group)
        if ((geometry.kind == corv::geometry::POLYGON || geometry.kind == corv::geometry::MULTIPOLYGON))
            for (const auto& part : geometry.parts)
                if (!part.outer.empty())
                    return true;
    return false;
}

bool makeProjection(const LatLng& vertex, coordinates::ProjectedCoordinates& projection)
{
    try {
        projection = coordinates::ProjectedCoordinates(vertex, false);
        return true;
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "geometryExtFunctions: " << "Error when converting coordinate(" << vertex.latitude
                                   << "," << vertex.longitude << ") to projected coordinate:" << e.what();
        return false;
    }
}

BoostPolygon::ring_type toRing(const std::vector<coordinates::CrsPoint>& vertices)
{
    BoostPolygon::ring_type ring;
    ring.reserve(vertices.size() + 1);
    for (const auto& v : vertices)
        ring.emplace_back(v.x(), v.y());
    return ring;
}

// Union of the sets in list order, each joined to the union so far. (A pairwise tree of unions
// is faster but meets the set library's robustness limits on adjacent zones that share many
// edges: it lost a whole zone of a real treatment-zone map.)
BoostMultiPolygon unionAll(const std::vector<BoostMultiPolygon>& sets)
{
    BoostMultiPolygon result;
    for (const auto& set : sets) {
        BoostMultiPolygon merged;
        bg::union_(result, set, merged);
        result = std::move(merged);
    }
    return result;
}

} // namespace

DegreeBox boundingBox(const LatLngGroup& group)
{
    DegreeBox box;
    for (const auto& geometry : group) {
        if (geometry.kind == geometry::POINT)
            addPoint(box, geometry.point);
        for (const auto& part : geometry.parts) {
            for (const auto& v : part.outer)
                addPoint(box, v);
            for (const auto& hole : part.holes)
                for (const auto& v : hole)
                    addPoint(box, v);
        }
    }
    return box;
}

std::vector<GroupCluster> clusterByBoundingBox(const LatLngGroupList& groups)
{
    std::vector<GroupCluster> clusters;
    for (const auto& group : groups) {
        const DegreeBox box = boundingBox(group);
        std::optional<std::size_t> target;
        for (std::size_t i = 0; i < clusters.size();) {
            if (!clusters[i].box.overlaps(box)) {
                ++i;
                continue;
            }
            if (!target) {
                target = i;
                ++i;
                continue;
            }
            // The group bridges two clusters: they become one, in the first one's place. United
            // apart, its overlap with the second cluster would be counted twice in the total.
            auto& into = clusters[*target];
            into.box.extend(clusters[i].box);
            for (auto& g : clusters[i].groups)
                into.groups.push_back(std::move(g));
            clusters.erase(clusters.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (target) {
            clusters[*target].box.extend(box);
            clusters[*target].groups.push_back(group);
        } else {
            clusters.push_back(GroupCluster{{group}, box});
        }
    }
    return clusters;
}

bool projectionForGroup(const LatLngGroup& group, coordinates::ProjectedCoordinates& projection)
{
    const auto vertex = firstVertex(group);
    return vertex && makeProjection(*vertex, projection);
}

PlaneGroup toMetricGeometry(const LatLngGroup& group, const coordinates::ProjectedCoordinates& projection)
{
    return geometry::convertGroup(group, [&projection](const LatLng& p) { return projection.latLngToMeters(p); });
}

bool toBoostMultiPolygon(const PlaneGroup& group, BoostMultiPolygon& polygons)
{
    polygons.clear();
    for (const auto& geometry : group) {
        if (!(geometry.kind == corv::geometry::POLYGON || geometry.kind == corv::geometry::MULTIPOLYGON))
            continue;
        for (const auto& part : geometry.parts) {
            BoostPolygon polygon;
            polygon.outer() = toRing(part.outer);
            for (const auto& hole : part.holes)
                polygon.inners().push_back(toRing(hole));
            polygons.push_back(std::move(polygon));
        }
    }
    bg::correct(polygons);
    bg::validity_failure_type failure = bg::no_failure;
    if (bg::is_valid(polygons, failure))
        return true;
    if (failure == bg::failure_spikes) {
        for (auto& polygon : polygons) {
            bg::remove_spikes(polygon.outer());
            for (auto& inner : polygon.inners())
                bg::remove_spikes(inner);
        }
        return true;
    }
    return false;
}

double ringArea(const BoostPolygon::ring_type& ring)
{
    if (ring.size() < 4)
        return 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i)
        sum += (ring[i].x() + ring[i + 1].x()) * (ring[i].y() - ring[i + 1].y());
    return sum * 0.5;
}

double multiPolygonArea(const BoostMultiPolygon& polygons)
{
    double area = 0.0;
    for (const auto& polygon : polygons) {
        area += ringArea(polygon.outer());
        for (const auto& inner : polygon.inners())
            area += ringArea(inner);
    }
    return area;
}

double unionArea(const GroupCluster& cluster)
{
    coordinates::ProjectedCoordinates projection;
    // The zone of the cluster's first polygon vertex: a point or an empty group in front of the
    // polygons does not make the cluster count nothing.
    LatLngGroupList polygonGroups;
    for (const auto& group : cluster.groups)
        if (hasPolygonVertex(group))
            polygonGroups.push_back(group);
    if (polygonGroups.empty())
        return 0.0;
    LatLngGroup firstPolygons;
    for (const auto& geometry : polygonGroups.front())
        if ((geometry.kind == corv::geometry::POLYGON || geometry.kind == corv::geometry::MULTIPOLYGON))
            firstPolygons.push_back(geometry);
    if (!projectionForGroup(firstPolygons, projection))
        return 0.0;

    std::vector<BoostMultiPolygon> sets;
    sets.reserve(polygonGroups.size());
    for (const auto& group : polygonGroups) {
        BoostMultiPolygon polygons;
        if (!toBoostMultiPolygon(toMetricGeometry(group, projection), polygons)) {
            CORV_LOG(corv::log::Debug) << "Geometry cannot be converted";
            continue;
        }
        sets.push_back(std::move(polygons));
    }
    return multiPolygonArea(unionAll(sets));
}

double totalUnionArea(const LatLngGroupList& groups)
{
    if (groups.empty())
        return 0.0;
    try {
        double area = 0.0;
        for (const auto& cluster : clusterByBoundingBox(groups))
            area += unionArea(cluster);
        return area;
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Warning) << "Failed to compute total union area: " << e.what();
        return 0.0;
    }
}

double totalUnionArea(const LatLngGroup& group)
{
    // Each polygon geometry becomes a group of its own. Put in one polygon set, the polygons of one
    // group that overlap each other (zones drawn over each other, a field copied twice) make an
    // invalid set, which would leave the whole group out of the union and report 0 square metres;
    // apart, they are united like any other groups, overlaps counted once, and an invalid geometry
    // leaves out only itself. Each geometry also takes the UTM zone of its own cluster.
    LatLngGroupList groups;
    groups.reserve(group.size());
    for (const auto& geometry : group)
        if ((geometry.kind == corv::geometry::POLYGON || geometry.kind == corv::geometry::MULTIPOLYGON))
            groups.push_back(LatLngGroup{geometry});
    return totalUnionArea(groups);
}

double totalLength(const LatLngGroup& group)
{
    // The zone of the first line vertex; other geometries in front do not zero the length.
    LatLngGroup lines;
    for (const auto& geometry : group)
        if ((geometry.kind == corv::geometry::LINE || geometry.kind == corv::geometry::MULTILINE))
            lines.push_back(geometry);
    coordinates::ProjectedCoordinates projection;
    if (!projectionForGroup(lines, projection))
        return 0.0;
    const PlaneGroup metres = toMetricGeometry(lines, projection);
    const auto sequenceLength = [](const std::vector<coordinates::CrsPoint>& vertices) {
        double sum = 0.0;
        double compensation = 0.0;
        for (std::size_t i = 1; i < vertices.size(); ++i) {
            const double step = (vertices[i] - vertices[i - 1]).norm() - compensation;
            const double next = sum + step;
            compensation = (next - sum) - step;
            sum = next;
        }
        return sum;
    };
    double length = 0.0;
    for (const auto& geometry : metres)
        for (const auto& part : geometry.parts) {
            length += sequenceLength(part.outer);
            for (const auto& hole : part.holes)
                length += sequenceLength(hole);
        }
    return length;
}

} // namespace corv::geometryio
