#pragma once

#include "kwarel_densify/Settings.h"

namespace kwarel::densify::testing {

// The user settings of the test and benchmark runs: defaults but for the image level and the
// smallest pyramid level.
inline Settings runSettings(int32_t imageScale, int32_t minImageSize) {
  Settings s;
  s.imageScale = imageScale;
  s.pointDensity = 2;
  s.minNoMatch = 3;
  s.windowSize = 7;
  s.patchesFiltering = true;
  s.multiScale = true;
  s.limitDepth = false;
  s.regularizedMultiscale = false;
  s.minImageSize = minImageSize;
  s.depthLimitPercentile = 0.95f;
  s.uniformityThreshold = 0.02f;
  s.partitionInputScene = false;
  return s;
}

}  // namespace kwarel::densify::testing
