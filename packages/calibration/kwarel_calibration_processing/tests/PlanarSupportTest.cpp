#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixtures.h"
#include "kwarel_calibration_processing/PlanarSupport.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::testing;

namespace {

CameraImage posed(double omega, double phi) {
  CameraImage image = makeImage("o", 1, 0, 0, 0);
  const double pose[6] = {omega, phi, 0.0, 0.0, 0.0, 0.0};
  image.camera->externals().setParameters(pose, OptimExtType::All, true);
  return image;
}

// Tracks whose single bad observation gives errors rising with the index.
PointTrackVector tracksWithErrors(const CameraImageVector& cameras, const std::vector<double>& errors) {
  PointTrackVector tracks;
  const Eigen::Vector3d X = visiblePoint(cameras);
  for (const double e : errors) {
    PointTrack track;
    track.position = X;
    track.observations.push_back(observation(0, project(cameras[0], X)));
    track.observations.push_back(observation(1, project(cameras[1], X) + Eigen::Vector2d(e, 0)));
    tracks.push_back(track);
  }
  return tracks;
}

}  // namespace

TEST(PlanarSupport, ObliqueCameras) {
  const struct {
    double omega, phi;
    bool oblique;
  } cases[] = {{3.0, 0.5, false}, {2.3, 0.0, true}, {0.2, -3.0, false}, {M_PI, 0.8, true}, {-3.1, 0.1, false}};
  for (const auto& c : cases) EXPECT_EQ(isObliqueCamera(*posed(c.omega, c.phi).camera), c.oblique) << c.omega;
}

TEST(PlanarSupport, AdaptiveTrackFilter) {
  CameraImageVector cameras;
  cameras.images = {makeImage("a", 1, 0, 0, 0), makeImage("b", 1, 1, 0, 0)};
  // 80 of 100 below 500 px: one pass, the 80 stay.
  std::vector<double> errors(100, 10.0);
  for (int k = 80; k < 100; ++k) errors[k] = 300000.0;
  PointTrackVector tracks = tracksWithErrors(cameras, errors);
  filterTracksWithAdaptiveThreshold(cameras, tracks, LoggerCallbacks{});
  EXPECT_EQ(tracks.size(), 80u);
  // Only 20 ever survive: all 100 stay, after eight thresholds.
  std::fill(errors.begin(), errors.end(), 300000.0);
  std::fill(errors.begin(), errors.begin() + 20, 10.0);
  tracks = tracksWithErrors(cameras, errors);
  std::vector<std::string> lines;
  LoggerCallbacks logger;
  logger.info = [&lines](const std::string& t) { lines.push_back(t); };
  filterTracksWithAdaptiveThreshold(cameras, tracks, logger);
  EXPECT_EQ(tracks.size(), 100u);
  EXPECT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines.back(), "Error threshold 64000");
}

TEST(PlanarSupport, ImageCounts) {
  CameraImageVector images;
  images.images = {makeImage("a", 1, 0, 0, 0), makeImage("b", 2, 1, 0, 0), makeImage("c", 2, 2, 0, 0)};
  for (CameraImage& image : images.images) image.calibrated = false;
  images[1].setRig(0, -1, 1);
  images[2].setRig(0, 0, 1);  // a secondary image of the rig
  EXPECT_EQ(countUncalibratedImages(images), (std::pair<std::size_t, std::size_t>{2, 3}));
  const std::vector<bool> all(3, true);
  EXPECT_EQ(countIndependentImages(images, {{2, RigSecondaryProcType::optRotRel}}, all), 2u);
  EXPECT_EQ(countIndependentImages(images, {{2, RigSecondaryProcType::calibrate}}, all), 3u);
  EXPECT_THROW(countIndependentImages(images, {}, all), std::out_of_range);
}
