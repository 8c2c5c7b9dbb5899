#pragma once

#include "features/BinaryFeatures.h"

#include <cstdint>

namespace corv::pipeline {

// Keypoint extraction of rig alignment's band images: working copies at most 1000 pixels wide,
// the given number of keypoints (within 500).
inline features::FeatureExtractionParameters bandExtractionParameters(std::uint64_t targetCount)
{
    features::FeatureExtractionParameters p;
    p.targetCount = targetCount;
    p.countMargin = 500;
    p.maxDownsizedWidth = 1000;
    p.minThreshold = 1e-6f;
    p.thresholdDecrease = 0.8f;
    p.hintGrowth = 1.6f;
    p.descriptorChannels = 3;
    p.octaves = 4;
    p.octaveLayers = 4;
    p.invert = false;
    p.normalize = false;
    return p;
}

} // namespace corv::pipeline
