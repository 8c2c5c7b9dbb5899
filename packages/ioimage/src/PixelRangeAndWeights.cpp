/*
 * Chooses how pixel values are scaled and mixed: a range, fixed or taken from the data by
 * percentile, and one weight per band for luminance and for each RGB colour. One builder follows a
 * configuration and falls back on the pixel type; the other looks only at the image's type and
 * channel count. Both give the RGB matrix one row per band and three columns. The comparisons and
 * the printer tell the two kinds of range apart by the variant's index, 0 for dynamic and 1 for
 * fixed.
 */
#include "ioimage/converters/PixelRangeAndWeights.h"

#include <cfloat>
#include <cmath>

namespace kwarel::ioimage::converters {
namespace {

constexpr float kDefaultPercentile = 0.5f;

// Three bands map straight to red, green and blue; other counts give a grey average, with 0.25 in
// each cell for four bands. Zero bands are split off to avoid dividing by zero.
Eigen::MatrixXf rgbWeights(Eigen::Index bands)
{
    if (bands == 3) return Eigen::MatrixXf::Identity(3, 3);
    if (bands == 0) return Eigen::MatrixXf(0, 3);
    return Eigen::MatrixXf::Constant(bands, 3, 1.0f / static_cast<float>(bands));
}

// Sizes are compared first because the loop walks both data blocks with one index. A NaN makes a
// matrix unequal even to itself.
bool exactlyEqual(const Eigen::MatrixXf& a, const Eigen::MatrixXf& b)
{
    if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
    for (Eigen::Index i = 0; i < a.size(); ++i)
        if (!(a.data()[i] == b.data()[i])) return false;
    return true;
}

bool sameSetting(const PixelRangeSetting& a, const PixelRangeSetting& b)
{
    if (a.index() != b.index()) return false;
    if (a.index() == 0)
        return std::fabs(std::get<0>(a).percentileToIgnore - std::get<0>(b).percentileToIgnore) < FLT_EPSILON;
    return std::get<1>(a) == std::get<1>(b);
}

} // namespace

bool operator==(const PixelRangeAndWeights& a, const PixelRangeAndWeights& b)
{
    return sameSetting(a.range, b.range) && exactlyEqual(a.weightsToObtainLuminance, b.weightsToObtainLuminance) &&
           exactlyEqual(a.weightsToObtainRGB, b.weightsToObtainRGB);
}

bool operator==(const PixelRangeAndWeightsConfig& a, const PixelRangeAndWeightsConfig& b)
{
    // With equal sizes and unique keys, finding each key of a in b is enough; b cannot hold an
    // extra one.
    if (a.pixelRanges.size() != b.pixelRanges.size() || a.weights.size() != b.weights.size()) return false;
    for (const auto& [type, setting] : a.pixelRanges) {
        const auto it = b.pixelRanges.find(type);
        if (it == b.pixelRanges.end() || !sameSetting(setting, it->second)) return false;
    }
    for (size_t i = 0; i < a.weights.size(); ++i)
        if (!(a.weights[i] == b.weights[i])) return false;
    return true;
}

PixelRangeAndWeights makePixelRangeAndWeights(PixelType type, const PixelRangeAndWeightsConfig& config)
{
    PixelRangeAndWeights result;
    // A configured range wins. Float and unknown types without one are ranged by their data, so
    // pixelRange is not asked and cannot throw here.
    if (const auto it = config.pixelRanges.find(static_cast<int32_t>(type)); it != config.pixelRanges.end())
        result.range = it->second;
    else if (type == PixelType::UInt8 || type == PixelType::UInt12 || type == PixelType::UInt16)
        result.range = pixelRange(type);
    else
        result.range = DynamicRange{kDefaultPercentile};
    // The band count comes from the configuration, not from an image; toRGB throws if the two
    // differ.
    const auto n = static_cast<Eigen::Index>(config.weights.size());
    result.weightsToObtainLuminance.resize(n);
    for (Eigen::Index i = 0; i < n; ++i)
        result.weightsToObtainLuminance[i] = static_cast<float>(config.weights[static_cast<size_t>(i)]);
    result.weightsToObtainRGB = rgbWeights(n);
    return result;
}

PixelRangeAndWeights defaultPixelRangeAndWeights(const BasicImageProperties& properties)
{
    PixelRangeAndWeights result;
    const PixelRange full = pixelRange(properties.pixelType);  // throws for an unknown type
    // The float type's full range spans more than a float can hold, which would scale every
    // value to zero: float images are ranged by their data instead.
    if (properties.pixelType == PixelType::Float32)
        result.range = DynamicRange{kDefaultPercentile};
    else
        result.range = full;
    const auto n = static_cast<Eigen::Index>(properties.channels);
    if (n == 3) {
        result.weightsToObtainLuminance.resize(3);
        // The weights add up to 1, so luminance stays within the range of the pixels.
        result.weightsToObtainLuminance << 0.2126f, 0.7152f, 0.0722f;
    } else {
        result.weightsToObtainLuminance = Eigen::VectorXf::Constant(n, n > 0 ? 1.0f / static_cast<float>(n) : 0.0f);
    }
    result.weightsToObtainRGB = rgbWeights(n);
    return result;
}

std::ostream& operator<<(std::ostream& out, const PixelRangeAndWeights& value)
{
    if (value.range.index() == 1) {
        const auto& range = std::get<1>(value.range);
        out << "min = " << range.min << " max = " << range.max << '\n';
    } else {
        out << "dynamic min/max (percentile " << std::get<0>(value.range).percentileToIgnore << ")\n";
    }
    out << "weightsToObtainLuminance = " << value.weightsToObtainLuminance << '\n';
    out << "weightsToObtainRGB = " << value.weightsToObtainRGB << '\n';
    return out;
}

} // namespace kwarel::ioimage::converters
