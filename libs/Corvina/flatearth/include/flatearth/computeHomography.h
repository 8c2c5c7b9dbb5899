#pragma once

#include "coordinates/Coordinates.h"
#include "coordinates/GeoImageTransform.h"
#include "coordinates/LatLng.h"

#include "surface/Plane.h"

#include <Eigen/Core>
#include <Eigen/Geometry>

namespace corv::flatearth {

// Normalised Web-Mercator position: x in [0, 1] eastwards from longitude -180, y growing
// southwards and 0.5 at the equator.
struct MercatorPoint {
    double x = 0.0;
    double y = 0.0;
};

// Throws std::out_of_range("Latitude must be smaller than 90 degrees") for |latitude| >= 90.
MercatorPoint latLngToMercator(const coordinates::LatLng& point);

// The homographies below map a pixel (column, row, 1) to a homogeneous Mercator offset from the
// Mercator point of the returned centre. They are fitted on a 6 x 6 grid; H22 is not normalised.

// The whole image; the centre is the pixel (rows / 2, cols / 2) and is written before any check.
// The range error above when a grid point reaches a pole.
bool computeHomography(const geoimage::GeoImageTransform& transform, Eigen::Matrix3d& homography,
                       coordinates::LatLng& centre);

// The part of the image inside the region from topLeft (top latitude, left longitude) to
// bottomRight. A region and an image that do not overlap give an inverted box over which the fit
// is still made; callers test the bounds themselves.
bool computeHomography(const geoimage::GeoImageTransform& transform, const coordinates::LatLng& topLeft,
                       const coordinates::LatLng& bottomRight, Eigen::Matrix3d& homography,
                       coordinates::LatLng& centre);

struct VisibleBounds {
    coordinates::LatLng southWest;
    coordinates::LatLng northEast;
    coordinates::LatLng centre;
};

// The intersection of the image's corner box and the region. A region crossing the antimeridian
// (right longitude below left) runs past 180 degrees; the centre is brought back below 180.
VisibleBounds visibleLatLngBounds(const geoimage::GeoImageTransform& transform, const coordinates::LatLng& topLeft,
                                  const coordinates::LatLng& bottomRight);

// The footprint of a posed camera on the ground plane: its four image corners through the plane,
// in the local metric frame of `coordinates`, to Mercator offsets from the camera's own ground
// position. False when a corner misses the plane or a conversion fails (logged).
bool computeHomographyGraphNode(std::int64_t height, std::int64_t width, double focal, const Eigen::Vector3d& centre,
                                const Eigen::Quaterniond& orientation, const surface::Plane& plane,
                                const coordinates::ProjectedCoordinates& coordinates, Eigen::Matrix3d& homography);

// diag(s, s, 1) * homography: the same pixels mapped to s times the Mercator offsets.
Eigen::Matrix3d scaleHomography(const Eigen::Matrix3d& homography, double s);

// Where the ray of a pixel meets the plane: the camera at `centre`, `orientation` turning camera
// directions (x along columns, y along rows, viewing +z) into the local frame. False when the ray
// runs nearly parallel to the plane or the plane lies behind the camera.
bool intersectPixelRayWithPlane(const Eigen::Vector2d& pixel, double focal, const Eigen::Vector2d& principal,
                                const Eigen::Vector3d& centre, const Eigen::Quaterniond& orientation,
                                const surface::Plane& plane, Eigen::Vector3d& hit);

} // namespace corv::flatearth
