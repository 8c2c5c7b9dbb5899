#pragma once

#include "ioimage/Errors.h"
#include "ioimage/Image.h"
#include "ioimage/converters/PixelRangeAndWeights.h"

#include <Eigen/Core>

#include <cstdint>
#include <vector>

namespace kwarel::ioimage {

template <typename T>
using RowMajorMatrix = Eigen::Matrix<T, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// A typed, strided view of one physical channel; never copies.
template <typename T>
struct ChannelView {
    const T* data = nullptr;
    int64_t rows = 0;
    int64_t cols = 0;
    int64_t rowStride = 0;  // in elements of T
    int64_t pixelStep = 0;  // in elements of T

    const T& operator()(int64_t r, int64_t c) const { return data[r * rowStride + c * pixelStep]; }
};

// Physical channel index: pass channelsOrder[k] to reach logical channel k.
template <typename T>
ChannelView<T> ImageBuffer::channelView(int64_t physicalChannel) const
{
    const MemoryLayout& layout = layout_;
    if (physicalChannel >= layout.channelCount) throw InvalidChannel("Channel out of range");
    if (layout.pixelSize > static_cast<int64_t>(sizeof(T)))
        throw InvalidCast("Cannot view with a type smaller than the pixel size");
    const auto* start = reinterpret_cast<const T*>(data() + layout.channelOffset(physicalChannel));
    return {start, layout.rowCount, layout.columnCount, layout.rowStride / static_cast<int64_t>(sizeof(T)),
            layout.pixelStep() / static_cast<int64_t>(sizeof(T))};
}

struct ScaleOffset {
    double scale = 1.0;
    double offset = 0.0;
};

bool isIdentity(const ScaleOffset& scaleOffset);

RowMajorMatrix<uint8_t> firstChannelToUInt8Matrix(const Image& image);
RowMajorMatrix<int32_t> toArgb32Matrix(const Image& image);

// Exact range for |p| < FLT_EPSILON, otherwise the values at the p and (100 - p) percentiles.
PixelRange channelValueRange(const Image& image, int64_t physicalChannel, float percentile);
PixelRange imageValueRange(const Image& image, float percentile);
// A fixed setting as it stands, a dynamic one from the image; throws UnknownPixelType for an
// image of an unknown pixel type whatever the setting.
PixelRange valueRange(const Image& image, const converters::PixelRangeSetting& setting);
template <typename T>
PixelRange percentileRange(const ChannelView<T>& view, float percentile);
PixelRange percentileRange(const RowMajorMatrix<float>& values, float percentile);

// Band as float: scale * x + offset, with offset / scale truncated to an integer for integer samples.
RowMajorMatrix<float> channelToFloat(const Image& image, const ScaleOffset& scaleOffset, int64_t physicalChannel);

RowMajorMatrix<uint8_t> readFirstChannelUInt8(const std::string& path);
RowMajorMatrix<int32_t> readArgb32(const std::string& path);

} // namespace kwarel::ioimage
