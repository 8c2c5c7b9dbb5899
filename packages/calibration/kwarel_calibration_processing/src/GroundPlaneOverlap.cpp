/*
 * Finds image pairs that see enough common ground, taking the ground as a flat plane H below each
 * camera. idealGroundFootprint casts the four image corners onto that plane and shortens rays that
 * land farther than D; groundPlaneOverlapPairs intersects these footprints two by two, projects
 * the common polygon back into both images and compares its share of each image with minRatio. A
 * camera without a footprint is skipped, but exceptions from a level ray or a failed projection
 * are not caught here and end the whole run.
 */
#include "kwarel_calibration_processing/GroundPlaneOverlap.h"

// Boost.Geometry's robustness policy leaves its scale factor unset for an empty geometry, where
// nothing reads it; gcc reports the copy of it as maybe uninitialized.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#pragma GCC diagnostic pop

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "kwarel_calibration_types/CameraImage.h"

namespace kwarel::calibration {

namespace bg = boost::geometry;

namespace {

constexpr const char* kNoIntersection = "Ray does not intersect with ground plane.";

}  // namespace

// Scales direction until it drops by height: for height 10 and direction (1, 0, -2) the factor is
// 5 and the result is origin + (5, 0, -10). With a positive height, an upward ray gives a point
// behind the origin instead of an error, so callers must rule it out first.
Eigen::Vector3d intersectGroundPlane(const Eigen::Vector3d& direction, const Eigen::Vector3d& origin, double height) {
  if (direction.z() == 0.0) throw std::runtime_error(kNoIntersection);
  return origin + (-height / direction.z()) * direction;
}

// The norm loses the sign, so an upward ray gets a positive distance as well; test z before
// relying on the result.
double groundDistance(const Eigen::Vector3d& direction, double height) {
  if (direction.z() == 0.0) throw std::runtime_error(kNoIntersection);
  return ((-height / direction.z()) * direction.head<2>()).norm();
}

// Moves from Q (s = 0) to P (s = 1) and returns the ray that lands exactly D away, by solving
// H²(x² + y²) = D²z² for s. With H = 10, D = 100, Q = (0, 0, -1) and P = (1, 0, 0) the roots are
// 1.11 and 0.909; only the second lies between the two rays and gives (0.909, 0, -0.0909).
Eigen::Vector3d modulateRay(const Eigen::Vector3d& P, const Eigen::Vector3d& Q, double D, double H) {
  const Eigen::Vector3d d = P - Q;
  const double H2 = H * H, D2 = D * D;
  const double a = H2 * (d.x() * d.x() + d.y() * d.y()) - D2 * d.z() * d.z();
  const double b = 2 * H2 * (Q.x() * d.x() + Q.y() * d.y()) - 2 * D2 * Q.z() * d.z();
  const double c = H2 * (Q.x() * Q.x() + Q.y() * Q.y()) - D2 * Q.z() * Q.z();
  const double discriminant = b * b - 4 * a * c;
  // With a = 0 the equation has no quadratic root to divide out: no sweep qualifies.
  if (discriminant >= 0 && a != 0) {
    for (const double s : {(-b - std::sqrt(discriminant)) / (2 * a), (-b + std::sqrt(discriminant)) / (2 * a)}) {
      const Eigen::Vector3d r = Q + s * d;
      // The squared equation also admits upward rays; for a positive H the last condition drops
      // them.
      if (s >= 0 && s <= 1 && -H / r.z() > 0) return r;
    }
  }
  throw std::runtime_error("could not modulate rays, check the math!");
}

std::optional<GroundPolygon> idealGroundFootprint(const CalibCamera& camera, double D, double H) {
  const double w = camera.internals().width(), h = camera.internals().height();
  const std::array<Eigen::Vector2d, 4> corners{Eigen::Vector2d(0, 0), Eigen::Vector2d(w, 0), Eigen::Vector2d(w, h),
                                               Eigen::Vector2d(0, h)};
  std::array<Eigen::Vector3d, 4> rays;
  Eigen::Vector3d origin;
  for (int k = 0; k < 4; ++k) camera.pixelToWorldRay(corners[k], rays[k], origin);
  std::array<int, 4> order{0, 1, 2, 3};
  std::stable_sort(order.begin(), order.end(), [&rays](int a, int b) { return rays[a].z() < rays[b].z(); });
  const int s0 = order[0], s1 = order[1], s2 = order[2], s3 = order[3];
  // The two corners with the lowest z must land within D themselves, because they are the fixed
  // ends towards which the other two are pulled.
  if (rays[s0].z() > 0 || rays[s1].z() > 0) return std::nullopt;
  for (const int s : {s0, s1})
    if (groundDistance(rays[s], H) > D) return std::nullopt;
  // Corner numbers run round the image, so a difference of 2 means opposite corners. Each pull has
  // to follow an image edge: for the order 2, 3, 0, 1, corner 1 is opposite 3 and goes towards 2,
  // while corner 0 goes towards 3.
  const bool diagonal = std::abs(s3 - s1) == 2;
  const auto pull = [&](int s, int towards) {
    const double z = rays[s].z();
    if (z == 0.0) throw std::runtime_error(kNoIntersection);
    if (z > 0 || groundDistance(rays[s], H) > D) rays[s] = modulateRay(rays[s], rays[towards], D, H);
  };
  pull(s3, diagonal ? s0 : s1);
  pull(s2, diagonal ? s1 : s0);
  GroundPolygon polygon;
  // Corners are added in image order, not in sorted order, so that the ring follows the image
  // border.
  for (int k = 0; k < 4; ++k) {
    const Eigen::Vector3d p = intersectGroundPlane(rays[k], origin, H);
    polygon.outer().emplace_back(p.x(), p.y());
  }
  polygon.outer().push_back(polygon.outer().front());
  // The corners run clockwise or counter-clockwise depending on the camera's heading: the ring is
  // made clockwise, as the polygon model requires, else two overlapping footprints intersect empty.
  bg::correct(polygon);
  return polygon;
}

// The result has one entry per camera at the same index; it is empty for a camera that is not
// enabled, has no geolocation or yields no footprint.
std::vector<std::optional<GroundPolygon>> idealGroundFootprints(const CameraImageVector& cameras, double D, double H) {
  std::vector<std::optional<GroundPolygon>> out(cameras.size());
  for (std::size_t i = 0; i < cameras.size(); ++i)
    if (cameras[i].status == Enabled && cameras[i].hasGeolocation())
      out[i] = idealGroundFootprint(*cameras[i].camera, D, H);
  return out;
}

// The plane height is taken from this image's own camera: at z = 120 with H = 100 the ring lies at
// 20. The same ring can thus get another height for the other image of a pair.
GroundPolygon projectGroundPolygon(const CameraImage& image, const GroundPolygon::ring_type& ring, double H) {
  const double z = image.camera->externals().position().z() - H;
  GroundPolygon pixels;
  for (const GroundPoint& p : ring) {
    Eigen::Vector2d pixel;
    if (!projectToImage(image.camera->internals(), image.camera->externals(), Eigen::Vector3d(p.x(), p.y(), z), pixel,
                        false))
      throw std::runtime_error("groundPlaneOverlapPairGeneration: ground footprint does not project in image.");
    pixels.outer().emplace_back(pixel.x(), pixel.y());
  }
  return pixels;
}

double imageAreaRatio(const CameraImage& image, const GroundPolygon& pixels) {
  const double w = image.camera->internals().width(), h = image.camera->internals().height();
  // A closed ring needs four points to enclose a triangle. The area is signed by orientation,
  // which projection may reverse, hence the absolute value.
  const double area = pixels.outer().size() < 4 ? 0.0 : std::abs(bg::area(pixels));
  // A sensor without a size covers no share of its image (instead of dividing by zero).
  return w > 0 && h > 0 ? area / (w * h) : 0.0;
}

std::vector<std::pair<uint64_t, uint64_t>> groundPlaneOverlapPairs(const CameraImageVector& cameras, double D, double H,
                                                                   double minRatio) {
  const auto footprints = idealGroundFootprints(cameras, D, H);
  std::vector<std::pair<uint64_t, uint64_t>> pairs;
  for (std::size_t a = 0; a < cameras.size(); ++a) {
    if (!footprints[a]) continue;
    for (std::size_t b = a + 1; b < cameras.size(); ++b) {
      if (!footprints[b]) continue;
      std::vector<GroundPolygon> common;
      bg::intersection(*footprints[a], *footprints[b], common);
      // Footprints that do not meet, or whose overlap falls into several pieces, give no pair.
      if (common.size() != 1) continue;
      const double ra = imageAreaRatio(cameras[a], projectGroundPolygon(cameras[a], common[0].outer(), H));
      const double rb = imageAreaRatio(cameras[b], projectGroundPolygon(cameras[b], common[0].outer(), H));
      // The smaller share decides: 0.5 and 0.1 fail a minRatio of 0.2. Pairs hold camera indices,
      // with the lower one first.
      if (std::min(ra, rb) > minRatio) pairs.emplace_back(a, b);
    }
  }
  return pairs;
}

}  // namespace kwarel::calibration
