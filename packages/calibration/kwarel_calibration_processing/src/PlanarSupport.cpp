/*
 * Helpers around calibrating a block of images: thinning out tracks with large errors, deriving
 * the poses of rig secondaries, telling oblique cameras from others, and counting images. They
 * share no state, only the rule that a rig or rig camera index of -1 marks an image that counts on
 * its own.
 */
#include "kwarel_calibration_processing/PlanarSupport.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "kwarel_calibration_processing/TrackOperations.h"
#include "kwarel_calibration_types/CameraImage.h"

namespace kwarel::calibration {

namespace {

// True for an image outside a rig and for the reference image of a rig; false for secondaries.
bool independent(const CameraImage& image) { return image.rigIndex == -1 || image.rigCameraIndex == -1; }

// Brings an angle into the range above -pi up to and including pi: 1.5 pi becomes -0.5 pi.
double wrap(double a) {
  while (a > M_PI) a -= 2 * M_PI;
  while (a <= -M_PI) a += 2 * M_PI;
  return a;
}

}  // namespace

void filterTracksWithAdaptiveThreshold(PointTrackVector& tracks, const LoggerCallbacks& logger) {
  logger.log(10, "Filter tracks");
  // A quarter, rounded down: 103 tracks give 25, so a threshold is accepted once 75 tracks survive
  // it.
  const std::size_t q = tracks.size() / 4;
  double t = 500.0;
  // Each threshold filters a fresh copy of the tracks by the pixel errors they already carry.
  PointTrackVector copy;
  for (;;) {
    copy = tracks;
    std::ostringstream line;
    line << "Error threshold " << t;
    logger.log(20, line.str());
    removeTracksByError(copy, t, logger);
    if (copy.size() >= 3 * q) break;
    t *= 2;
    // Doubling from 500, the last threshold tried is 64000. Its copy is still taken below if at
    // least a quarter of the tracks is left; otherwise the tracks stay unfiltered.
    if (!(t < 100000)) break;
  }
  if (copy.size() >= q) tracks = std::move(copy);
}

std::size_t placeRigSecondaries(std::size_t r, CameraImageVector& images, bool allRigsStandard,
                                std::vector<bool>& calibrated, const LoggerCallbacks& logger) {
  const CameraImage& reference = images[r];
  if (reference.rigIndex == -1 || reference.rigCameraIndex != -1 || !allRigsStandard) return 0;
  const auto rig = static_cast<std::size_t>(reference.rigIndex);
  // A rig index without a rig definition (a damaged camera list) has no cameras to place, and
  // reading its definition would run past the rig list.
  if (rig >= images.rigs.size()) return 0;
  std::size_t placed = 0;
  for (std::size_t k = 0; k < images.rigs[rig].relatives.size(); ++k) {
    const uint64_t i = images.findRigImage(static_cast<int64_t>(r), static_cast<int32_t>(k));
    // An index past the list means there is no image for this rig camera.
    if (i >= images.size()) continue;
    const RigPose pose = images.rigSecondaryPose(i);
    if (images[i].status != Enabled) continue;
    CameraExternals& externals = images[i].camera->externals();
    externals.setRotation(pose.rotation, true);
    externals.setPosition(pose.position, true);
    // A calibrated set shorter than the images cannot hold this image's bit; writing it would run
    // past the set.
    if (i < calibrated.size()) calibrated[i] = true;
    ++placed;
  }
  logger.log(20, "Calibrated " + std::to_string(placed) + " secondary rig cameras");
  return placed;
}

bool isObliqueCamera(const CalibCamera& camera) {
  const Rotation& rotation = camera.externals().rotation();
  const double omega = rotation.omega(), phi = rotation.phi();
  constexpr double kLimit = 0.7853981633974483;
  // Turning by pi about one axis or the other gives the same viewing direction, differing only by
  // a turn about that axis of view, so both forms must be tested. The limit is 45 degrees in each
  // angle.
  if (std::abs(wrap(omega - M_PI)) < kLimit && std::abs(wrap(phi)) < kLimit) return false;
  if (std::abs(wrap(omega)) < kLimit && std::abs(wrap(phi - M_PI)) < kLimit) return false;
  return true;
}

std::size_t countIndependentImages(const CameraImageVector& images,
                                   const std::map<uint64_t, RigSecondaryProcType>& rigTypes,
                                   const std::vector<bool>& set) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < images.size(); ++i) {
    bool counts = independent(images[i]);
    if (images[i].rigIndex != -1) {
      // Looked up for each rig image, even one outside the set, so a sensor without a type throws
      // in any case.
      const auto found = rigTypes.find(images[i].sensorId());
      if (found == rigTypes.end()) throw std::out_of_range("invalid map<K, T> key");
      counts = counts || static_cast<int32_t>(found->second) > 5;
    }
    // Images beyond the end of a shorter set count as not in it.
    if (i < set.size() && set[i] && counts) ++count;
  }
  return count;
}

std::pair<std::size_t, std::size_t> countUncalibratedImages(const CameraImageVector& images) {
  std::pair<std::size_t, std::size_t> out{0, 0};
  for (const CameraImage& image : images.images) {
    if (image.status != Enabled || image.calibrated) continue;
    // second counts all enabled, uncalibrated images and first the independent ones among them, so
    // first never exceeds second.
    ++out.second;
    if (independent(image)) ++out.first;
  }
  return out;
}

}  // namespace kwarel::calibration
