#pragma once

#include "bundle/Mesh.h"
#include "stitching/FarTileFinder.h"
#include "stitching/Gsd.h"

#include <Eigen/Core>

#include <cstdint>
#include <functional>
#include <optional>
#include <limits>
#include <vector>

namespace corv::stitching {

// Axis-aligned box in world (CRS) units; the default box is empty and grows to hold points.
struct BoundingBox {
    Eigen::Vector2d min{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    Eigen::Vector2d max{-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};

    void grow(const Eigen::Vector2d& point)
    {
        min = min.cwiseMin(point);
        max = max.cwiseMax(point);
    }
    bool empty() const { return !(min.x() <= max.x() && min.y() <= max.y()); }
    // The part of this box that `other` holds too; empty when they do not overlap.
    BoundingBox intersection(const BoundingBox& other) const
    {
        BoundingBox both;
        both.min = min.cwiseMax(other.min);
        both.max = max.cwiseMin(other.max);
        return both;
    }
};

// The points p with normal . p = offset (unit normal).
struct Plane {
    Eigen::Vector3d normal = Eigen::Vector3d::UnitZ();
    double offset = 0.0;
};

struct OrthoSize {
    std::int64_t rows = 0;
    std::int64_t cols = 0;
    double gsd = 0.0;
};

// Raster size of the box at the GSD: a GSD below minGsd is raised to it; each side rounds to the
// nearest pixel count (halves away from zero); with maxPixels > 0 a larger raster gets its GSD
// scaled by sqrt(pixels / maxPixels) and is sized again. std::invalid_argument for an empty box,
// a box that is not finite or a GSD that is not a positive finite number.
OrthoSize computeOrthoSize(const BoundingBox& box, double gsd, double maxPixels, double minGsd);
// (rows, cols) of the box at the GSD, without limits; the same errors.
std::pair<std::int64_t, std::int64_t> orthoPixelSize(const BoundingBox& box, double gsd);

// Box of the points' (x, y), grown on all sides by marginFactor x the largest height of a point
// above the plane (at least 0).
BoundingBox cameraBoundingBox(const std::vector<Eigen::Vector3d>& points, const Plane& plane,
                              double marginFactor);
// Box of the enabled cameras' image corners on the plane; a camera with a corner ray parallel to
// the plane or not reaching it in front of the camera adds nothing.
BoundingBox footprintBoundingBox(const CameraMap& cameras, const Plane& plane);
// The same with each camera's corners on the plane `planeOf` gives for its identifier; a camera
// it gives no plane for adds nothing.
BoundingBox footprintBoundingBox(const CameraMap& cameras,
                                 const std::function<std::optional<Plane>(std::uint64_t)>& planeOf);

// Where the corner rays of each enabled camera meet the mesh, corners (0, 0), (W, 0), (W, H),
// (0, H); a camera with a corner missing the mesh gets no footprint (logged as a warning).
std::vector<Footprint> imageFootprintsOnMesh(const CameraMap& cameras, const surface::Mesh& mesh);
// The far-tile finder's name for the same footprints.
inline std::vector<Footprint> cameraFootprints(const CameraMap& cameras, const surface::Mesh& mesh)
{
    return imageFootprintsOnMesh(cameras, mesh);
}

// The world ray through pixel (x, y) of band `band`: the band lens's bearing taken back into the
// fused frame and rotated by the camera's orientation; where the lens cannot invert the pixel, the
// pinhole ray of the fused frame through it. Origin: the camera centre; unit direction.
surface::Ray bandPixelRay(const geocamera::GeolocatedCamera& camera, std::size_t band, const Eigen::Vector2d& pixel);

// GSD of each band from the mesh: the square root of the ground area of the band's centre pixel on
// the plane of the face its ray hits. Empty when a centre ray misses the mesh, or a half-pixel ray
// runs nearly parallel to that plane or meets it behind the camera.
std::vector<double> meshBandGsds(const geocamera::GeolocatedCamera& camera, const surface::Mesh& mesh);

// meshBandGsds of each enabled camera; an image whose GSDs cannot be measured takes those of the
// last image that could, or 1.0 per band (the first camera's band count) before the first.
ImageGsds computeMeshGsds(const CameraMap& cameras, const surface::Mesh& mesh);

// The shortest face edge of the mesh over factor (the largest double over factor without faces).
double elevationGsd(const surface::Mesh& mesh, double factor);

// The pipeline's names for the framing helpers above.
inline double meshElevationGsd(const surface::Mesh& mesh, double factor) { return elevationGsd(mesh, factor); }
inline BoundingBox normalizedBoundingBox(const std::vector<Eigen::Vector3d>& points, const Plane& plane,
                                         double marginFactor)
{
    return cameraBoundingBox(points, plane, marginFactor);
}
inline BoundingBox footprintExtent(const CameraMap& cameras, const Plane& plane)
{
    return footprintBoundingBox(cameras, plane);
}
inline ImageGsds gsdFromMesh(const CameraMap& cameras, const surface::Mesh& mesh)
{
    return computeMeshGsds(cameras, mesh);
}
inline ImageGsds gsdFromPoints(const CameraMap& cameras, const ImageGroundPoints& points, const Eigen::Vector2d& offset,
                               double defaultGsd)
{
    return computeImageGsds(cameras, points, offset, defaultGsd);
}
inline OrthoSize frameRaster(const BoundingBox& box, double gsd, double maxPixels, double minGsd)
{
    return computeOrthoSize(box, gsd, maxPixels, minGsd);
}

// The median GSD of the band over the images that have it (upper middle for an even count); 0
// when none has it.
double medianGsd(const ImageGsds& gsds, std::size_t band);

} // namespace corv::stitching
