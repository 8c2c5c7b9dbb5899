/*
 * Maps a pixel type code to its lowercase name; other codes give "unknown" without failing.
 */
#include "image/PixelType.h"

namespace corv::image {

std::string pixelTypeName(int code)
{
    switch (code) {
    case UInt8: return "uint8";
    case UInt16: return "uint16";
    case Float32: return "float32";
    case Int32: return "int32";
    default: return "unknown";
    }
}

} // namespace corv::image
