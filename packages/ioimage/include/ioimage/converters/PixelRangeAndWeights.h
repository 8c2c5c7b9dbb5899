#pragma once

#include "ioimage/ImageProperties.h"
#include "ioimage/PixelType.h"

#include <Eigen/Core>

#include <ostream>
#include <unordered_map>
#include <variant>
#include <vector>

namespace kwarel::ioimage::converters {

// The range is found in the image: the values at the p and (100 - p) percentiles.
struct DynamicRange {
    float percentileToIgnore = 0.5f;
};

// Alternative 0: dynamic, alternative 1: fixed.
using PixelRangeSetting = std::variant<DynamicRange, PixelRange>;

struct PixelRangeAndWeights {
    PixelRangeSetting range = PixelRange{0, 255};
    Eigen::VectorXf weightsToObtainLuminance;  // one per logical band, not normalised
    Eigen::MatrixXf weightsToObtainRGB;        // one row per logical band; columns red, green, blue

    friend bool operator==(const PixelRangeAndWeights& a, const PixelRangeAndWeights& b);
};

struct PixelRangeAndWeightsConfig {
    std::unordered_map<int32_t, PixelRangeSetting> pixelRanges;  // by pixel type value
    std::vector<double> weights;

    friend bool operator==(const PixelRangeAndWeightsConfig& a, const PixelRangeAndWeightsConfig& b);
};

PixelRangeAndWeights makePixelRangeAndWeights(PixelType type, const PixelRangeAndWeightsConfig& config);
// Defaults from an image's own properties; float images get the dynamic range of 0.5 percent.
PixelRangeAndWeights defaultPixelRangeAndWeights(const BasicImageProperties& properties);

std::ostream& operator<<(std::ostream& out, const PixelRangeAndWeights& value);

} // namespace kwarel::ioimage::converters
