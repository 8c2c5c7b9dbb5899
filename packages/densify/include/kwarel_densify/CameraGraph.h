#pragma once

// The overlap graph of a densification's cameras and its split into clusters.
#include <cstdint>
#include <vector>

namespace kwarel::densify {

// Compressed rows: the neighbours of camera c are adjncy[xadj[c] .. xadj[c + 1]), ascending.
struct CameraGraph {
  std::vector<uint64_t> xadj{0};
  std::vector<uint64_t> adjncy;
};

using CameraIdList = std::vector<uint64_t>;

// Cameras seen together by at least minShared seeds are neighbours.
CameraGraph buildCameraGraph(uint64_t cameraCount, const std::vector<CameraIdList>& visibility, uint64_t minShared);
// Components ordered by their smallest camera, each ascending.
std::vector<CameraIdList> connectedComponents(const CameraGraph& graph);
// Every component is a cluster unless larger than maxClusterSize, in which case METIS cuts it
// into contiguous parts; clusters come out largest first.
std::vector<CameraIdList> partitionCameraGraph(uint64_t maxClusterSize, const CameraGraph& graph, uint32_t seed);

}  // namespace kwarel::densify
