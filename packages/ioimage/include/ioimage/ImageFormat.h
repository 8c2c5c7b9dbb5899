#pragma once

#include <cstdint>

namespace kwarel::ioimage {

enum class ImageFormat : int32_t {
    Tiff = 0,
    Png = 1,
    Jpeg = 2,
    FlirRadiometricJpeg = 3,  // JPEG carrying a FLIR raw thermal image
    DjiRadiometricJpeg = 4,   // JPEG carrying a DJI raw thermal image
};

} // namespace kwarel::ioimage
