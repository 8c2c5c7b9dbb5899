/*
 * Answers the adjuster's questions about which images move on their own and which hang on a rig
 * reference image. The answers combine the rig type of the image's sensor, the override of the run
 * and the unleash flag, and are worked out anew on each call. Solved rig relatives are written
 * directly into the rigs of the camera vector.
 */
#include "kwarel_calibration_processing/BundleRigProvider.h"

#include "kwarel_calibration_types/CameraImage.h"

namespace kwarel::calibration {

bool BundleRigProvider::rigType(uint64_t image, int32_t& type) const {
  if (image >= cameras_->size()) return false;
  const auto found = rigTypes_.find((*cameras_)[image].sensorId());
  if (found == rigTypes_.end()) return false;
  type = static_cast<int32_t>(found->second);
  return true;
}

// True when the image has its own pose in the solve. Override 3 frees every image, as does a
// missing rig link or an unknown sensor type. Type 5 is tied until unleash is set; types 6 and 7
// are free unless override 2 ties them.
bool BundleRigProvider::isFree(const uint64_t& image) const {
  if (override_ == 3 || image >= cameras_->size()) return true;
  const CameraImage& record = (*cameras_)[image];
  int32_t t = 0;
  if (record.rigIndex == -1 || record.rigCameraIndex == -1 || !rigType(image, t) || t == 8) return true;
  if (t <= 4 || (!unleash && t == 5) || (override_ == 2 && (t == 6 || t == 7))) return false;
  return true;
}

int64_t BundleRigProvider::referenceImage(const uint64_t& image) const {
  if (image >= cameras_->size() || cameras_->rigs.empty()) return -1;
  const CameraImage& record = (*cameras_)[image];
  if (record.rigIndex == -1 || record.rigCameraIndex == -1) return -1;
  return record.rigReferenceImage;
}

// Scans all images on each call, so the cost grows with the image count.
std::vector<uint64_t> BundleRigProvider::tiedImages(const uint64_t& reference) const {
  std::vector<uint64_t> tied;
  for (uint64_t i = 0; i < cameras_->size(); ++i)
    if (!isFree(i) && referenceImage(i) == static_cast<int64_t>(reference)) tied.push_back(i);
  return tied;
}

int64_t BundleRigProvider::rigIndex(const uint64_t& image) const {
  if (image >= cameras_->size() || cameras_->rigs.empty()) return -1;
  return (*cameras_)[image].rigIndex;
}

int64_t BundleRigProvider::rigCameraIndex(const uint64_t& image) const {
  if (rigIndex(image) == -1) return -1;
  return (*cameras_)[image].rigCameraIndex;
}

// Override 1 switches off the results for types 2, 3 and 4 but leaves type 5 at 1 while unleash is
// off. Type 6 gives 2 and type 7 gives 1 under override 2, the same override that ties them in
// isFree.
int32_t BundleRigProvider::relativeOptimisation(const uint64_t& image) const {
  int32_t t = 0;
  if (!rigType(image, t) || override_ == 3) return 0;
  if (override_ != 1) {
    if (t == 4 || (override_ == 2 && t == 6)) return 2;
    if (t == 2 || t == 3) return 1;
  }
  return (!unleash && t == 5) || (override_ == 2 && t == 7) ? 1 : 0;
}

bool BundleRigProvider::rigRelatives(const uint64_t& rig, std::vector<bundle::RigRelative>& relatives) const {
  relatives.clear();
  if (rig >= cameras_->rigs.size()) return false;
  for (const RigRelative& r : cameras_->rigs[rig].relatives)
    relatives.push_back({r.rotation.angles(), r.translation, r.rotationAccuracy, r.translationAccuracy});
  return true;
}

bool BundleRigProvider::setRigRelative(const uint64_t& rig, const uint64_t& index, const bundle::RigRelative& relative) {
  if (rig >= cameras_->rigs.size() || index >= cameras_->rigs[rig].relatives.size()) return false;
  cameras_->setRigRelative(rig, index, Rotation(relative.angles.x(), relative.angles.y(), relative.angles.z()),
                           relative.translation, relative.angleAccuracy, relative.translationAccuracy);
  return true;
}

}  // namespace kwarel::calibration
