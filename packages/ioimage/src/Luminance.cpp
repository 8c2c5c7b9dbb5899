/*
 * Turns an image into a matrix of luminance: a weighted sum of the channels, scaled so that a
 * pixel range maps to 0..1 or 0..255. toLuminance checks the weights and picks the sample type,
 * then luminanceOf picks the kernel. The fixed kernel uses a given range, while the dynamic one
 * measures its range on the finished sums. Neither kernel clamps, so samples outside the range
 * give results outside the target interval. The two read functions load page 0 and use the default
 * parameters for its properties.
 */
#include "ioimage/converters/Conversions.h"
#include "StoredChannelViews.h"
#include "ioimage/readers/ImageReaderDriver.h"

#include <cfloat>
#include <cmath>

namespace kwarel::ioimage::converters {
namespace {

// Difference type of a sample and the truncated range minimum.
template <typename T>
using Difference = std::conditional_t<std::is_same_v<T, uint8_t>, int16_t,
                                      std::conditional_t<std::is_same_v<T, uint16_t>, int32_t, float>>;

template <typename T>
RowMajorMatrix<float> fixedKernel(const Image& image, const PixelRange& range, const Eigen::VectorXf& weights,
                                  float factor)
{
    const auto views = storedChannelViews<T>(image);
    const auto& order = image.buffer().layout().channelsOrder;
    const float width = range.max - range.min;
    // A range of zero width maps everything to zero instead of dividing by it, which would fill
    // the band with infinities and NaN (the dynamic kernel does the same).
    if (std::fabs(width) < FLT_EPSILON) return RowMajorMatrix<float>::Zero(views[0].rows, views[0].cols);
    const float s = factor / width;
    std::vector<float> scaled(views.size());
    // Views come in stored order, weights in channel order. With a channelsOrder of {2, 1, 0} the
    // first view gets weights[2].
    for (size_t i = 0; i < views.size(); ++i) scaled[i] = weights[order[i]] * s;
    using D = Difference<T>;
    // Integer samples are shifted by a whole number, so a minimum of 10.7 becomes 10 while the
    // width keeps its fraction.
    const D m = std::is_floating_point_v<T> ? static_cast<D>(range.min) : static_cast<D>(std::trunc(range.min));
    RowMajorMatrix<float> out(views[0].rows, views[0].cols);
    for (int64_t r = 0; r < out.rows(); ++r)
        for (int64_t c = 0; c < out.cols(); ++c) {
            // The difference type is signed and wider than integer samples: a uint8_t 5 less a
            // minimum of 10 gives -5 and does not wrap. With one channel of weight 1, range
            // 10..110 and factor 255, a sample of 60 gives 50 * 2.55 = 127.5.
            float sum = static_cast<float>(static_cast<D>(views[0](r, c) - m)) * scaled[0];
            for (size_t i = 1; i < views.size(); ++i)
                sum += static_cast<float>(static_cast<D>(views[i](r, c) - m)) * scaled[i];
            out(r, c) = sum;
        }
    return out;
}

template <typename T>
RowMajorMatrix<float> dynamicKernel(const Image& image, float percentile, const Eigen::VectorXf& weights,
                                    float factor)
{
    const auto views = storedChannelViews<T>(image);
    const auto& order = image.buffer().layout().channelsOrder;
    RowMajorMatrix<float> sum(views[0].rows, views[0].cols);
    for (int64_t r = 0; r < sum.rows(); ++r)
        for (int64_t c = 0; c < sum.cols(); ++c) {
            // Weights the raw samples first, because the percentiles are taken from the luminance
            // and not from single channels. The minimum is then subtracted once per pixel, where
            // the fixed kernel subtracts it per channel.
            float value = weights[order[0]] * static_cast<float>(views[0](r, c));
            for (size_t i = 1; i < views.size(); ++i) value += weights[order[i]] * static_cast<float>(views[i](r, c));
            sum(r, c) = value;
        }
    // An image without pixels has no percentiles to take: the selection would read past the end.
    if (sum.size() == 0) return sum;
    const PixelRange bounds = percentileRange(sum, percentile);
    if (std::fabs(bounds.max - bounds.min) < FLT_EPSILON) return RowMajorMatrix<float>::Zero(sum.rows(), sum.cols());
    const float s = factor / (bounds.max - bounds.min);
    return ((sum.array() - bounds.min) * s).matrix();
}

template <typename T>
RowMajorMatrix<float> luminanceOf(const Image& image, const PixelRangeAndWeights& parameters, float factor)
{
    // The range is a variant: index 1 holds fixed bounds, index 0 the percentile to ignore.
    if (parameters.range.index() == 1)
        return fixedKernel<T>(image, std::get<1>(parameters.range), parameters.weightsToObtainLuminance, factor);
    return dynamicKernel<T>(image, std::get<0>(parameters.range).percentileToIgnore,
                            parameters.weightsToObtainLuminance, factor);
}

} // namespace

RowMajorMatrix<float> toLuminance(const Image& image, const PixelRangeAndWeights& parameters, bool scaleTo255)
{
    const auto weights = parameters.weightsToObtainLuminance.size();
    // The kernels index the weights by channel number without a check of their own, so a mismatch
    // has to stop here.
    if (weights != image.properties().channels)
        throw InconsistentConversionParameters("Inconsistent channel count: weights " + std::to_string(weights) +
                                               " vs. image " + std::to_string(image.properties().channels));
    const float factor = scaleTo255 ? 255.0f : 1.0f;
    switch (image.properties().pixelType) {
    case PixelType::UInt8: return luminanceOf<uint8_t>(image, parameters, factor);
    // 12-bit samples are read as uint16_t too. Their smaller span matters only through the range
    // in the parameters.
    case PixelType::UInt12:
    case PixelType::UInt16: return luminanceOf<uint16_t>(image, parameters, factor);
    case PixelType::Float32: return luminanceOf<float>(image, parameters, factor);
    }
    // Reached for a pixel type value outside the cases above; the caller gets an empty matrix.
    return {};
}

RowMajorMatrix<float> readLuminance(const std::string& path, const std::optional<ImageFormat>& hint)
{
    const auto image = readers::readImage({path, 0}, hint);
    return toLuminance(*image, defaultPixelRangeAndWeights(image->properties()), false);
}

RowMajorMatrix<uint8_t> readLuminance8(const std::string& path, const std::optional<ImageFormat>& hint)
{
    const auto image = readers::readImage({path, 0}, hint);
    const auto luminance = toLuminance(*image, defaultPixelRangeAndWeights(image->properties()), true);
    RowMajorMatrix<uint8_t> out(luminance.rows(), luminance.cols());
    // Both matrices are row-major and of the same shape, so one flat index names the same pixel in
    // each.
    for (Eigen::Index i = 0; i < luminance.size(); ++i)
    {
        // A NaN or infinite value has no 8-bit rounding (the conversion would be undefined): 0.
        const float v = luminance.data()[i];
        // std::round takes halves away from zero, so 127.5 gives 128. The mask keeps the low eight
        // bits: 256 gives 0 and -1 gives 255.
        out.data()[i] = std::isfinite(v) ? static_cast<uint8_t>(static_cast<int64_t>(std::round(v)) & 0xFF) : 0;
    }
    return out;
}

} // namespace kwarel::ioimage::converters
