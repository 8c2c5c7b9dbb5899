/*
 * Gives the storage size and nominal value range of each pixel type, and throws for a value
 * outside the enumeration, such as one cast from an integer.
 */
#include "ioimage/PixelType.h"

#include "ioimage/Errors.h"

#include <cfloat>

namespace kwarel::ioimage {

int64_t pixelSize(PixelType type)
{
    switch (type) {
    case PixelType::UInt8: return 1;
    // Twelve-bit samples take two bytes each.
    case PixelType::UInt12:
    case PixelType::UInt16: return 2;
    case PixelType::Float32: return 4;
    }
    throw UnknownPixelType("Unknown PixelType");
}

PixelRange pixelRange(PixelType type)
{
    switch (type) {
    case PixelType::UInt8: return {0.0f, 255.0f};
    case PixelType::UInt12: return {0.0f, 4095.0f};
    case PixelType::UInt16: return {0.0f, 65535.0f};
    case PixelType::Float32: return {-FLT_MAX, FLT_MAX};
    }
    throw UnknownPixelType("Unknown PixelType");
}

} // namespace kwarel::ioimage
