#include <gtest/gtest.h>

#include <boost/geometry.hpp>

#include <cmath>

#include "SceneFixtures.h"
#include "kwarel_calibration_processing/GroundPlaneOverlap.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::testing;

namespace {

// A 4000 x 3000 camera with a 3000 px focal length at (x, y, 100) looking straight down.
CameraImage nadir(double x, double y, double omega = M_PI) {
  CameraImage image = makeImage("n", 1, x, y, 100);
  const double pose[6] = {omega, 0.0, 0.0, x, y, 100.0};
  image.camera->externals().setParameters(pose, OptimExtType::All, true);
  image.setGeolocation(x, y, 100);
  return image;
}

}  // namespace

TEST(GroundPlaneOverlap, FootprintOfANadirCamera) {
  const CameraImage image = nadir(10, 20);
  const auto footprint = idealGroundFootprint(*image.camera, 1000.0, 100.0);
  ASSERT_TRUE(footprint.has_value());
  // 4000 x 3000 px at 3000 px focal length and 100 m: 133.3 x 100 m.
  EXPECT_NEAR(boost::geometry::area(*footprint), 4000.0 / 3000.0 * 100.0 * 100.0, 1e-6);
  GroundPoint centre;
  boost::geometry::centroid(*footprint, centre);
  EXPECT_NEAR(centre.x(), 10.0, 1e-9);
  EXPECT_NEAR(centre.y(), 20.0, 1e-9);
  // Too far: the corners land beyond the distance.
  EXPECT_FALSE(idealGroundFootprint(*image.camera, 50.0, 100.0).has_value());
  // Looking up: no ground at all.
  EXPECT_FALSE(idealGroundFootprint(*nadir(0, 0, 0.0).camera, 1000.0, 100.0).has_value());
}

TEST(GroundPlaneOverlap, PairsByTheSharedShareOfBothImages) {
  CameraImageVector cameras;
  // A camera at geolocation (0, 0) counts as not geolocated: the block sits away from it.
  cameras.images = {nadir(1000, 0), nadir(1050, 0), nadir(1300, 0), nadir(1060, 10), nadir(0, 0)};
  cameras[3].status = Disabled;
  // Cameras 0 and 1 share 83.3 of 133.3 m across: 62.5 % of each image.
  EXPECT_EQ(groundPlaneOverlapPairs(cameras, 1000.0, 100.0, 0.6),
            (std::vector<std::pair<uint64_t, uint64_t>>{{0, 1}}));
  EXPECT_TRUE(groundPlaneOverlapPairs(cameras, 1000.0, 100.0, 0.63).empty());
  EXPECT_NEAR(imageAreaRatio(cameras[0], projectGroundPolygon(cameras[0], idealGroundFootprint(*cameras[0].camera, 1000.0,
                                                                                                100.0)->outer(),
                                                              100.0)),
              1.0, 1e-9);
}

TEST(GroundPlaneOverlap, ObliqueCornersArePulledInToTheDistance) {
  // Tilted 80 degrees from nadir: the upper corners look above the horizon.
  const CameraImage image = nadir(0, 0, M_PI - 80.0 * M_PI / 180.0);
  const auto footprint = idealGroundFootprint(*image.camera, 500.0, 100.0);
  ASSERT_TRUE(footprint.has_value());
  double farthest = 0;
  for (const GroundPoint& p : footprint->outer()) farthest = std::max(farthest, std::hypot(p.x(), p.y()));
  EXPECT_NEAR(farthest, 500.0, 1e-6);
  EXPECT_THROW(intersectGroundPlane(Eigen::Vector3d(1, 0, 0), Eigen::Vector3d::Zero(), 10.0), std::runtime_error);
  EXPECT_THROW(modulateRay(Eigen::Vector3d(0, 0, 1), Eigen::Vector3d(0, 0, 2), 10.0, 10.0), std::runtime_error);
}
