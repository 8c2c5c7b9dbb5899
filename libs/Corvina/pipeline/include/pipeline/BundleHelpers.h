#pragma once

// Helpers around the mesh bundle adjustment: which sensors lean on others, the focal lengths the
// bundle changed carried onto the rigs, the order of the band kinds that rigs pick their features
// from, and the image graph as debug geometries.
#include "coordinates/Coordinates.h"
#include "geocamera/Rig.h"
#include "geometryio/Geometry.h"
#include "graph/ImageGraph.h"
#include "pipeline/GraphModel.h"

#include <Eigen/Core>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace corv::pipeline {

// Sensors matched to each other strongly enough form groups; a group that leans on no other keeps
// one anchor (the larger image, then the better band), every other sensor is secondary.
std::set<uint64_t> findSecondarySensors(const std::map<uint64_t, rig::Rig>& rigs, const graph::ImageGraph& graph);

// After a mesh bundle adjustment: carries the change of focal length the bundle made on a rig's
// images onto every camera of the rig and every capture of it.
void updateRigFocalLengths(std::map<uint64_t, rig::Rig>& rigs, const graph::ImageGraph& graph, CameraMap& cameras,
                           uint64_t threads);

// The band kinds of the preference list ordered by the number of rigs that offer them (most first,
// list order within a count); kinds no rig offers are left out.
std::vector<int> featureBandOrder(const std::vector<int>& preference, const std::map<uint64_t, rig::Rig>& rigs);

// Nodes as points ("id", "featuresCount"), then edges as lines ("id", "measurementsCount",
// "matchesCount"), in WGS 84 through the projected system, positions offset by the origin's x, y.
void addGraphToGeometry(const graph::ImageGraph& graph, const Eigen::Vector3d& origin,
                        const coordinates::ProjectedCoordinates& coordinates,
                        geometry::GeometryGroup<coordinates::LatLng>& group);

} // namespace corv::pipeline
