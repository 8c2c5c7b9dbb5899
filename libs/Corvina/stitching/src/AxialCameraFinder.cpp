/*
 * Ranks cameras for a ground point by how close it lies to their viewing axes. Position, axis and
 * frustum planes are first gathered into one record per camera, then each query tests the point
 * against every record's planes, scores the survivors and keeps the k lowest scores. Scores of the
 * two distance modes are on different scales, so they compare only within one mode.
 */
#include "stitching/AxialCameraFinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corv::stitching {

std::vector<CameraFinderRecord> buildCameraFinderRecords(const CameraMap& cameras)
{
    std::vector<CameraFinderRecord> records;
    for (const auto& [id, camera] : cameras) {
        // a camera without a position (or an empty slot of the map) has no record
        if (camera == nullptr || !camera->hasPosition())
            continue;
        // The closed form holds for a unit quaternion only; the axis then has length 1, which the
        // distances rely on.
        const Eigen::Quaterniond& q = camera->orientation();
        // q applied to (0, 0, 1), in closed form
        const Eigen::Vector3d axis(2.0 * (q.x() * q.z() + q.w() * q.y()), 2.0 * (q.y() * q.z() - q.w() * q.x()),
                                   1.0 - 2.0 * (q.x() * q.x() + q.y() * q.y()));
        records.push_back({id, camera->position(), axis, camera->frustumPlanes()});
    }
    return records;
}

double cameraAxisDistance(bool assumeFlatFacade, const CameraFinderRecord& camera, const Eigen::Vector3d& point)
{
    const Eigen::Vector3d& centre = camera.position;
    const Eigen::Vector3d& axis = camera.axis;
    const Eigen::Vector3d d = point - centre;
    // Squared distance to the axis line: d = (3, 0, -4) with axis (0, 0, -1) gives 9, while the
    // flat facade formula gives 3 + 5 = 8.
    if (!assumeFlatFacade)
        return d.cross(axis).squaredNorm();
    if (point.z() > centre.z())
        return std::numeric_limits<double>::infinity();
    // a = d.z, t = a / axis.z; d - t * axis is (e, c), so this is sqrt(c² + |e|²) + sqrt(a² + |d.xy|²)
    const double t = d.z() / axis.z();
    // A horizontal axis makes t infinite or NaN, and find drops the non-finite result.
    return (d - t * axis).norm() + d.norm();
}

const CameraCandidates& AxialCameraFinder::find(const Eigen::Vector3d& point, std::size_t k,
                                                CameraCandidates& out) const
{
    out.clear();
    if (point.hasNaN())
        return out;
    const Eigen::Vector4d homogeneous(point.x(), point.y(), point.z(), 1.0);
    for (const auto& record : records) {
        // A point exactly on a frustum plane counts as inside.
        const Eigen::Vector4d sides = record.planes * homogeneous;
        if (!(sides.array() >= 0.0).all())
            continue;
        const double distance = cameraAxisDistance(flatFacade, record, point);
        if (std::isfinite(distance))
            out.emplace_back(record.cameraId, distance);
    }
    // Without this clamp, partial_sort would get an iterator past the end when fewer than k
    // cameras qualify.
    k = std::min(k, out.size());
    std::partial_sort(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(k), out.end(),
                      [](const auto& a, const auto& b) { return a.second < b.second; });
    out.resize(k);
    return out;
}

} // namespace corv::stitching
