#pragma once

// Image pairs that see the same ground, assuming flat ground at a fixed height below every
// camera: the cameras' ground footprints are intersected and a pair is kept when the common part
// covers enough of both images.

#include <Eigen/Core>

#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kwarel {
class CalibCamera;
}

namespace kwarel::calibration {

class CameraImage;
class CameraImageVector;

using GroundPoint = boost::geometry::model::d2::point_xy<double>;
using GroundPolygon = boost::geometry::model::polygon<GroundPoint>;  // clockwise, closed

// Ground point of a ray from the origin on the plane z = origin z - height; throws
// std::runtime_error "Ray does not intersect with ground plane." for a horizontal ray.
Eigen::Vector3d intersectGroundPlane(const Eigen::Vector3d& direction, const Eigen::Vector3d& origin, double height);
double groundDistance(const Eigen::Vector3d& direction, double height);
// Moves the ray from its neighbour towards it until its ground point lies at the distance.
Eigen::Vector3d modulateRay(const Eigen::Vector3d& ray, const Eigen::Vector3d& neighbour, double maxDistance,
                            double height);
// The four corners' ground points (the upper ones pulled in to the distance); none when the
// camera does not see the ground within the distance.
std::optional<GroundPolygon> idealGroundFootprint(const CalibCamera& camera, double maxDistance, double height);
std::vector<std::optional<GroundPolygon>> idealGroundFootprints(const CameraImageVector& cameras, double maxDistance,
                                                               double height);
GroundPolygon projectGroundPolygon(const CameraImage& image, const GroundPolygon::ring_type& ring, double height);
double imageAreaRatio(const CameraImage& image, const GroundPolygon& pixels);
std::vector<std::pair<uint64_t, uint64_t>> groundPlaneOverlapPairs(const CameraImageVector& cameras,
                                                                   double maxDistance, double height, double minRatio);
// The pair selection's name for it.
inline std::vector<std::pair<uint64_t, uint64_t>> idealGroundPlaneOverlapPairs(const CameraImageVector& cameras,
                                                                        double maxDistance, double height,
                                                                        double minRatio) {
  return groundPlaneOverlapPairs(cameras, maxDistance, height, minRatio);
}

}  // namespace kwarel::calibration
