/*
 * Turns an image into 32-bit pixels with alpha in the top byte, then red, green and blue. toRGB
 * checks that the weights fit the channels, then copies plain 8-bit RGB directly or picks the
 * sample type for rgbOf. There a single band is scaled and multiplied by its three weights, while
 * several bands are mixed into three float planes and stretched, either by a fixed range or by the
 * percentiles packRGB measures on those planes.
 */
#include "ioimage/converters/Conversions.h"
#include "StoredChannelViews.h"
#include "ioimage/readers/ImageReaderDriver.h"

#include <cfloat>
#include <cmath>

namespace kwarel::ioimage::converters {
namespace {

constexpr uint32_t kOpaque = 255u << 24;

uint32_t toByte(float value)
{
    // NaN would pass both comparisons below, and casting it, like casting a value outside the
    // target's range, is undefined; the clamping precedes the cast for the same reason.
    if (std::isnan(value)) return 0;
    const float t = std::round(value);
    if (t < 0.0f) return 0;
    if (t > 255.0f) return 255;
    return static_cast<uint32_t>(t);
}

// For example, pack(255, 128, 0) gives 0xFFFF8000.
uint32_t pack(float red, float green, float blue)
{
    return kOpaque | (toByte(red) << 16) | (toByte(green) << 8) | toByte(blue);
}

RowMajorMatrix<uint32_t> opaqueBlack(Eigen::Index rows, Eigen::Index cols)
{
    return RowMajorMatrix<uint32_t>::Constant(rows, cols, kOpaque);
}

// True when scaling and weighting would change nothing: three 8-bit channels, a fixed range of 0
// to 255 and identity weights. toRGB has already checked that the matrix has as many rows as the
// image has channels, so w(r, c) stays within its rows.
bool isPlainRgb(const Image& image, const PixelRangeAndWeights& parameters)
{
    if (image.properties().channels != 3 || image.properties().pixelType != PixelType::UInt8) return false;
    if (parameters.range.index() != 1 || !(std::get<1>(parameters.range) == PixelRange{0, 255})) return false;
    const auto& w = parameters.weightsToObtainRGB;
    for (Eigen::Index r = 0; r < 3; ++r)
        for (Eigen::Index c = 0; c < 3; ++c)
            if (std::fabs(w(r, c) - (r == c ? 1.0f : 0.0f)) >= FLT_EPSILON) return false;
    return true;
}

RowMajorMatrix<uint32_t> plainRgb(const Image& image)
{
    const MemoryLayout& layout = image.buffer().layout();
    RowMajorMatrix<uint32_t> out(layout.rowCount, layout.columnCount);
    // Four-byte pixels are copied as whole words, the fourth byte included, which fits only
    // buffers whose bytes already lie in the packed order.
    if (layout.memoryOrder == MemoryOrder::PixelInterleaved && layout.bandStride == 4) {
        const auto words = image.buffer().channelView<uint32_t>(0);
        for (int64_t r = 0; r < words.rows; ++r)
            for (int64_t c = 0; c < words.cols; ++c) out(r, c) = words(r, c);
        return out;
    }
    const auto red = image.buffer().channelView<uint8_t>(layout.channelsOrder[0]);
    const auto green = image.buffer().channelView<uint8_t>(layout.channelsOrder[1]);
    const auto blue = image.buffer().channelView<uint8_t>(layout.channelsOrder[2]);
    for (int64_t r = 0; r < red.rows; ++r)
        for (int64_t c = 0; c < red.cols; ++c)
            out(r, c) = kOpaque | (uint32_t{red(r, c)} << 16) | (uint32_t{green(r, c)} << 8) | blue(r, c);
    return out;
}

template <typename T>
RowMajorMatrix<uint32_t> singleBand(const Image& image, const PixelRangeAndWeights& parameters)
{
    ScaleOffset so{0.0, 0.0};
    if (parameters.range.index() == 1) {
        so = scaleAndOffset(std::get<1>(parameters.range));
    } else {
        // With one band the percentiles are measured on the image itself, before weighting. A
        // nearly constant band gives opaque black, as there is no width to scale by.
        const PixelRange bounds = imageValueRange(image, std::get<0>(parameters.range).percentileToIgnore);
        if (std::fabs(bounds.max - bounds.min) < FLT_EPSILON)
            return opaqueBlack(image.properties().height, image.properties().width);
        so = scaleAndOffset(bounds);
    }
    const auto band = channelToFloat(image, so, 0);
    const auto& w = parameters.weightsToObtainRGB;
    RowMajorMatrix<uint32_t> out(band.rows(), band.cols());
    for (Eigen::Index i = 0; i < band.size(); ++i) {
        const float l = band.data()[i];
        // With l at 0.5 and a weight of 1 the product is 127.5, which toByte rounds to 128.
        out.data()[i] = pack(w(0, 0) * 255.0f * l, w(0, 1) * 255.0f * l, w(0, 2) * 255.0f * l);
    }
    return out;
}

// Weighted planes: plane k = sum over stored bands i of x_i * weights(channelsOrder[i], k).
template <typename T>
std::array<RowMajorMatrix<float>, 3> weightedPlanes(const Image& image, const Eigen::MatrixXf& weights)
{
    // The views follow the stored order, so order[i] picks the weight row for stored band i: with
    // an order of {2, 1, 0}, band 0 uses row 2.
    const auto views = storedChannelViews<T>(image);
    const auto& order = image.buffer().layout().channelsOrder;
    std::array<RowMajorMatrix<float>, 3> planes;
    for (auto& plane : planes) plane.resize(views[0].rows, views[0].cols);
    for (int64_t r = 0; r < views[0].rows; ++r)
        for (int64_t c = 0; c < views[0].cols; ++c)
            for (int k = 0; k < 3; ++k) {
                float sum = static_cast<float>(views[0](r, c)) * weights(order[0], k);
                for (size_t i = 1; i < views.size(); ++i) sum += static_cast<float>(views[i](r, c)) * weights(order[i], k);
                planes[static_cast<size_t>(k)](r, c) = sum;
            }
    return planes;
}

template <typename T>
RowMajorMatrix<uint32_t> rgbOf(const Image& image, const PixelRangeAndWeights& parameters)
{
    if (image.properties().channels == 1) return singleBand<T>(image, parameters);
    if (parameters.range.index() == 0) {
        const auto planes = weightedPlanes<T>(image, parameters.weightsToObtainRGB);
        return packRGB(planes[0], planes[1], planes[2], std::get<0>(parameters.range).percentileToIgnore);
    }
    const PixelRange range = std::get<1>(parameters.range);
    // A range of zero width gives opaque black instead of an infinite factor.
    if (std::fabs(range.max - range.min) < FLT_EPSILON)
        return opaqueBlack(image.properties().height, image.properties().width);
    // The factor goes into the weights, which leaves one subtraction per colour and pixel. With a
    // range of 100 to 355, s is 1 and o is 100, so a weighted sum of 200 becomes 100.
    const float s = 255.0f / (range.max - range.min);
    const float o = range.min * s;
    const Eigen::MatrixXf scaled = parameters.weightsToObtainRGB * s;
    const auto planes = weightedPlanes<T>(image, scaled);
    RowMajorMatrix<uint32_t> out(planes[0].rows(), planes[0].cols());
    for (Eigen::Index i = 0; i < out.size(); ++i)
        out.data()[i] = pack(planes[0].data()[i] - o, planes[1].data()[i] - o, planes[2].data()[i] - o);
    return out;
}

} // namespace

RowMajorMatrix<uint32_t> packRGB(const RowMajorMatrix<float>& red, const RowMajorMatrix<float>& green,
                                 const RowMajorMatrix<float>& blue, float percentile)
{
    if (red.size() == 0) return RowMajorMatrix<uint32_t>(red.rows(), red.cols());
    const PixelRange r = percentileRange(red, percentile);
    const PixelRange g = percentileRange(green, percentile);
    const PixelRange b = percentileRange(blue, percentile);
    // One range for all three planes keeps the balance between the colours; stretching each by
    // itself would shift hues. Minima of 10, 20 and 30 with maxima of 110, 200 and 265 give lo 10
    // and hi 265, so s is 1 and o is 10. Values outside the range are clamped by pack.
    const float lo = std::min({r.min, g.min, b.min});
    const float hi = std::max({r.max, g.max, b.max});
    if (std::fabs(hi - lo) < FLT_EPSILON) return opaqueBlack(red.rows(), red.cols());
    const float s = 255.0f / (hi - lo);
    const float o = s * lo;
    RowMajorMatrix<uint32_t> out(red.rows(), red.cols());
    for (Eigen::Index i = 0; i < out.size(); ++i)
        out.data()[i] = pack(s * red.data()[i] - o, s * green.data()[i] - o, s * blue.data()[i] - o);
    return out;
}

RowMajorMatrix<uint32_t> toRGB(const Image& image, const PixelRangeAndWeights& parameters)
{
    if (image.properties().channels != parameters.weightsToObtainRGB.rows())
        throw InconsistentConversionParameters("Inconsistent channel count in weights to obtain RGB");
    if (isPlainRgb(image, parameters)) return plainRgb(image);
    switch (image.properties().pixelType) {
    case PixelType::UInt8: return rgbOf<uint8_t>(image, parameters);
    case PixelType::UInt12:
    // Twelve-bit samples are held in 16-bit words, so both types share this path.
    case PixelType::UInt16: return rgbOf<uint16_t>(image, parameters);
    case PixelType::Float32: return rgbOf<float>(image, parameters);
    }
    return {};
}

RowMajorMatrix<uint32_t> readRGB(const std::string& path, const std::optional<ImageFormat>& hint)
{
    const auto image = readers::readImage({path, 0}, hint);
    // The defaults are built from this image's own channel count, so the row check in toRGB holds;
    // a three-channel UInt8 image takes the direct copy.
    return toRGB(*image, defaultPixelRangeAndWeights(image->properties()));
}

} // namespace kwarel::ioimage::converters
