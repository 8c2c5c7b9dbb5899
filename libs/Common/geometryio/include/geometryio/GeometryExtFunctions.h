#pragma once

#include "coordinates/Coordinates.h"
#include "geometryio/Geometry.h"

#include <limits>
#include <vector>

namespace corv::geometryio {

using PlaneGroup = geometry::GeometryGroup<coordinates::CrsPoint>;
using LatLngGroupList = std::vector<geometry::GeometryGroup<coordinates::LatLng>>;

// Box in degrees: first value latitude, second longitude. Empty: minima at the largest double,
// maxima at its negation.
struct DegreeBox {
    double minFirst = std::numeric_limits<double>::max();
    double minSecond = std::numeric_limits<double>::max();
    double maxFirst = -std::numeric_limits<double>::max();
    double maxSecond = -std::numeric_limits<double>::max();

    bool empty() const { return minFirst > maxFirst || minSecond > maxSecond; }
    // Strict overlap on both axes: boxes that only touch do not overlap.
    bool overlaps(const DegreeBox& other) const
    {
        return maxFirst > other.minFirst && other.maxFirst > minFirst && maxSecond > other.minSecond &&
               other.maxSecond > minSecond;
    }
    void extend(const DegreeBox& other);
};

// Groups whose boxes overlap, directly or through other groups, with the box enclosing them.
struct GroupCluster {
    LatLngGroupList groups;
    DegreeBox box;
};

// Every vertex of every ring, plus the point of POINT geometries.
DegreeBox boundingBox(const geometry::GeometryGroup<coordinates::LatLng>& group);

// Clusters in order of creation. A group that overlaps several clusters joins them into the first
// of them, so overlapping polygons always meet in one cluster and no overlap counts twice.
std::vector<GroupCluster> clusterByBoundingBox(const LatLngGroupList& groups);

// The UTM zone of the group's first vertex (the first vertex of the first non-empty outer ring; the
// point of a POINT is not looked at). False for a group without one or when the zone cannot be made
// (logged).
bool projectionForGroup(const geometry::GeometryGroup<coordinates::LatLng>& group,
                        coordinates::ProjectedCoordinates& projection);

// Square metres of the union of the cluster's polygons in the UTM zone of its first vertex.
double unionArea(const GroupCluster& cluster);

// Area in square metres of the union of every polygon of the groups, overlaps counted once; 0 for
// an empty list or on any error (logged). Never throws.
double totalUnionArea(const LatLngGroupList& groups);
// One group: each of its polygon geometries counts as a group of its own, so polygons of the group
// that overlap (zones drawn over each other) are united once instead of making the group's polygon
// set invalid and its area 0. Geometries that are not polygons add nothing.
double totalUnionArea(const geometry::GeometryGroup<coordinates::LatLng>& group);

// Metres of the LINE and MULTILINE geometries of the group in the UTM zone of its first vertex;
// 0 when there is none. Conversion errors of later vertices pass to the caller.
double totalLength(const geometry::GeometryGroup<coordinates::LatLng>& group);

// The group in metres of the projection.
PlaneGroup toMetricGeometry(const geometry::GeometryGroup<coordinates::LatLng>& group,
                            const coordinates::ProjectedCoordinates& projection);

} // namespace corv::geometryio
