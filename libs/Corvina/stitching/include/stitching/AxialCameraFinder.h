#pragma once

#include "stitching/CameraCandidate.h"
#include "stitching/CameraMap.h"

#include <Eigen/Core>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace corv::stitching {

// What the axial finder knows of a camera: its centre, viewing axis (the camera's +z in ground
// coordinates) and the four side planes of its view (rows: normal, offset; inside is >= 0).
struct CameraFinderRecord {
    std::uint64_t cameraId = 0;
    Eigen::Vector3d position = Eigen::Vector3d::Zero();
    Eigen::Vector3d axis = Eigen::Vector3d::UnitZ();
    Eigen::Matrix4d planes = Eigen::Matrix4d::Zero();
};

// One record per camera with a pose, in map order.
std::vector<CameraFinderRecord> buildCameraFinderRecords(const CameraMap& cameras);
// The composition's name for it: the axial list of the (enabled) cameras it is given.
inline std::vector<CameraFinderRecord> collectAxialCameras(const CameraMap& cameras)
{
    return buildCameraFinderRecords(cameras);
}

// How far the point lies from the camera's viewing axis, for ranking only: the squared distance
// from the axis line; with assumeFlatFacade the horizontal offset from where the axis reaches the
// point's height plus the distance to the camera (infinite above the camera, NaN for a level axis).
double cameraAxisDistance(bool assumeFlatFacade, const CameraFinderRecord& camera, const Eigen::Vector3d& point);

// Which cameras see a ground point, ranked by the point's distance from each camera's axis
// (flat facades: the path via the camera's height, for oblique views of walls).
class AxialCameraFinder {
public:
    AxialCameraFinder(std::vector<CameraFinderRecord> records, bool flatFacade)
        : records(std::move(records)), flatFacade(flatFacade)
    {
    }
    // At most k (camera id, distance) pairs, smallest distance first, in the finder's result
    // vector, which every query overwrites (one thread).
    const CameraCandidates& find(const Eigen::Vector3d& point, std::size_t k) const { return find(point, k, result); }
    // The same through a worker's own result vector: each worker of a parallel loop queries the
    // shared finder with its own copy of the query state.
    const CameraCandidates& find(const Eigen::Vector3d& point, std::size_t k, CameraCandidates& out) const;

    std::vector<CameraFinderRecord> records;
    bool flatFacade; // oblique mode 2, "facade"

private:
    mutable CameraCandidates result;
};

} // namespace corv::stitching
