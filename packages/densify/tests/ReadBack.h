#pragma once

// The outputs of a point provider, read in one call.
#include <istream>
#include <vector>

#include "kwarel_densify/PointStore.h"

namespace kwarel::densify::testing {

struct ReadBack {
  std::vector<detail::Float3> positions, normals;
  std::vector<uint16_t> refs;
  std::vector<uint8_t> levels;
  std::vector<uint64_t> groupIds;
  CameraGroups groups;
  std::vector<float> scores, qualities;
  void read(const PointProvider& provider, std::istream& in) {
    provider.readBackPoints(in, positions, normals, refs, levels, groupIds, groups, scores, qualities);
  }
};

}  // namespace kwarel::densify::testing
