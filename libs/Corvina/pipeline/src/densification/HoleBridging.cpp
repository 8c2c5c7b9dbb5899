#include "pipeline/Densification.h"
#include "pipeline/OccupiedCells.h"

#include "bundle/planeRayCasting.h"
#include "flatearth/GroundPlane.h"
#include "stitching/Bounds.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace corv::pipeline {

namespace {

// How far a tie point may lie below the dense ground and above the dense cloud's top, in metres:
// a few metres of terrain the dense cloud missed, and the tallest canopy over its clearings.
constexpr double kBelowGround = 5.0;
constexpr double kAboveCloud = 40.0;
// How far from the ground plane a dense point still counts as ground, in metres.
constexpr double kGroundBand = 2.0;
// How far from the point below a camera the ground model reaches, in camera heights over the
// plane: rays up to 76 degrees from the plane's normal, beyond which a view only grazes the ground.
constexpr double kReach = 4.0;

void grow(ImageProjection& footprint, const Eigen::Vector3f& point)
{
    footprint.min = footprint.min.cwiseMin(point);
    footprint.max = footprint.max.cwiseMax(point);
    ++footprint.count;
    footprint.mean += (point.cast<double>() - footprint.mean) / static_cast<double>(footprint.count);
}

} // namespace

std::size_t bridgeDenseHoles(const std::vector<SeedTrack>& tracks, double cellSize, std::size_t minObservations,
                             std::vector<Eigen::Vector3f>& points, std::map<uint64_t, ImageProjection>& footprints)
{
    if (!(cellSize > 0.0) || !std::isfinite(cellSize))
        throw std::invalid_argument("bridgeDenseHoles : cell size must be positive");
    const OccupiedCells occupied(cellSize, points);
    std::vector<float> heights;
    heights.reserve(points.size());
    for (const auto& p : points)
        if (p.allFinite()) heights.push_back(p.z());
    if (heights.empty()) return 0;
    // Two nearly parallel rays triangulate a tie point far below the ground and far from the
    // cameras; such a point would stretch the frame over empty land. The dense cloud's low
    // percentile is the ground, its high one the top of what it saw.
    const auto percentile = [&heights](double q) {
        auto at = heights.begin() + static_cast<std::ptrdiff_t>(q * static_cast<double>(heights.size() - 1));
        std::nth_element(heights.begin(), at, heights.end());
        return static_cast<double>(*at);
    };
    const double lowest = percentile(0.01) - kBelowGround;
    const double highest = percentile(0.99) + kAboveCloud;
    std::size_t added = 0;
    for (const auto& track : tracks)
    {
        if (track.cameraIds.size() < minObservations || !track.position.allFinite()) continue;
        if (track.position.z() < lowest || track.position.z() > highest) continue;
        if (occupied.covers(track.position.x(), track.position.y())) continue;
        const Eigen::Vector3f point = track.position.cast<float>();
        points.push_back(point);
        ++added;
        for (const uint64_t id : track.cameraIds) grow(footprints[id], point);
    }
    return added;
}

std::vector<SeedTrack> groundModelSamples(const CameraMap& cameras, const std::vector<Eigen::Vector3f>& points,
                                          double spacing)
{
    if (!(spacing > 0.0) || !std::isfinite(spacing))
        throw std::invalid_argument("groundModelSamples : spacing must be positive");
    // The ground: the robust plane through the dense cloud, its points within 2 m of it (the
    // canopy, roofs and outliers fall outside).
    std::vector<Eigen::Vector3d> finite;
    finite.reserve(points.size());
    for (const auto& p : points)
        if (p.allFinite()) finite.push_back(p.cast<double>());
    surface::Plane ground;
    if (finite.size() < 3 || !flatearth::fitGroundPlane(finite, kGroundBand, ground) ||
        std::abs(ground.normal.z()) < 1e-6)
        return {};
    // The side of the plane the cameras look down from.
    const Eigen::Vector3d up = ground.normal.z() > 0.0 ? ground.normal : Eigen::Vector3d(-ground.normal);
    const double offset = ground.normal.z() > 0.0 ? ground.distance : -ground.distance;
    const auto heightAt = [&](double x, double y) { return (offset - up.x() * x - up.y() * y) / up.z(); };
    // Where a camera sees the plane: the quadrilateral of its corner rays' hits, or, for a camera
    // tilted so far that a corner ray meets the plane beyond its reach or not at all (it sees the
    // horizon), the plane inside its view pyramid and within reach of the point below it.
    struct View {
        uint64_t id;
        std::array<Eigen::Vector2d, 4> corners;
        bool clipped = false;
        Eigen::Matrix4d sides = Eigen::Matrix4d::Zero();
        Eigen::Vector2d below = Eigen::Vector2d::Zero();
        double reach = 0.0;
    };
    std::vector<View> views;
    stitching::BoundingBox box;
    for (const auto& [id, camera] : cameras) {
        if (!camera || !camera->isEnabled()) continue;
        const double height = up.dot(camera->position()) - offset;
        if (!(height > 0.0)) continue;
        View view{id, {}};
        view.below = (camera->position() - height * up).head<2>();
        view.reach = kReach * height;
        const double w = static_cast<double>(camera->cols()), h = static_cast<double>(camera->rows());
        const std::array<Eigen::Vector2d, 4> pixels{Eigen::Vector2d(0, 0), Eigen::Vector2d(w, 0),
                                                    Eigen::Vector2d(w, h), Eigen::Vector2d(0, h)};
        for (std::size_t k = 0; k < 4 && !view.clipped; ++k) {
            const surface::Ray ray = stitching::bandPixelRay(*camera, 0, pixels[k]);
            Eigen::Vector3d hit;
            view.clipped = !bundle::intersectRayWithPlane(up, offset, ray.origin, ray.direction, hit) ||
                           !hit.allFinite() || (hit.head<2>() - view.below).norm() > view.reach;
            if (!view.clipped) view.corners[k] = hit.head<2>();
        }
        if (view.clipped) {
            view.sides = camera->frustumPlanes();
            if (!view.sides.allFinite()) continue;
            box.grow(view.below - Eigen::Vector2d::Constant(view.reach));
            box.grow(view.below + Eigen::Vector2d::Constant(view.reach));
        } else {
            for (const auto& c : view.corners) box.grow(c);
        }
        views.push_back(view);
    }
    std::vector<SeedTrack> samples;
    if (views.empty()) return samples;
    // Inside a convex quadrilateral: on the same side of its four edges, whichever the winding.
    const auto inside = [](const std::array<Eigen::Vector2d, 4>& q, const Eigen::Vector2d& p) {
        int positive = 0, negative = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const Eigen::Vector2d e = q[(k + 1) % 4] - q[k], d = p - q[k];
            const double cross = e.x() * d.y() - e.y() * d.x();
            positive += cross > 0;
            negative += cross < 0;
        }
        return positive == 0 || negative == 0;
    };
    const double x0 = std::floor(box.min.x() / spacing) * spacing, y0 = std::floor(box.min.y() / spacing) * spacing;
    for (double y = y0; y <= box.max.y(); y += spacing)
        for (double x = x0; x <= box.max.x(); x += spacing) {
            const Eigen::Vector2d p(x, y);
            SeedTrack sample;
            const Eigen::Vector4d onPlane(x, y, heightAt(x, y), 1.0);
            for (const auto& view : views)
                if (view.clipped ? (p - view.below).norm() <= view.reach && (view.sides * onPlane).minCoeff() >= 0.0
                                 : inside(view.corners, p))
                    sample.cameraIds.push_back(view.id);
            if (sample.cameraIds.empty()) continue;
            sample.position = onPlane.head<3>();
            samples.push_back(std::move(sample));
        }
    return samples;
}

} // namespace corv::pipeline
