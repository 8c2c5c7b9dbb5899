/*
 * Tests the planar-scene helpers on small hand-made scenes: the oblique-camera decision, the track
 * filter that relaxes its threshold, the image counts with rigs, and the placing of a capture's
 * secondary images. Local helpers build the cameras, tracks and rig captures, and each test starts
 * from fresh ones because the functions under test change their input. Placed poses are checked by
 * mapping world points once through the reference camera and once through the placed camera
 * itself. Log lines are compared too, so rewording a message or logging one more line fails a
 * test.
 */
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
  // Three angles first, then the position, which stays at the origin.
  const double pose[6] = {omega, phi, 0.0, 0.0, 0.0, 0.0};
  image.camera->externals().setParameters(pose, OptimExtType::All, true);
  return image;
}

// Tracks that reproject exactly but carry the given stored errors: the filter judges the stored
// pixel errors and never scores the tracks again.
PointTrackVector tracksWithErrors(const CameraImageVector& cameras, const std::vector<double>& errors) {
  PointTrackVector tracks;
  const Eigen::Vector3d X = visiblePoint(cameras);
  for (const double e : errors) {
    PointTrack track;
    track.position = X;
    // Both observations are exact projections of one point, so a filter that computed the errors
    // itself would find about zero and remove nothing.
    track.observations.push_back(observation(0, project(cameras[0], X)));
    track.observations.push_back(observation(1, project(cameras[1], X)));
    track.error = e;
    tracks.push_back(track);
  }
  return tracks;
}

}  // namespace

// With the vertical part of the viewing axis as cos(omega) * cos(phi), the cases tilt about 30,
// 48, 14, 46 and 6 degrees away from straight down. Only 48 and 46 count as oblique, so the limit
// lies between 30 and 46. The third case shows that omega near 0 can still look down when phi is
// near -pi.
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
  // 300000 lies above even the last threshold of 64000, so relaxing the limit never saves these
  // tracks.
  for (int k = 80; k < 100; ++k) errors[k] = 300000.0;
  PointTrackVector tracks = tracksWithErrors(cameras, errors);
  filterTracksWithAdaptiveThreshold(tracks, LoggerCallbacks{});
  EXPECT_EQ(tracks.size(), 80u);
  // Only 20 ever survive: all 100 stay, after eight thresholds.
  std::fill(errors.begin(), errors.end(), 300000.0);
  std::fill(errors.begin(), errors.begin() + 20, 10.0);
  // Built anew, because the first call shrank the vector in place.
  tracks = tracksWithErrors(cameras, errors);
  std::vector<std::string> lines;
  LoggerCallbacks logger;
  logger.info = [&lines](const std::string& t) { lines.push_back(t); };
  filterTracksWithAdaptiveThreshold(tracks, logger);
  EXPECT_EQ(tracks.size(), 100u);
  // Each threshold's line is followed by the removal count of its pass.
  ASSERT_EQ(lines.size(), 16u);
  // Two lines per pass put the eighth threshold at index 14. Starting at 500 and doubling seven
  // times gives 64000.
  EXPECT_EQ(lines[14], "Error threshold 64000");
  // Still counted from 100: each pass judges the full set again, not what the pass before left
  // over.
  EXPECT_EQ(lines[15], "Remove tracks error 80 removed from 100");
}

// Image a has no rig, b is the primary of a capture and c its secondary.
TEST(PlanarSupport, ImageCounts) {
  CameraImageVector images;
  images.images = {makeImage("a", 1, 0, 0, 0), makeImage("b", 2, 1, 0, 0), makeImage("c", 2, 2, 0, 0)};
  for (CameraImage& image : images.images) image.calibrated = false;
  images[1].setRig(0, -1, 1);
  images[2].setRig(0, 0, 1);  // a secondary image of the rig
  // The secondary image c is missing from the first number and included in the second.
  EXPECT_EQ(countUncalibratedImages(images), (std::pair<std::size_t, std::size_t>{2, 3}));
  const std::vector<bool> all(3, true);
  // The map is keyed by sensor id, here 2 for b and c. Under optRotRel the secondary c does not
  // count as independent, under calibrate it does.
  EXPECT_EQ(countIndependentImages(images, {{2, RigSecondaryProcType::optRotRel}}, all), 2u);
  EXPECT_EQ(countIndependentImages(images, {{2, RigSecondaryProcType::calibrate}}, all), 3u);
  // A sensor without an entry is an error; no default treatment is assumed.
  EXPECT_THROW(countIndependentImages(images, {}, all), std::out_of_range);
}

namespace {

// Two captures of a three-camera rig (sensor 1 the reference, 2-4 the members): the first
// capture has images of members 0 and 2 only, the second one of member 0.
CameraImageVector twoCaptures() {
  CameraImageVector images;
  // The members start at (9, 9, 9), far from where the rig puts them, so a placement that did
  // nothing would be noticed. The last image belongs to no rig.
  images.images = {makeImage("ref-a", 1, 0, 0, 0), makeImage("a0", 2, 9, 9, 9), makeImage("a2", 4, 9, 9, 9),
                   makeImage("ref-b", 1, 5, 0, 0), makeImage("b0", 2, 9, 9, 9), makeImage("alone", 5, 1, 1, 1)};
  // All three angles and the position are non-zero, so that a swapped or transposed rotation
  // cannot go unnoticed.
  const double pose[6] = {0.2, -0.1, 0.4, 10.0, 20.0, 30.0};
  images[0].camera->externals().setParameters(pose, OptimExtType::All, true);
  // The arguments are the rig's index, the member's index in its relatives (-1 for the reference)
  // and the index of the capture's reference image.
  images[0].setRig(0, -1, 0);
  images[1].setRig(0, 0, 0);
  images[2].setRig(0, 2, 0);
  images[3].setRig(0, -1, 3);
  images[4].setRig(0, 0, 3);
  CameraRig rig;
  rig.referenceSensorId = 1;
  // The order of these entries defines the member index: 0, 1 and 2 are sensors 2, 3 and 4. No
  // image uses member 1, so pairing images with members by mere position would give image 2 the
  // wrong relative pose.
  rig.relatives.emplace_back(2, Rotation(0.1, 0.2, 0.3), Eigen::Vector3d(0.5, 0, 0), Eigen::Vector3d::Constant(0.01),
                             Eigen::Vector3d::Constant(0.02));
  rig.relatives.emplace_back(3, Rotation(0.0, 0.5, 0.0), Eigen::Vector3d(0, 0.5, 0), Eigen::Vector3d::Constant(0.01),
                             Eigen::Vector3d::Constant(0.02));
  rig.relatives.emplace_back(4, Rotation(-0.3, 0.0, 1.0), Eigen::Vector3d(0, 0, -0.25),
                             Eigen::Vector3d::Constant(0.01), Eigen::Vector3d::Constant(0.02));
  images.rigs.push_back(rig);
  for (CameraImage& image : images.images) image.calibrated = false;
  return images;
}

// World point in a member's camera frame through the reference camera (camera-to-world M, centre
// C): Xm = Q^T (M^T (X - C) - t).
Eigen::Vector3d throughReference(const CameraImage& reference, const RigRelative& relative, const Eigen::Vector3d& X) {
  // The relative translation is given in the reference camera's frame, so it is subtracted before
  // the relative rotation is undone. With both rotations the identity, an offset X - C of (2, 0,
  // 10) and a translation of (0.5, 0, 0) give (1.5, 0, 10).
  const CameraExternals& r = reference.camera->externals();
  return relative.rotation.matrix().transpose() * (r.rotation().matrix().transpose() * (X - r.position()) - relative.translation);
}

// The same mapping from the image's own pose; it agrees with throughReference only if the image
// was placed correctly.
Eigen::Vector3d inCameraFrame(const CameraImage& image, const Eigen::Vector3d& X) {
  const CameraExternals& e = image.camera->externals();
  return e.rotation().matrix().transpose() * (X - e.position());
}

}  // namespace

TEST(PlanarSupport, PlacesTheSecondaryImagesOfACapture) {
  CameraImageVector images = twoCaptures();
  std::vector<bool> calibrated(images.size(), false);
  std::vector<std::string> lines;
  LoggerCallbacks logger;
  logger.info = [&lines](const std::string& t) { lines.push_back(t); };
  const Eigen::Vector3d otherBefore = images[4].camera->externals().position();

  EXPECT_EQ(placeRigSecondaries(0, images, true, calibrated, logger), 2u);
  EXPECT_EQ(lines, std::vector<std::string>{"Calibrated 2 secondary rig cameras"});
  // Only the placed members are flagged. The reference's own flag is neither required nor set by
  // the call.
  EXPECT_EQ(calibrated, (std::vector<bool>{false, true, true, false, false, false}));
  // Image index with rig member index: image 2 is member 2, as member 1 took no picture.
  for (const auto& [image, member] : {std::pair{1, 0}, {2, 2}}) {
    // At a single point a wrong rotation could be cancelled by a wrong centre, so a second,
    // distant point is checked as well.
    for (const Eigen::Vector3d& X : {Eigen::Vector3d(1, 2, 3), Eigen::Vector3d(-40, 7, 100)}) {
      const Eigen::Vector3d expected = throughReference(images[0], images.rigs[0].relatives[member], X);
      EXPECT_LT((inCameraFrame(images[image], X) - expected).norm(), 1e-9) << "image " << image;
    }
  }
  EXPECT_EQ(images[4].camera->externals().position(), otherBefore);  // another capture's member
}

TEST(PlanarSupport, PlacingSecondariesSkipsDisabledImagesAndNeedsAStandardRigReference) {
  struct Case {
    const char* what;
    std::size_t reference;
    bool standard;
    bool disableSecond;
    std::size_t placed;
    bool logged;
  };
  // The message appears only when something was placed. A secondary or rigless image given as the
  // reference yields 0 silently instead of an error, and so do rigs that are not standard.
  const Case cases[] = {
      {"disabled member", 0, true, true, 1, true},  {"rigs not standard", 0, false, false, 0, false},
      {"secondary image", 1, true, false, 0, false}, {"image without rig", 5, true, false, 0, false},
      {"second capture", 3, true, false, 1, true},
  };
  for (const Case& c : cases) {
    CameraImageVector images = twoCaptures();
    // Image 2 is one of the two members of the first capture, which leaves one to place.
    if (c.disableSecond) images[2].status = Disabled;
    std::vector<bool> calibrated(images.size(), false);
    std::vector<std::string> lines;
    LoggerCallbacks logger;
    logger.info = [&lines](const std::string& t) { lines.push_back(t); };
    EXPECT_EQ(placeRigSecondaries(c.reference, images, c.standard, calibrated, logger), c.placed) << c.what;
    EXPECT_EQ(lines.size(), c.logged ? 1u : 0u) << c.what;
    if (c.disableSecond) { EXPECT_FALSE(calibrated[2]) << c.what; }
    // Starting from the second capture flags its only member, image 4, and leaves the first
    // capture's members alone.
    if (c.reference == 3) { EXPECT_EQ(calibrated, (std::vector<bool>{false, false, false, false, true, false})) << c.what; }
  }
}
