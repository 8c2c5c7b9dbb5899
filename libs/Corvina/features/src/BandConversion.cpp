/*
 * Turns one band of an image into 8-bit pixels, choosing the conversion by pixel type. Both
 * scaling helpers go over the band twice, because the factor comes from its extreme values and
 * must be known before the first pixel is written. The same input value can therefore map to
 * different outputs in two images.
 */
#include "features/BinaryFeatures.h"
#include "AdaptiveExtraction.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace corv::features {

namespace {

template <class T>
corv::image::Matrix<std::uint8_t> integerToUInt8(const corv::image::Matrix<T>& in)
{
    corv::image::Matrix<std::uint8_t> out(in.rows(), in.cols());
    std::int64_t maxValue = 0;
    const T* p = in.data();
    const Eigen::Index n = in.size();
    for (Eigen::Index i = 0; i < n; ++i)
        maxValue = std::max<std::int64_t>(maxValue, static_cast<std::int64_t>(p[i]));
    // A maximum of 255 or less keeps shift 0. A maximum of 4095 gives shift 4, so 4095 becomes 255
    // and 1000 becomes 62; negative values become 0 below.
    int shift = 0;
    while ((maxValue >> shift) > 255)
        ++shift;
    std::uint8_t* o = out.data();
    for (Eigen::Index i = 0; i < n; ++i) {
        const auto v = static_cast<std::int64_t>(p[i]);
        o[i] = v <= 0 ? std::uint8_t(0) : static_cast<std::uint8_t>(std::min<std::int64_t>(v >> shift, 255));
    }
    return out;
}

corv::image::Matrix<std::uint8_t> floatToUInt8(const corv::image::Matrix<float>& in)
{
    corv::image::Matrix<std::uint8_t> out(in.rows(), in.cols());
    const float* p = in.data();
    const Eigen::Index n = in.size();
    float lo = std::numeric_limits<float>::infinity();
    float hi = -std::numeric_limits<float>::infinity();
    for (Eigen::Index i = 0; i < n; ++i) {
        if (std::isfinite(p[i])) {
            lo = std::min(lo, p[i]);
            hi = std::max(hi, p[i]);
        }
    }
    std::uint8_t* o = out.data();
    // Minus infinity when no pixel is finite and 0 for a constant band; the test below then writes
    // zeros instead of dividing by it.
    const double range = static_cast<double>(hi) - static_cast<double>(lo);
    for (Eigen::Index i = 0; i < n; ++i) {
        if (!std::isfinite(p[i]) || !(range > 0.0)) {
            o[i] = 0;
            continue;
        }
        // The cast truncates: with lo 2 and hi 4, a pixel of 3 gives 127.5 and is stored as 127.
        const double v = (static_cast<double>(p[i]) - lo) / range * 255.0;
        o[i] = static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
    }
    return out;
}

} // namespace

corv::image::Matrix<std::uint8_t> bandToUInt8(const corv::image::ImageBase& image, std::size_t band)
{
    using namespace corv::image;
    switch (image.pixelType()) {
    case UInt8: return imageCast<std::uint8_t>(image).band(band).pixels;
    case UInt16: return integerToUInt8(imageCast<std::uint16_t>(image).band(band).pixels);
    case Int32: return integerToUInt8(imageCast<std::int32_t>(image).band(band).pixels);
    case Float32: return floatToUInt8(imageCast<float>(image).band(band).pixels);
    }
    throw std::invalid_argument("bandToUInt8: unknown pixel type");
}

} // namespace corv::features
