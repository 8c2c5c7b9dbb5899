#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixtures.h"
#include "kwarel_calibration_processing/OverlapEstimator.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::testing;

namespace {

CameraImage downward(double x) {
  CameraImage image = makeImage("d" + std::to_string(static_cast<int>(x)), 1, x, 0, 100);
  const double pose[6] = {M_PI, 0.0, 0.0, x, 0.0, 100.0};
  image.camera->externals().setParameters(pose, OptimExtType::All, true);
  return image;
}

}  // namespace

TEST(OverlapEstimator, SharesOfATiePointSurface) {
  CameraImageVector cameras;
  // 133 x 100 m footprints along x. The surface of camera 0 comes from the tracks seen three
  // times (by cameras 0, 4 and the disabled 3): x from -46 to 66 m. Camera 1 sees x from -16 m on,
  // camera 2 none of it.
  cameras.images = {downward(0), downward(50), downward(400), downward(20), downward(10)};
  cameras[3].status = Disabled;
  PointTrackVector tracks;
  for (double x = -60; x <= 110; x += 4)
    for (double y = -45; y <= 45; y += 4) {
      PointTrack track;
      track.position = Eigen::Vector3d(x, y, 0.3 * std::sin(x) );
      for (int i = 0; i < 5; ++i) {
        Eigen::Vector2d pixel;
        if (projectIfVisible(*cameras[i].camera, track.position, pixel)) track.observations.push_back(observation(i, pixel));
      }
      tracks.push_back(track);
    }
  std::vector<std::string> lines;
  LoggerCallbacks logger;
  logger.debug = [&lines](const std::string& t) {
#pragma omp critical(test_lines)
    lines.push_back(t);
  };
  OverlapEstimator estimator(&cameras, &tracks, [] { return false; }, &logger, 20, 60.0);
  estimator.compute([](uint64_t c, uint64_t i) { return c == 1 && i == 2; }, false);
  EXPECT_GT(estimator.overlap(0, 0), 0.5f);
  EXPECT_NEAR(estimator.overlap(1, 0), 82.0 / 112.0, 0.08);
  EXPECT_GT(estimator.overlap(4, 0), 0.9f);
  EXPECT_EQ(estimator.overlap(2, 0), 0.0f);
  EXPECT_EQ(estimator.overlap(2, 1), -1.0f);  // refused by the predicate
  EXPECT_EQ(estimator.overlap(3, 3), -1.0f);  // disabled: no column
  EXPECT_EQ(estimator.overlap(3, 0), -1.0f);
  // Tracks seen by one camera only build no surface: camera 2 sees its ground alone.
  EXPECT_EQ(estimator.overlap(2, 2), 0.0f);
  // A second run measures nothing again.
  lines.clear();
  estimator.compute(nullptr, false);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "pair : <d0 (101), d50 (101)> already computed"), lines.end());
}
