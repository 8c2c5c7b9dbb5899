#pragma once

// The two steps of extractFeatures, for the library's own tests and benchmarks.

#include "features/BinaryFeatures.h"

namespace corv::features {

// The adaptive extraction on an 8-bit matrix (what extractFeatures runs after choosing the band).
void extractFeaturesFromGray(const corv::image::Matrix<std::uint8_t>& gray, const corv::image::MaskMatrix& mask,
                             float threshold, std::vector<BinaryFeature>& features, float& thresholdHint,
                             const FeatureExtractionParameters& parameters);

// The band conversion used before detection: 8-bit copied; 16-bit and 32-bit integer divided by
// the smallest power of two bringing the maximum to 255 or less; float mapped from its finite
// minimum and maximum onto 0..255.
corv::image::Matrix<std::uint8_t> bandToUInt8(const corv::image::ImageBase& image, std::size_t band);

}  // namespace corv::features
