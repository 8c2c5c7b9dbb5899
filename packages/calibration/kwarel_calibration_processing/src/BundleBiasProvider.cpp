/*
 * Turns the bias settings of a run into masks and transforms for the adjuster and takes the solved
 * values back. One bias serves the whole run, so the key is read only when a geo correction is
 * looked up. The setters write straight into the bias record and into an angle vector owned by the
 * caller, who has to copy the angles on after the solve.
 */
#include "kwarel_calibration_processing/BundleBiasProvider.h"

namespace kwarel::calibration {

bool BundleExternalsBiasProvider::offsetOptimised() const {
  return (leverArmType_ == 2 || leverArmType_ == 3) && bias_->hasLeverArm();
}

bool BundleExternalsBiasProvider::translationMask(const uint64_t&, int& mask) const {
  // Kinds 2 and 3 set the three low bits; kinds 4 and 5 give 0x177, which adds bits 4 to 6 and bit
  // 8. Other kinds give 0, and the call still returns true.
  const int32_t kind = bias_->type;
  mask = (kind == 2 || kind == 3) ? 7 : (kind == 4 || kind == 5) ? 0x177 : 0;
  return true;
}

bool BundleExternalsBiasProvider::translationBias(const uint64_t&, RigidTransform& bias) const {
  // Identity goes in first, so a bias that is neither a translation nor rigid returns false with a
  // neutral transform, not a stale one.
  bias = RigidTransform::identity();
  if (bias_->hasTranslation()) {
    bias.translation = bias_->translation();
    return true;
  }
  if (bias_->isRigid()) {
    bias = bias_->transform;
    return true;
  }
  return false;
}

void BundleExternalsBiasProvider::setTranslationBias(const uint64_t&, const RigidTransform& bias) {
  if (bias_->hasTranslation()) bias_->setTranslation(bias.translation);
  if (bias_->isRigid()) bias_->setRigidTransform(bias);
}

bool BundleExternalsBiasProvider::rotationMask(const uint64_t&, int& mask) const {
  // The offset takes bits 0 to 2 and the angles bits 4 to 6: both together give 0x77, the angles
  // alone 0x70.
  mask = (offsetOptimised() ? 7 : 0) + (rotationBiasMode_ == 1 ? 0x70 : 0);
  return true;
}

bool BundleExternalsBiasProvider::leverArmOptimised(const uint64_t&) const { return offsetOptimised(); }

bool BundleExternalsBiasProvider::blockRotationOptimised(const uint64_t&) const { return rotationBiasMode_ == 1; }

bool BundleExternalsBiasProvider::rotationBias(const uint64_t&, RigidTransform& bias) const {
  bias = RigidTransform::identity();
  if (bias_->hasLeverArm()) bias.translation = bias_->leverArm;
  if (rotationBiasMode_ == 1) {
    bias.rotation.setAngles(rotationAngles_->x(), rotationAngles_->y(), rotationAngles_->z());
    return true;
  }
  return bias_->hasLeverArm();
}

bool BundleExternalsBiasProvider::geoCorrectionPrior(const uint64_t& key, bundle::Measurement3& prior) const {
  // A run without geo corrections hands no map: then there is no prior to give.
  if (leverArmType_ != 2 || !corrections_) return false;
  const auto found = corrections_->find(key);
  if (found == corrections_->end() || found->second.kind != 1) return false;
  prior.mean = found->second.offset();
  prior.covariance = found->second.offsetAccuracy().asDiagonal();
  prior.weight = 1.0;
  return true;
}

void BundleExternalsBiasProvider::setRotationBias(const uint64_t&, const RigidTransform& bias) {
  if (bias_->hasLeverArm()) bias_->setLeverArm(bias.translation);
  if (rotationBiasMode_ == 1) *rotationAngles_ = bias.rotation.angles();
}

}  // namespace kwarel::calibration
