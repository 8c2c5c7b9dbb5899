/*
 * Describes how the samples of an image lie in one flat byte buffer, either band after band or
 * with the channels of a pixel side by side. The buffer length, channel starts and sample steps
 * are computed from the fields on each call, so changing a field changes them at once. It holds no
 * samples itself.
 */
#pragma once

#include "ioimage/ImageProperties.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace kwarel::ioimage {

enum class MemoryOrder : int32_t {
    BandSequential = 0,
    PixelInterleaved = 1,
};

struct MemoryLayout {
    int64_t rowCount = 0;
    int64_t columnCount = 0;
    int64_t channelCount = 0;
    MemoryOrder memoryOrder = MemoryOrder::BandSequential;
    int64_t pixelSize = 1;
    int64_t bandStride = 1;              // bytes between pixels when interleaved
    // With {2, 1, 0}, logical channel 0 is stored as physical channel 2.
    std::vector<int32_t> channelsOrder;  // physical channel of each logical channel
    int64_t rowStride = 0;

    MemoryLayout() = default;
    MemoryLayout(int64_t rows, int64_t columns, int64_t channels, MemoryOrder order, int64_t pixelSize,
                 int64_t bandStride, std::vector<int32_t> channelsOrder);
    MemoryLayout(int64_t rows, int64_t columns, int64_t channels, MemoryOrder order, int64_t pixelSize,
                 int64_t bandStride, std::vector<int32_t> channelsOrder, int32_t rowAlignment);
    MemoryLayout(const BasicImageProperties& properties, MemoryOrder order, int64_t bandStride,
                 std::vector<int32_t> channelsOrder);
    MemoryLayout(const BasicImageProperties& properties, MemoryOrder order, int64_t bandStride,
                 std::vector<int32_t> channelsOrder, int64_t rowStride);
    // Differs from the constructor above only in its last argument, a row alignment instead of a
    // stride; the separate name keeps the two integers from being confused.
    static MemoryLayout aligned(const BasicImageProperties& properties, MemoryOrder order, int64_t bandStride,
                                std::vector<int32_t> channelsOrder, int32_t rowAlignment);

    // Bytes between horizontally adjacent samples of one channel.
    int64_t pixelStep() const { return memoryOrder == MemoryOrder::PixelInterleaved ? bandStride : pixelSize; }
    int64_t bufferLength() const
    {
        // An interleaved row already holds all channels, a sequential one just one. For 2 rows of
        // 4 one-byte pixels in 3 channels without padding: 12 * 2 = 24, or 4 * 2 * 3 = 24.
        return memoryOrder == MemoryOrder::PixelInterleaved ? rowStride * rowCount : rowStride * rowCount * channelCount;
    }
    // Byte offset of the first sample of a physical channel.
    int64_t channelOffset(int64_t physicalChannel) const
    {
        return memoryOrder == MemoryOrder::PixelInterleaved ? physicalChannel * pixelSize
                                                            : physicalChannel * pixelSize * columnCount * rowCount;
    }

    // Compares every field, so layouts of the same image with different row strides are unequal.
    friend bool operator==(const MemoryLayout&, const MemoryLayout&) = default;
};

std::ostream& operator<<(std::ostream& out, const MemoryLayout& layout);

} // namespace kwarel::ioimage
