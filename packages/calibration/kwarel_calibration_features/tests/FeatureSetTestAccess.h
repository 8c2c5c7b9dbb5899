#pragma once

// What the feature set's tests reach behind its interface: one region's detection result stored
// without running a detector, and the derived selector byte.

#include "kwarel_calibration_features/FeatureSet.h"

namespace kwarel::calibration {

struct FeatureSetTestAccess {
    static void addFeatures(FeatureSet& set, std::size_t i, const KeypointList& keypoints, const DescMat& descriptors,
                            std::int32_t columnOffset, std::int32_t rowOffset)
    {
        set.addFeatures(i, keypoints, descriptors, columnOffset, rowOffset);
    }
    static std::uint8_t keypointSelectorAlgo(const FeatureSet& set) { return set.contents_->keypointSelectorAlgo; }
};

} // namespace kwarel::calibration
