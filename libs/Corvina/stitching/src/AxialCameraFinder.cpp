#include "stitching/AxialCameraFinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corv::stitching {

std::vector<CameraFinderRecord> buildCameraFinderRecords(const CameraMap& cameras)
{
    std::vector<CameraFinderRecord> records;
    for (const auto& [id, camera] : cameras) {
        if (camera == nullptr || !camera->hasPose())
            continue;
        const Eigen::Quaterniond& q = camera->orientation();
        // q applied to (0, 0, 1), in closed form
        const Eigen::Vector3d axis(2.0 * (q.x() * q.z() + q.w() * q.y()), 2.0 * (q.y() * q.z() - q.w() * q.x()),
                                   1.0 - 2.0 * (q.x() * q.x() + q.y() * q.y()));
        records.push_back({id, camera->position(), axis, camera->frustumPlanes()});
    }
    return records;
}

void AxialCameraFinder::find(const Eigen::Vector3d& point, std::size_t k,
                             std::vector<std::pair<std::uint64_t, double>>& result) const
{
    result.clear();
    if (point.hasNaN())
        return;
    const Eigen::Vector4d homogeneous(point.x(), point.y(), point.z(), 1.0);
    for (const auto& record : records_) {
        const Eigen::Vector4d sides = record.planes * homogeneous;
        if (!(sides.array() >= 0.0).all())
            continue;
        const Eigen::Vector3d d = point - record.position;
        double distance = 0.0;
        if (!flatFacade_) {
            distance = d.cross(record.axis).squaredNorm();
        } else if (point.z() > record.position.z()) {
            distance = std::numeric_limits<double>::infinity();
        } else {
            const double a = d.z();
            const double t = a / record.axis.z();
            const Eigen::Vector2d e = d.head<2>() - t * record.axis.head<2>();
            const double c = a - t * record.axis.z();
            distance = std::sqrt(c * c + e.squaredNorm()) + std::sqrt(a * a + d.head<2>().squaredNorm());
        }
        if (std::isfinite(distance))
            result.emplace_back(record.cameraId, distance);
    }
    k = std::min(k, result.size());
    std::partial_sort(result.begin(), result.begin() + static_cast<std::ptrdiff_t>(k), result.end(),
                      [](const auto& a, const auto& b) { return a.second < b.second; });
    result.resize(k);
}

} // namespace corv::stitching
