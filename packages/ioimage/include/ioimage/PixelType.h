#pragma once

#include <cstdint>

namespace kwarel::ioimage {

enum class PixelType : int32_t {
    UInt8 = 0,
    UInt12 = 1,  // 12-bit values stored in 16 bits
    UInt16 = 2,
    Float32 = 3,
};

struct PixelRange {
    float min = 0.0f;
    float max = 0.0f;
    friend bool operator==(const PixelRange& a, const PixelRange& b) { return a.min == b.min && a.max == b.max; }
};

// Bytes per sample; throws UnknownPixelType outside the enumeration.
int64_t pixelSize(PixelType type);
// The value range a pixel type can hold; throws UnknownPixelType outside the enumeration.
PixelRange pixelRange(PixelType type);

} // namespace kwarel::ioimage
