#pragma once

#include <vector>

#include "kwarel_calibration_types/CalibCamera.h"
#include "kwarel_calibration_types/FisheyeCamera.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"

namespace kwarel::densify::testing {

// A camera 100 units above the ground looking down, tilted a little, with the given internals.
inline CalibCamera makeCamera(const AbstractCamera& internals, std::vector<double> pose,
                              ShutterModel model = ShutterModel::GlobalShutter) {
  CalibCamera camera(internals, 7, model);
  camera.externals().setParameters(pose.data(), OptimExtType::All, true);
  return camera;
}

inline const std::vector<double> kNadir{3.141592653589793, 0.02, 0.1, 5, -3, 100};
inline const std::vector<double> kSide{3.0, -0.15, 0.4, 25, 8, 95};

}  // namespace kwarel::densify::testing
