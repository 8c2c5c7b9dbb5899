#pragma once

#include "kwsam/SegmentationSubsetsManager.h"

// The manager with the height of its stack open for the checks.
struct SubsetStack : kwsam::SegmentationSubsetsManager {
  using SegmentationSubsetsManager::SegmentationSubsetsManager;
  int subsetCount() const { return static_cast<int>(subsets.size()); }
};
