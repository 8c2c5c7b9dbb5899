#pragma once

#include "kwarel_densify/CameraSets.h"

namespace kwarel::densify {
// The sensor and pose records of a perspective set, which the set keeps to itself.
struct PerspectiveCameraSetProbe {
  static const std::vector<PerspectiveCameraSet::Sensor>& sensors(const PerspectiveCameraSet& set) {
    return set.sensors_;
  }
  static const std::vector<PerspectiveCameraSet::Pose>& poses(const PerspectiveCameraSet& set) { return set.poses_; }
};
}  // namespace kwarel::densify
