#include "geometryio/BoostPolygons.h"

#include "utils/Log.h"

#include <boost/geometry.hpp>
#include <boost/geometry/algorithms/remove_spikes.hpp>

#include <algorithm>
#include <cmath>
#include <exception>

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

// A group with no first vertex in its first geometry's first part: no zone, nothing to unite.
bool lacksFirstVertex(const LatLngGroup& group)
{
    return group.empty() || group.front().parts.empty() || group.front().parts.front().outer.empty();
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

PlaneGroup toMetricGeometry(const LatLngGroup& group, const coordinates::ProjectedCoordinates& projection)
{
    return geometry::convertGroup(group, [&projection](const LatLng& p) { return projection.latLngToMeters(p); });
}

// Half the sum of (x_i + x_{i+1}) (y_i - y_{i+1}): positive for the model's clockwise outer
// rings, negative for its holes; 0 for rings of fewer than four vertices.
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

} // namespace

std::vector<GroupCluster> clusterByBoundingBox(const LatLngGroupList& groups)
{
    std::vector<GroupCluster> clusters;
    for (const auto& group : groups) {
        const DegreeBox box = boundingBox(group);
        const auto found = std::find_if(clusters.begin(), clusters.end(),
                                        [&box](const GroupCluster& cluster) { return cluster.box.overlaps(box); });
        if (found != clusters.end()) {
            found->box.extend(box);
            found->groups.push_back(group);
        } else {
            clusters.push_back(GroupCluster{{group}, box});
        }
    }
    return clusters;
}

bool projectionForGroup(const LatLngGroup& group, coordinates::ProjectedCoordinates& projection)
{
    if (lacksFirstVertex(group))
        return false;
    return makeProjection(group.front().parts.front().outer.front(), projection);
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

double unionArea(const GroupCluster& cluster)
{
    coordinates::ProjectedCoordinates projection;
    if (cluster.groups.empty() || !projectionForGroup(cluster.groups.front(), projection))
        return 0.0;
    BoostMultiPolygon united;
    for (const auto& group : cluster.groups) {
        if (lacksFirstVertex(group))
            continue;
        BoostMultiPolygon polygons;
        if (!toBoostMultiPolygon(toMetricGeometry(group, projection), polygons)) {
            CORV_LOG(corv::log::Debug) << "Geometry cannot be converted";
            continue;
        }
        BoostMultiPolygon merged;
        bg::union_(united, polygons, merged);
        united = std::move(merged);
    }
    return multiPolygonArea(united);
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
    // Each polygon geometry becomes a group of its own. Put in one polygon set, polygons of one
    // group that overlap (zones drawn over each other) make the set invalid and the group count 0.
    LatLngGroupList groups;
    groups.reserve(group.size());
    for (const auto& geometry : group)
        if ((geometry.kind == corv::geometry::POLYGON || geometry.kind == corv::geometry::MULTIPOLYGON))
            groups.push_back(LatLngGroup{geometry});
    return totalUnionArea(groups);
}

double totalLength(const LatLngGroup& group)
{
    coordinates::ProjectedCoordinates projection;
    if (!projectionForGroup(group, projection))
        return 0.0;
    const PlaneGroup metres = toMetricGeometry(group, projection);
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
    for (const auto& geometry : metres) {
        if (!(geometry.kind == corv::geometry::LINE || geometry.kind == corv::geometry::MULTILINE))
            continue;
        for (const auto& part : geometry.parts) {
            length += sequenceLength(part.outer);
            for (const auto& hole : part.holes)
                length += sequenceLength(hole);
        }
    }
    return length;
}

} // namespace corv::geometryio
