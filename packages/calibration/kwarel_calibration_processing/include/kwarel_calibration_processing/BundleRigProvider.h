#pragma once

// The camera rigs of the images as the bundle adjuster sees them: which images are tied to their
// rig's reference image and which rig relatives are optimised.

#include <map>

#include "kwarel_calibration_bundle/Providers.h"
#include "kwarel_calibration_types/CalibrationEnums.h"

namespace kwarel::calibration {

class CameraImageVector;

class BundleRigProvider : public bundle::IRigProvider {
 public:
  // override: 0 as configured, 1 no relative optimisation by sensor type, 2 calibrate the rigs,
  // 3 every image free.
  BundleRigProvider(CameraImageVector& cameras, std::map<uint64_t, RigSecondaryProcType> rigTypes, int32_t override)
      : cameras_(&cameras), rigTypes_(std::move(rigTypes)), override_(override) {}

  bool isFree(const uint64_t& image) const override;
  int64_t referenceImage(const uint64_t& image) const override;
  std::vector<uint64_t> tiedImages(const uint64_t& reference) const override;
  int64_t rigIndex(const uint64_t& image) const override;
  int64_t rigCameraIndex(const uint64_t& image) const override;
  int32_t relativeOptimisation(const uint64_t& image) const override;
  bool rigRelatives(const uint64_t& rig, std::vector<bundle::RigRelative>& relatives) const override;
  bool setRigRelative(const uint64_t& rig, const uint64_t& index, const bundle::RigRelative& relative) override;

 private:
  // The rig type of the image's sensor; false when the sensor has none.
  bool rigType(uint64_t image, int32_t& type) const;

  CameraImageVector* cameras_;
  std::map<uint64_t, RigSecondaryProcType> rigTypes_;
  int32_t override_;

 public:
  // Lets images of independently optimised sensors move on their own; set after construction.
  bool unleash = false;
};

}  // namespace kwarel::calibration
