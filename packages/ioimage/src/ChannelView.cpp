/*
 * Measures the value range of image channels and copies channels into matrices of bytes, packed
 * 32-bit pixels or scaled floats. Functions that take an image check its pixel type first, then
 * work through a typed view of one channel; 12-bit samples share the 16-bit path. A percentile of
 * about 0 means a plain scan for minimum and maximum, while other values need a copy of the
 * samples that can be reordered. The image itself is left unchanged.
 */
#include "ioimage/ChannelView.h"

#include "ioimage/readers/ImageReaderDriver.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

namespace kwarel::ioimage {
namespace {

// Bounds of n sorted samples at percentile p. A percentile of 50 or more on a small channel, or
// one outside [0, 50), gives ranks outside the samples: they are held inside them (and kept in
// order), where the selection would read past the copied samples.
std::pair<int64_t, int64_t> percentileIndices(int64_t n, float p)
{
    const float count = static_cast<float>(n);
    // With n = 1000 and p = 2, lo is rank 20 and hi is 980 - 1 = 979, which leaves 20 samples out
    // at each end.
    int64_t lo = static_cast<int64_t>(std::round(p / 100.0f * count));
    int64_t hi = static_cast<int64_t>(std::round((100.0f - p) / 100.0f * count)) - 1;
    // The clamp needs n >= 1, which percentileOfValues ensures by refusing empty input. With n =
    // 10 and p = 50 the ranks start as 5 and 4, and the swap below puts them in order.
    lo = std::clamp<int64_t>(lo, 0, n - 1);
    hi = std::clamp<int64_t>(hi, 0, n - 1);
    if (hi < lo) std::swap(lo, hi);
    return {lo, hi};
}

template <typename T>
PixelRange percentileOfValues(std::vector<T>& values, float p)
{
    // An empty channel has no rank to select: refused instead of reading an empty array.
    if (values.empty()) throw InvalidArguments("Cannot take a percentile range of an empty channel");
    const auto [lo, hi] = percentileIndices(static_cast<int64_t>(values.size()), p);
    // nth_element puts the sample of the wanted rank in place without a full sort. The second call
    // reorders the values again, so the lower bound is copied out before it; the caller's vector
    // stays reordered.
    std::nth_element(values.begin(), values.begin() + lo, values.end());
    const T lower = values[static_cast<size_t>(lo)];
    std::nth_element(values.begin(), values.begin() + hi, values.end());
    const T upper = values[static_cast<size_t>(hi)];
    return {static_cast<float>(lower), static_cast<float>(upper)};
}

template <typename T>
PixelRange exactRange(const ChannelView<T>& view)
{
    // The limits start inverted so that the first ordinary sample replaces both. NaN fails both
    // comparisons and is passed over. An empty view returns the start values, for example {255, 0}
    // for uint8_t, instead of throwing as the percentile path does.
    T lo = std::numeric_limits<T>::max();
    T hi = std::is_floating_point_v<T> ? -std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
    for (int64_t r = 0; r < view.rows; ++r)
        for (int64_t c = 0; c < view.cols; ++c) {
            const T v = view(r, c);
            if (v < lo) lo = v;
            if (v > hi) hi = v;
        }
    return {static_cast<float>(lo), static_cast<float>(hi)};
}

template <typename T>
PixelRange rangeOfChannel(const Image& image, int64_t channel, float p)
{
    const auto view = image.buffer().channelView<T>(channel);
    if (std::fabs(p) < FLT_EPSILON) return exactRange(view);
    return percentileRange(view, p);
}

template <typename T>
RowMajorMatrix<float> toFloat(const Image& image, const ScaleOffset& so, int64_t channel)
{
    const auto view = image.buffer().channelView<T>(channel);
    RowMajorMatrix<float> out(view.rows, view.cols);
    // s * (v + k) equals scale * v + offset, with the shift expressed in sample units: the range
    // {50, 250} gives k of about -50. The scale must not be 0 here; channelToFloat returns before
    // that case.
    const double k = so.offset / so.scale;
    const float s = static_cast<float>(so.scale);
    if constexpr (std::is_same_v<T, float>) {
        const float kf = static_cast<float>(k);
        for (int64_t r = 0; r < view.rows; ++r)
            for (int64_t c = 0; c < view.cols; ++c) out(r, c) = s * (view(r, c) + kf);
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        // The cast drops the fraction of the shift, as for 16-bit samples below: k = -10.7 becomes
        // -10. Float samples keep the fraction.
        const auto t = static_cast<int32_t>(k);
        // A sample smaller than the shift stays negative through the casts: 5 with t = -10 gives
        // -5, which is 65531 as uint16_t and -5 again as int16_t.
        for (int64_t r = 0; r < view.rows; ++r)
            for (int64_t c = 0; c < view.cols; ++c)
                out(r, c) = s * static_cast<float>(static_cast<int16_t>(static_cast<uint16_t>(view(r, c) + t)));
    } else {
        const auto t = static_cast<int32_t>(k);
        for (int64_t r = 0; r < view.rows; ++r)
            for (int64_t c = 0; c < view.cols; ++c) out(r, c) = s * static_cast<float>(view(r, c) + t);
    }
    return out;
}

} // namespace

bool isIdentity(const ScaleOffset& so)
{
    return std::fabs(so.scale - 1.0) < DBL_EPSILON && std::fabs(so.offset) < DBL_EPSILON;
}

RowMajorMatrix<uint8_t> firstChannelToUInt8Matrix(const Image& image)
{
    if (image.properties().pixelType != PixelType::UInt8) throw InvalidCast("Inconsistent input: image must be 8bits");
    // The first entry of channelsOrder need not be the first channel in memory; at() throws when
    // the order is empty.
    const auto view = image.buffer().channelView<uint8_t>(image.buffer().layout().channelsOrder.at(0));
    RowMajorMatrix<uint8_t> out(view.rows, view.cols);
    for (int64_t r = 0; r < view.rows; ++r)
        for (int64_t c = 0; c < view.cols; ++c) out(r, c) = view(r, c);
    return out;
}

RowMajorMatrix<int32_t> toArgb32Matrix(const Image& image)
{
    if (image.properties().channels != 4 || image.properties().pixelType != PixelType::UInt8)
        throw InvalidCast("Inconsistent input: image must be 8bits 4 channels");
    const MemoryLayout& layout = image.buffer().layout();
    RowMajorMatrix<int32_t> out(layout.rowCount, layout.columnCount);
    // When a pixel's four bytes lie together, they are taken as one word and channelsOrder is not
    // consulted. On a little-endian machine the memory bytes blue, green, red, alpha read as
    // 0xAARRGGBB.
    if (layout.memoryOrder == MemoryOrder::PixelInterleaved && layout.bandStride == 4) {
        const auto words = image.buffer().channelView<uint32_t>(0);
        for (int64_t r = 0; r < words.rows; ++r)
            for (int64_t c = 0; c < words.cols; ++c) out(r, c) = static_cast<int32_t>(words(r, c));
        return out;
    }
    // For other layouts the word is built from the logical order: the fourth channel becomes the
    // top byte and the first three follow, so samples 1, 2, 3, 4 give 0x04010203.
    const auto& order = layout.channelsOrder;
    const auto v0 = image.buffer().channelView<uint8_t>(order[0]);
    const auto v1 = image.buffer().channelView<uint8_t>(order[1]);
    const auto v2 = image.buffer().channelView<uint8_t>(order[2]);
    const auto v3 = image.buffer().channelView<uint8_t>(order[3]);
    for (int64_t r = 0; r < v0.rows; ++r)
        for (int64_t c = 0; c < v0.cols; ++c)
            out(r, c) = static_cast<int32_t>((uint32_t{v3(r, c)} << 24) | (uint32_t{v0(r, c)} << 16) |
                                             (uint32_t{v1(r, c)} << 8) | uint32_t{v2(r, c)});
    return out;
}

template <typename T>
PixelRange percentileRange(const ChannelView<T>& view, float p)
{
    // Selection reorders its input, so it works on a copy and not on the image's own samples.
    std::vector<T> values;
    values.reserve(static_cast<size_t>(view.rows * view.cols));
    for (int64_t r = 0; r < view.rows; ++r)
        for (int64_t c = 0; c < view.cols; ++c) values.push_back(view(r, c));
    return percentileOfValues(values, p);
}
// The template body lives in this source file, so other sources can link against these sample
// types alone; a new type needs its own line here.
template PixelRange percentileRange(const ChannelView<uint8_t>&, float);
template PixelRange percentileRange(const ChannelView<uint16_t>&, float);
template PixelRange percentileRange(const ChannelView<float>&, float);

PixelRange percentileRange(const RowMajorMatrix<float>& values, float p)
{
    // Matches exactRange for float: an empty matrix gives the same inverted range, and minCoeff,
    // which needs at least one value, is not called.
    if (std::fabs(p) < FLT_EPSILON) {
        if (values.size() == 0) return {FLT_MAX, -FLT_MAX};
        return {values.minCoeff(), values.maxCoeff()};
    }
    std::vector<float> copy(values.data(), values.data() + values.size());
    return percentileOfValues(copy, p);
}

PixelRange channelValueRange(const Image& image, int64_t channel, float p)
{
    switch (image.properties().pixelType) {
    case PixelType::UInt8: return rangeOfChannel<uint8_t>(image, channel, p);
    case PixelType::UInt12:
    case PixelType::UInt16: return rangeOfChannel<uint16_t>(image, channel, p);
    case PixelType::Float32: return rangeOfChannel<float>(image, channel, p);
    }
    throw UnknownPixelType("Unknown PixelType");
}

// Joins the channels' ranges: {10, 200} and {5, 180} give {5, 200}. Percentiles are taken per
// channel, so the result is not the percentile of all samples pooled. Channel 0 is read without
// looking at the count, so the image needs at least one channel.
PixelRange imageValueRange(const Image& image, float p)
{
    PixelRange range = channelValueRange(image, 0, p);
    for (int64_t c = 1; c < image.properties().channels; ++c) {
        const PixelRange next = channelValueRange(image, c, p);
        range.min = std::min(range.min, next.min);
        range.max = std::max(range.max, next.max);
    }
    return range;
}

RowMajorMatrix<float> channelToFloat(const Image& image, const ScaleOffset& so, int64_t channel)
{
    const PixelType type = image.properties().pixelType;
    // The type is checked before the scale, so an unknown type throws even when the result would
    // be all zeros.
    if (type != PixelType::UInt8 && type != PixelType::UInt12 && type != PixelType::UInt16 &&
        type != PixelType::Float32)
        throw UnknownPixelType("Unknown PixelType");
    // toFloat divides by the scale, so a zero scale, which a flat range produces, is answered
    // here.
    if (std::fabs(so.scale) < DBL_EPSILON)
        return RowMajorMatrix<float>::Zero(image.properties().height, image.properties().width);
    switch (type) {
    case PixelType::UInt8: return toFloat<uint8_t>(image, so, channel);
    case PixelType::Float32: return toFloat<float>(image, so, channel);
    default: return toFloat<uint16_t>(image, so, channel);
    }
}

RowMajorMatrix<uint8_t> readFirstChannelUInt8(const std::string& path)
{
    return firstChannelToUInt8Matrix(*readers::readImage({path, 0}));
}

RowMajorMatrix<int32_t> readArgb32(const std::string& path)
{
    return toArgb32Matrix(*readers::readImage({path, 0}));
}

} // namespace kwarel::ioimage
