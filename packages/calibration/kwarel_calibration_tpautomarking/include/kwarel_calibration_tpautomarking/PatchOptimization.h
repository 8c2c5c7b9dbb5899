#pragma once

#include <optional>
#include <vector>

#include "kwarel_calibration_tpautomarking/PlanarPatchCost.h"

namespace kwarel::tpautomarking {

// Depth along the reference centre ray, yaw and pitch (radians).
using PatchParameters = Eigen::Vector3d;

// A planar patch set up around an observation, with the cameras that already correlate with
// it. Its pointers refer into the caller's scene.
struct PatchSeed {
  bool valid = false;
  std::vector<const ImageLevelView*> supportViews;
  std::vector<const CalibCamera*> supportCameras;
  PatchRays rays;
  PatchParameters parameters = PatchParameters::Zero();
  Patch referenceSamples;
};

PatchSeed initializePatch(int64_t pyramidLevel, int64_t patchSize, double minScore, double beta, double cosMaxViewAngle,
                          double minArea, const Eigen::Vector2d& pixel, double depth, const Eigen::Vector3d& normal,
                          const std::vector<CalibCamera>& cameras, const std::vector<ImageLevelView>& views,
                          std::size_t referenceSlot);

// Least-squares refinement of (depth, yaw, pitch) over the supporting cameras; nothing when the
// solver's answer is not usable.
std::optional<PatchParameters> optimizePatch(int64_t patchSize, double beta, const PatchSeed& seed,
                                             bool fixDepth = false);

}  // namespace kwarel::tpautomarking
