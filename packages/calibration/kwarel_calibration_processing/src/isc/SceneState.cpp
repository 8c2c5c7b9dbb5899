/*
 * Holds the bookkeeping of an incremental calibration run over a set of images. The constructor
 * sizes the per-image vectors to the camera list and derives the progress counters from it. The
 * mark methods then move images through the processed and calibrated states, and the const queries
 * decide from those states whether to retry, to augment tracks or to take an image next. The
 * calibrated state lives both in a bit here and in the camera record, so the two are written
 * together.
 */
#include "kwarel_calibration_processing/isc/SceneState.h"

#include <algorithm>

#include "kwarel_calibration_types/CameraImage.h"

namespace kwarel::calibration::isc {

SceneState::SceneState(std::vector<std::shared_ptr<AbstractCamera>>* internals, PointTrackStructVector* initialTracks,
                       CameraImageVector* cameras, std::vector<int32_t>* pairStatus, std::optional<std::size_t> enabledCountIn)
    : internals(internals), initialTracks(initialTracks), cameras(cameras), pairStatus(pairStatus) {
  // A null camera list is treated as empty, so all the vectors have size 0 and no record is read.
  const std::size_t n = cameras ? cameras->size() : 0;
  trackCountPerImage.assign(n, 0);
  trialCount.assign(n, 0);
  processed.assign(n, false);
  // The bits start false even for images whose record is already calibrated. Code that needs both
  // flags sees such an image only after it has been marked here.
  calibrated.assign(n, false);
  std::size_t enabledUncalibrated = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const CameraImage& image = (*cameras)[i];
    // Every image calibrated at the start counts, enabled or not.
    if (image.calibrated) ++progressOffset;
    if (image.status != Enabled) continue;
    ++progressTotal;
    if (!image.calibrated) ++enabledUncalibrated;
  }
  // A given target is taken as it stands, SIZE_MAX included; only an absent one is counted.
  enabledCount = enabledCountIn.value_or(enabledUncalibrated);
}

void SceneState::markProcessed(std::size_t image) { processed[image] = true; }

// Leaves the processed bit alone; markProcessed sets that one separately.
void SceneState::markCalibrated(std::size_t image) {
  calibrated[image] = true;
  (*cameras)[image].calibrated = true;
  calibrationOrder.push_back(image);
  ++addedSinceBundle;
}

// Sets both bits and the record for the two images, but unlike markCalibrated it neither extends
// calibrationOrder nor raises addedSinceBundle. That lets unmarkPzuzIzuvorated undo it by clearing
// flags alone.
void SceneState::markPzuzIzuvorated(std::size_t a, std::size_t b) {
  for (std::size_t i : {a, b}) {
    (*cameras)[i].calibrated = true;
    processed[i] = true;
    calibrated[i] = true;
  }
}

void SceneState::unmarkPzuzIzuvorated(std::size_t a, std::size_t b) {
  for (std::size_t i : {a, b}) {
    (*cameras)[i].calibrated = false;
    processed[i] = false;
    calibrated[i] = false;
  }
}

std::size_t SceneState::processedCount() const {
  return static_cast<std::size_t>(std::count(processed.begin(), processed.end(), true));
}

std::size_t SceneState::calibratedCount() const {
  return static_cast<std::size_t>(std::count(calibrated.begin(), calibrated.end(), true));
}

void SceneState::recordTrial(std::size_t image) {
  ++totalTrials;
  ++trialCount[image];
}

// With a limit of 3, an image with 2 recorded trials may be tried again and one with 3 may not.
// Nothing is retried once the processed images number exactly enabledCount.
bool SceneState::canRetryCamera(std::size_t image, std::size_t limit) const {
  return trialCount[image] < limit && processedCount() != enabledCount;
}

bool SceneState::shouldAugmentAfterFailure(std::size_t limit) const {
  if (totalTrials == 0) return false;
  // A limit of 0 has no multiples (and would divide by zero).
  if (limit != 0 && totalTrials % limit == 0) return true;
  // The first test keeps the unsigned subtraction from wrapping. With 10 enabled images and a
  // limit of 3, this holds from 8 processed images on.
  return enabledCount >= limit && processedCount() > enabledCount - limit;
}

bool SceneState::isNextCameraCandidate(std::size_t image) const {
  const CameraImage& record = (*cameras)[image];
  return !record.isRigSecondary() && record.status == Enabled && !record.calibrated && !processed[image];
}

}  // namespace kwarel::calibration::isc
