/*
 * Works out ground extents and ground sampling distances for an orthophoto. Rays through image
 * corners or band pixels are cut with a plane or a mesh, and the hits give footprints, bounding
 * boxes and the size of a pixel on the ground. A box and a GSD then give the raster size. Nothing
 * is kept between calls, so no order of calls is needed.
 */
#include "stitching/Bounds.h"

#include "cameralens/conversion.h"
#include "geocamera/GeolocatedCamera.h"
#include "utils/Log.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace corv::stitching {

// Raises the GSD to minGsd first, then coarsens it further if the raster would exceed maxPixels.
// The returned gsd can therefore differ from the one passed in and belongs with the returned rows
// and cols. A maxPixels of zero or less means no limit.
OrthoSize computeOrthoSize(const BoundingBox& box, double gsd, double maxPixels, double minGsd)
{
    if (gsd < minGsd) {
        CORV_LOG(log::Notice) << "Limiting gsd to " << minGsd;
        gsd = minGsd;
    }
    // A GSD that is not a positive number, or a box without extent (no camera placed it), would give
    // an infinite or negative pixel count, which the rounding cannot represent and the tiler and
    // writers would take as a raster size: refused instead of a raster of no meaning.
    if (!std::isfinite(gsd) || gsd <= 0.0)
        throw std::invalid_argument("The ground sampling distance must be a positive number");
    if (box.empty() || !box.min.allFinite() || !box.max.allFinite())
        throw std::invalid_argument("The output has no extent on the ground");
    const double cols = std::llround((box.max.x() - box.min.x()) / gsd);
    const double rows = std::llround((box.max.y() - box.min.y()) / gsd);
    if (maxPixels > 0.0) {
        CORV_LOG(log::Notice) << "Limiting ortho size to " << maxPixels / 1000000.0 << "Mpx";
        const double ratio = rows * cols / maxPixels;
        // The pixel count falls with the square of the GSD, hence the root. With 1000 x 500 px at
        // 0.1 and a limit of 125000 the ratio is 4, so the GSD becomes 0.2 and the size 500 x 250.
        // Both limits are passed on as zero, which ends the recursion after one level.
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

BoundingBox cameraBoundingBox(const std::vector<Eigen::Vector3d>& points, const Plane& plane,
                              double marginFactor)
{
    BoundingBox box;
    // Starting at zero means that points below the plane add no negative height to the margin. If
    // the highest point lies 10 above the plane and marginFactor is 0.5, the box grows by 5 on
    // each side.
    double height = 0.0;
    for (const auto& point : points) {
        box.grow(point.head<2>());
        height = std::max(height, plane.normal.dot(point) - plane.offset);
    }
    // the empty box stays empty: a margin would turn its sentinel corners into an extent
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
    // Pixel offsets from the image centre with the focal length as z form the camera-frame
    // direction. The rays have unit length, so a distance times a ray is a true offset from the
    // camera position.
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

// Casts the four corner rays of an enabled camera onto the mesh. One miss ends the loop and drops
// the whole quad, so the result may hold fewer entries than there are cameras and carries no ids
// to match them by.
std::vector<Footprint> imageFootprintsOnMesh(const CameraMap& cameras, const surface::Mesh& mesh)
{
    std::vector<Footprint> footprints;
    for (const auto& [id, camera] : cameras) {
        if (camera == nullptr || !camera->isEnabled())
            continue;
        Footprint quad;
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

// Intersects the corner rays with the plane that planeOf gives for the camera; an empty optional
// leaves the camera out. Hits are collected first and added only when all four are valid, so a
// partly visible footprint never stretches the box.
BoundingBox footprintBoundingBox(const CameraMap& cameras,
                                 const std::function<std::optional<Plane>(std::uint64_t)>& planeOf)
{
    BoundingBox box;
    for (const auto& [id, camera] : cameras) {
        if (camera == nullptr || !camera->isEnabled())
            continue;
        const std::optional<Plane> plane = planeOf(id);
        if (!plane)
            continue;
        const Eigen::Vector3d& origin = camera->position();
        const auto rays = cornerRays(*camera);
        std::array<Eigen::Vector2d, 4> hits;
        bool all = true;
        for (std::size_t k = 0; k < rays.size() && all; ++k) {
            const Eigen::Vector3d& v = rays[k];
            const double s = plane->normal.dot(v);
            // A ray almost parallel to the plane would meet it absurdly far away or divide by
            // zero.
            if (std::abs(s) < 1e-5) {
                all = false;
                break;
            }
            // With normal (0, 0, 1), offset 0, a camera at height 100 and v.z = -0.8, t is -100 /
            // -0.8 = 125. A plane behind the camera gives a negative t. The negated test below
            // also rejects NaN.
            const double t = (plane->offset - plane->normal.dot(origin)) / s;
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

BoundingBox footprintBoundingBox(const CameraMap& cameras, const Plane& plane)
{
    return footprintBoundingBox(cameras, [&plane](std::uint64_t) { return std::optional<Plane>(plane); });
}

// Uses the band's own lens model where it yields a usable bearing, and otherwise a plain pinhole
// ray from the image centre and focal length. A band index past the lens list also takes the
// pinhole path.
surface::Ray bandPixelRay(const geocamera::GeolocatedCamera& camera, std::size_t band, const Eigen::Vector2d& pixel)
{
    Eigen::Vector3d direction;
    Eigen::Vector3d bearing;
    const auto& lenses = camera.cameras();
    if (band < lenses.size() &&
        cameralens::pixelToBearing(static_cast<int>(lenses[band].kind), lenses[band].internals, pixel, bearing) &&
        bearing.z() != 0.0) {
        // The homography works on points with z = 1, so the bearing is scaled to that before the
        // inverse takes it from the band's frame to the camera's.
        const Eigen::Vector3d inBand(bearing.x() / bearing.z(), bearing.y() / bearing.z(), 1.0);
        direction = (lenses[band].homography.inverse() * inBand).normalized();
    } else {
        const auto [cx, cy] = camera.imageCenter();
        direction = Eigen::Vector3d(pixel.x() - cx, pixel.y() - cy, camera.focalLength()).normalized();
    }
    return {camera.position(), camera.orientation() * direction};
}

// Measures the ground size of the centre pixel for the lenses in order. The result is all or
// nothing: a single miss or grazing ray returns an empty list, which computeMeshGsds takes as "not
// measured".
std::vector<double> meshBandGsds(const geocamera::GeolocatedCamera& camera, const surface::Mesh& mesh)
{
    std::vector<double> gsds;
    const auto& lenses = camera.cameras();
    for (std::size_t b = 0; b < lenses.size(); ++b) {
        const Eigen::Vector2d centre(static_cast<double>(lenses[b].cols / 2), static_cast<double>(lenses[b].rows / 2));
        const auto hit = mesh.closestIntersection(bandPixelRay(camera, b, centre));
        if (!hit.found)
            return {};
        const auto corners = mesh.faceCorners(hit.face);
        const Eigen::Vector3d normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]).normalized();
        const double offset = normal.dot(corners[0]);
        std::array<Eigen::Vector3d, 2> spans{Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero()};
        for (std::size_t axis = 0; axis < 2; ++axis) {
            const Eigen::Vector2d step = axis == 0 ? Eigen::Vector2d(0.5, 0.0) : Eigen::Vector2d(0.0, 0.5);
            // The half-pixel rays are cut with the plane of the hit face, not with the mesh, so
            // they cannot slip onto a neighbouring face. Subtracting the -1 point from the +1
            // point leaves the ground vector of one whole pixel.
            for (const double k : {-1.0, 1.0}) {
                const auto ray = bandPixelRay(camera, b, centre + k * step);
                const double s = normal.dot(ray.direction);
                if (s * s < 1e-5)
                    return {};
                const double t = (offset - normal.dot(ray.origin)) / s;
                if (t < 0.0)
                    return {};
                spans[axis] += k * (ray.origin + t * ray.direction);
            }
        }
        // The root of the pixel's horizontal area: spans of (0.02, 0) and (0, 0.045) give 0.0009,
        // so a GSD of 0.03.
        gsds.push_back(std::sqrt(std::abs(spans[0].x() * spans[1].y() - spans[0].y() * spans[1].x())));
    }
    return gsds;
}

ImageGsds computeMeshGsds(const CameraMap& cameras, const surface::Mesh& mesh)
{
    ImageGsds gsds;
    if (cameras.empty() || cameras.begin()->second == nullptr)
        return gsds;
    // Unmeasured cameras take the list of the last measured one before them in map order, or 1.0
    // per band while there is none.
    std::vector<double> fallback(cameras.begin()->second->bandCount(), 1.0);
    for (const auto& [id, camera] : cameras) {
        if (camera == nullptr || !camera->isEnabled())
            continue;
        auto measured = meshBandGsds(*camera, mesh);
        if (measured.empty()) {
            gsds[id] = fallback;
        } else {
            fallback = measured;
            gsds[id] = std::move(measured);
        }
    }
    return gsds;
}

double elevationGsd(const surface::Mesh& mesh, double factor)
{
    double shortest = std::numeric_limits<double>::max();
    for (const auto& [id, face] : mesh.faces()) {
        const auto corners = mesh.faceCorners(id);
        for (std::size_t k = 0; k < 3; ++k)
            shortest = std::min(shortest, (corners[k] - corners[(k + 1) % 3]).norm());
    }
    // A shortest triangle edge of 0.5 with factor 2 gives 0.25. Without faces the result stays
    // near the largest double.
    return shortest / factor;
}

double medianGsd(const ImageGsds& gsds, std::size_t band)
{
    std::vector<double> values;
    values.reserve(gsds.size());
    // an entry without that band (a camera of fewer bands) is passed over rather than read past its end
    for (const auto& [id, bands] : gsds)
        if (band < bands.size())
            values.push_back(bands[band]);
    if (values.empty())
        return 0.0;
    // An even count takes the upper of the two middle values: 1, 2, 3, 4 gives 3.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace corv::stitching
