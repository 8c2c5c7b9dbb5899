#pragma once

// The block's GPS bias, camera-to-GPS offset and rotation bias as the bundle adjuster sees
// them. One bias serves the whole block: sensor keys only select geo corrections.

#include <map>

#include "kwarel_calibration_bundle/Providers.h"
#include "kwarel_calibration_types/Constraints.h"
#include "kwarel_calibration_types/GeolocationBias.h"

namespace kwarel::calibration {

class BundleExternalsBiasProvider : public bundle::IExternalsBiasProvider {
 public:
  // leverArmType 2 or 3 optimises the camera-to-GPS offset (2 with a geo-correction prior);
  // rotationBiasMode 1 optimises the block rotation bias held in rotationAngles.
  BundleExternalsBiasProvider(GpsBias* bias, Eigen::Vector3d* rotationAngles,
                              const std::map<uint64_t, GeoCorrection>* corrections, int32_t leverArmType,
                              int32_t rotationBiasMode)
      : bias_(bias), rotationAngles_(rotationAngles), corrections_(corrections), leverArmType_(leverArmType),
        rotationBiasMode_(rotationBiasMode) {}

  bool translationMask(const uint64_t& key, int& mask) const override;
  bool translationBias(const uint64_t& key, RigidTransform& bias) const override;
  void setTranslationBias(const uint64_t& key, const RigidTransform& bias) override;
  bool rotationMask(const uint64_t& key, int& mask) const override;
  bool leverArmOptimised(const uint64_t& key) const override;
  bool blockRotationOptimised(const uint64_t& key) const override;
  bool rotationBias(const uint64_t& key, RigidTransform& bias) const override;
  bool geoCorrectionPrior(const uint64_t& key, bundle::Measurement3& prior) const override;
  void setRotationBias(const uint64_t& key, const RigidTransform& bias) override;

 private:
  bool offsetOptimised() const;

  GpsBias* bias_;
  Eigen::Vector3d* rotationAngles_;
  const std::map<uint64_t, GeoCorrection>* corrections_;
  int32_t leverArmType_;
  int32_t rotationBiasMode_;
};

}  // namespace kwarel::calibration
