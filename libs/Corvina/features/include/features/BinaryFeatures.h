#pragma once

#include "image/BandType.h"
#include "image/Image.h"
#include "image/Matrix.h"

#include <array>
#include <cstdint>
#include <vector>

namespace corv::features {

// One binary feature of an image: position in full-resolution pixels with the pixel corner at 0
// (the centre of pixel c is c + 0.5) and a 384-bit descriptor (bit k is bit k % 8 of byte k / 8).
struct BinaryFeature {
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f; // downsampling factor of the image the feature was detected in
    float angle = 0.0f;
    float response = 0.0f;
    std::int32_t octave = 0;
    std::array<std::uint64_t, 6> descriptor{};
};

// The pipeline and rig alignment speak of the same record under these names.
using Feature = BinaryFeature;

struct FeatureExtractionParameters {
    std::uint64_t targetCount = 3500;
    std::uint64_t countMargin = 500;
    std::uint64_t maxDownsizedWidth = 1000;
    float minThreshold = 0.000001f;
    float thresholdDecrease = 0.8f;
    float hintGrowth = 1.6f; // kept for the settings record; the extraction does not read it
    std::int32_t descriptorChannels = 3;
    std::int32_t octaves = 4;
    std::int32_t octaveLayers = 4;
    bool invert = false;
    bool normalize = false;
};

struct BinaryFeatureMatch {
    std::int64_t first = 0;
    std::int64_t second = 0;
    double distance = 0.0; // Hamming distance / 384
};

// Detects AKAZE features (384-bit MLDB descriptors) on one band of the image. The threshold is
// lowered by thresholdDecrease while it stays above minThreshold (and still falls) until
// targetCount features are found; the strongest targetCount are kept. thresholdHint
// receives the threshold to start the next image with. A mask of the image's size drops features
// on zero bytes; any other mask (e.g. empty) is ignored.
void extractFeatures(const corv::image::ImageBase& image, const std::vector<corv::image::BandType>& preferredBands,
                     const corv::image::MaskMatrix& mask, float threshold, std::vector<BinaryFeature>& features,
                     float& thresholdHint, const FeatureExtractionParameters& parameters);
void extractFeatures(const corv::image::ImageBase& image, const std::vector<corv::image::BandType>& preferredBands,
                     float threshold, std::vector<BinaryFeature>& features, float& thresholdHint,
                     const FeatureExtractionParameters& parameters);

// Brute-force Hamming matching with a ratio test: accepted when best <= ratio * second best.
// Sorted by increasing distance. Nothing is emitted when second has fewer than two features.
std::vector<BinaryFeatureMatch> matchBinaryFeatures(const std::vector<BinaryFeature>& first,
                                                    const std::vector<BinaryFeature>& second, double ratio);

inline std::vector<BinaryFeatureMatch> matchBinaryDescriptors(const std::vector<BinaryFeature>& first,
                                                              const std::vector<BinaryFeature>& second, double ratio)
{
    return matchBinaryFeatures(first, second, ratio);
}
inline std::vector<BinaryFeatureMatch> matchFeaturesHamming(const std::vector<BinaryFeature>& first,
                                                            const std::vector<BinaryFeature>& second, double ratio)
{
    return matchBinaryFeatures(first, second, ratio);
}

// Limits OpenCV's worker threads for the lifetime of the guard and restores the previous count.
class OpenCvThreadLimit {
public:
    explicit OpenCvThreadLimit(std::int32_t threads);
    ~OpenCvThreadLimit();
    OpenCvThreadLimit(const OpenCvThreadLimit&) = delete;
    OpenCvThreadLimit& operator=(const OpenCvThreadLimit&) = delete;

private:
    std::int32_t previous_;
};

} // namespace corv::features
