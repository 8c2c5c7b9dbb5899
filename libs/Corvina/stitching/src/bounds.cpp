#include "stitching/Bounds.h"

#include "geocamera/GeolocatedCamera.h"
#include "utils/Log.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace corv::stitching {

OrthoSize computeOrthoSize(const BoundingBox& box, double gsd, double maxPixels, double minGsd)
{
    if (gsd < minGsd) {
        CORV_LOG(log::Notice) << "Limiting gsd to " << minGsd;
        gsd = minGsd;
    }
    if (!std::isfinite(gsd) || gsd <= 0.0)
        throw std::invalid_argument("The ground sampling distance must be a positive number");
    if (box.empty() || !box.min.allFinite() || !box.max.allFinite())
        throw std::invalid_argument("The output has no extent on the ground");
    const double cols = std::llround((box.max.x() - box.min.x()) / gsd);
    const double rows = std::llround((box.max.y() - box.min.y()) / gsd);
    if (maxPixels > 0.0) {
        CORV_LOG(log::Notice) << "Limiting ortho size to " << maxPixels / 1000000.0 << "Mpx";
        const double ratio = rows * cols / maxPixels;
        if (ratio > 1.0)
            return computeOrthoSize(box, gsd * std::sqrt(ratio), 0.0, 0.0);
    }
    return {static_cast<std::int64_t>(rows), static_cast<std::int64_t>(cols), gsd};
}

std::pair<std::int64_t, std::int64_t> orthoPixelSize(const BoundingBox& box, double gsd)
{
    const auto size = computeOrthoSize(box, gsd, 0.0, 0.0);
    return {size.rows, size.cols};
}

BoundingBox cameraBoundingBox(const std::vector<Eigen::Vector3d>& points, const GroundPlane& plane,
                              double marginFactor)
{
    BoundingBox box;
    double height = 0.0;
    for (const auto& point : points) {
        box.grow(point.head<2>());
        height = std::max(height, plane.normal.dot(point) - plane.offset);
    }
    if (!box.empty()) {
        const Eigen::Vector2d margin = Eigen::Vector2d::Constant(height * marginFactor);
        box.min -= margin;
        box.max += margin;
    }
    return box;
}

namespace {

// World directions of the rays through the image corners (0, 0), (W, 0), (W, H), (0, H).
std::array<Eigen::Vector3d, 4> cornerRays(const geocamera::GeolocatedCamera& camera)
{
    const Eigen::Matrix3d rotation = camera.orientation().toRotationMatrix();
    const double w = static_cast<double>(camera.cols());
    const double h = static_cast<double>(camera.rows());
    const std::array<Eigen::Vector2d, 4> corners{Eigen::Vector2d(0, 0), Eigen::Vector2d(w, 0), Eigen::Vector2d(w, h),
                                                 Eigen::Vector2d(0, h)};
    std::array<Eigen::Vector3d, 4> rays;
    for (std::size_t k = 0; k < corners.size(); ++k)
        rays[k] = (rotation * Eigen::Vector3d(corners[k].x() - w / 2, corners[k].y() - h / 2, camera.focalLength()))
                      .normalized();
    return rays;
}

} // namespace

std::vector<CameraFootprintQuad> imageFootprintsOnMesh(const CameraMap& cameras, const surface::Mesh& mesh)
{
    std::vector<CameraFootprintQuad> footprints;
    for (const auto& [id, camera] : cameras) {
        if (camera == nullptr || !camera->isEnabled())
            continue;
        CameraFootprintQuad quad;
        bool all = true;
        const auto rays = cornerRays(*camera);
        for (std::size_t k = 0; k < rays.size() && all; ++k) {
            const auto hit = mesh.closestIntersection({camera->position(), rays[k]});
            all = hit.found;
            if (all)
                quad[k] = camera->position() + hit.distance * rays[k];
        }
        if (all) {
            footprints.push_back(quad);
        } else {
            std::string names;
            for (const auto& name : camera->fileNames())
                names += (names.empty() ? "" : ",") + name;
            CORV_LOG(log::Warning) << "Image " << names << " doesn't fit in the mesh";
        }
    }
    return footprints;
}

BoundingBox footprintBoundingBox(const CameraMap& cameras, const GroundPlane& plane)
{
    BoundingBox box;
    for (const auto& [id, camera] : cameras) {
        if (camera == nullptr || !camera->isEnabled())
            continue;
        const Eigen::Vector3d& origin = camera->position();
        const auto rays = cornerRays(*camera);
        std::array<Eigen::Vector2d, 4> hits;
        bool all = true;
        for (std::size_t k = 0; k < rays.size() && all; ++k) {
            const Eigen::Vector3d& v = rays[k];
            const double s = plane.normal.dot(v);
            if (std::abs(s) < 1e-5) {
                all = false;
                break;
            }
            const double t = (plane.offset - plane.normal.dot(origin)) / s;
            if (!(t > 0.001)) {
                all = false;
                break;
            }
            hits[k] = (origin + t * v).head<2>();
        }
        if (all)
            for (const auto& hit : hits)
                box.grow(hit);
    }
    return box;
}

double elevationGsd(const surface::Mesh& mesh, double factor)
{
    double shortest = std::numeric_limits<double>::max();
    for (const auto& [id, face] : mesh.faces()) {
        const auto corners = mesh.faceCorners(id);
        for (std::size_t k = 0; k < 3; ++k)
            shortest = std::min(shortest, (corners[k] - corners[(k + 1) % 3]).norm());
    }
    return shortest / factor;
}

double medianGsd(const ImageGsds& gsds, std::size_t band)
{
    std::vector<double> values;
    values.reserve(gsds.size());
    for (const auto& [id, bands] : gsds)
        if (band < bands.size())
            values.push_back(bands[band]);
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace corv::stitching
