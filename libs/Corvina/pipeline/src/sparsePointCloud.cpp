/*
 * Builds a sparse point cloud in which each point lists the cameras that see it. The builder
 * numbers the cameras that have a pose and indexes their planar positions. For each added point it
 * then checks the two matched cameras and the nearest others by projecting the point into them.
 * The lists hold these compact numbers instead of camera ids, so posedCameraIndex is needed to
 * translate them back.
 */
#include "pipeline/SparsePointCloud.h"

#include "checkedLookup.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace corv::pipeline {

Eigen::Vector2d projectPinhole(const Eigen::Vector3d& point, const geocamera::GeolocatedCamera& camera)
{
    const auto [cx, cy] = camera.imageCenter();
    return geocamera::projectWithFocal(geocamera::toCameraFrame(point, camera), camera.focalLength(),
                                       Eigen::Vector2d(cx, cy));
}

// The lower bounds are included and the upper ones are not: in an image 4000 pixels wide, x =
// 3999.9 is inside and x = 4000 is outside.
bool cameraSees(const geocamera::GeolocatedCamera& camera, const Eigen::Vector3d& point)
{
    const Eigen::Vector2d p = projectPinhole(point, camera);
    // Written so that NaN fails every comparison.
    return p.x() >= 0.0 && p.x() < static_cast<double>(camera.cols()) && p.y() >= 0.0 &&
           p.y() < static_cast<double>(camera.rows());
}

// Numbers the posed cameras without gaps, in map order. If 7 and 9 have a pose and 8 has none,
// index maps 7 to 0 and 9 to 1, and ids holds 7, 9.
CameraIndex posedCameraIndex(const CameraMap& cameras)
{
    CameraIndex posed;
    for (const auto& [id, camera] : cameras)
        if (camera && camera->hasPose()) {
            posed.index.emplace(id, static_cast<std::uint32_t>(posed.ids.size()));
            posed.ids.push_back(id);
        }
    return posed;
}

// Describes each listed camera by its rig's reference camera, in the order of the ids. An id whose
// entry holds no camera throws.
std::vector<CameraPosition> cameraPositions(const CameraMap& cameras, const std::vector<std::uint64_t>& posedIds)
{
    std::vector<CameraPosition> positions;
    positions.reserve(posedIds.size());
    for (const auto id : posedIds) {
        const auto& camera = checkedAt(cameras, id);
        if (!camera)
            throw std::out_of_range("invalid map<K, T> key");
        kwarel::camera::CameraParameter record = geocamera::cameraDescription(*camera, camera->referenceCameraIndex());
        record.imageId = id;
        // A rolling shutter's camera stands where it was when each row was read.
        if (const auto motion = camera->rollingShutterMotion())
            record.shutter = kwarel::camera::RollingShutterLinearParameters{*motion};
        positions.push_back({std::move(record), {id, camera->position()}});
    }
    return positions;
}

// Keeps the order of the tracks, as trackCameraLists does, so that entry i of both belongs to the
// same point.
std::vector<Eigen::Vector3f> trackPositions(const SparsePointCloud& cloud)
{
    std::vector<Eigen::Vector3f> positions;
    positions.reserve(cloud.tracks.size());
    for (const auto& t : cloud.tracks)
        positions.push_back(t.position);
    return positions;
}

std::vector<std::vector<std::uint64_t>> trackCameraLists(const SparsePointCloud& cloud)
{
    std::vector<std::vector<std::uint64_t>> lists;
    lists.reserve(cloud.tracks.size());
    for (const auto& t : cloud.tracks)
        lists.emplace_back(t.cameras.begin(), t.cameras.end());
    return lists;
}

SparseCloudBuilder::SparseCloudBuilder(const CameraMap& cameras, std::size_t neighbours)
    : cameras_(cameras), neighbours_(neighbours), posed_(posedCameraIndex(cameras)), searcher_(index_)
{
    // Planar positions only: the heights of the centres do not choose neighbours.
    for (const auto& [record, centre] : cameraPositions(cameras, posed_.ids))
        index_.insert(centre.second.x(), centre.second.y(), centre.first, false);
    // Ends the filling of the index; add only queries it.
    index_.finishSplits();
}

// Gives null for a camera without a pose, which makes add drop the point.
const geocamera::GeolocatedCamera* SparseCloudBuilder::camera(std::uint64_t node) const
{
    const auto* c = checkedAt(cameras_, node).get();
    return c && c->hasPose() ? c : nullptr;
}

// A feature found in an image already shows that its camera sees the point, so the projection is
// tested only for a matched camera without one.
void SparseCloudBuilder::add(std::uint64_t nodeA, bool featureInA, std::uint64_t nodeB, bool featureInB,
                             const Eigen::Vector3d& point)
{
    const auto* a = camera(nodeA);
    const auto* b = camera(nodeB);
    if (!a || !b)
        return;
    scratch_.clear();
    if (featureInA || cameraSees(*a, point))
        scratch_.push_back(posed_.index.at(nodeA));
    if (featureInB || cameraSees(*b, point))
        scratch_.push_back(posed_.index.at(nodeB));
    // Distance is not limited, only the number of neighbours. The index holds posed cameras only,
    // so the lookups below find each returned id.
    for (const auto& [distance, id] : searcher_.query({point.x(), point.y()}, PointIndex<8>::kNoBound, neighbours_)) {
        if (id == nodeA || id == nodeB)
            continue;
        if (cameraSees(*cameras_.at(id), point))
            scratch_.push_back(posed_.index.at(id));
    }
    // Lists are ascending and without repeats, even if both nodes are the same camera.
    std::sort(scratch_.begin(), scratch_.end());
    scratch_.erase(std::unique(scratch_.begin(), scratch_.end()), scratch_.end());
    // The list is copied so that the buffer can be reused. A point that no camera sees is still
    // stored, with an empty list.
    cloud_.tracks.push_back({point.cast<float>(), scratch_});
}

} // namespace corv::pipeline
