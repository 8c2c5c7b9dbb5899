/*
 * Builds masks that hold 1 for a valid pixel and 0 for an invalid one. alphaMask chooses the
 * threshold and dispatches on the pixel type to bandThresholdMask, which compares the Alpha band
 * with it. NaN pixels in the other bands are not looked at there; nanMask does that for one float
 * band.
 */
#include "image/ValidityMasks.h"

#include <cmath>

namespace corv::image {
namespace {

// Truncation toward zero without undefined behaviour for NaN or values beyond the 64-bit range.
std::int64_t truncateSaturating(float v)
{
    if (std::isnan(v))
        return 0;
    // This is the largest float below 2^63, so anything smaller in size fits the cast.
    if (v >= 9.2233715e18f)
        return std::numeric_limits<std::int64_t>::max();
    if (v <= -9.2233715e18f)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

template <class T>
T convertThreshold(float threshold)
{
    // The comparison with the pixels is strict, so cutting off the fraction is harmless: 127.5
    // becomes 127 for uint8, and 128 is still the first valid value. Out of range, the unsigned
    // types wrap: 300 becomes 44.
    if constexpr (std::is_same_v<T, float>) {
        return threshold;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        // Truncated toward zero; a threshold beyond the 32-bit range is held at its end, where the
        // plain conversion would be undefined.
        const auto t = truncateSaturating(threshold);
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(t, std::numeric_limits<std::int32_t>::min(),
                                                                    std::numeric_limits<std::int32_t>::max()));
    } else {
        // Low bits of the truncated value, as the unsigned comparison of the raster format expects.
        return static_cast<T>(static_cast<std::uint64_t>(truncateSaturating(threshold)));
    }
}

double defaultAlphaThreshold(int pixelType)
{
    switch (pixelType) {
    case UInt16: return 32767.5;
    case Int32: return 1073741824.0;
    default: return 127.5;
    }
}

} // namespace

// Only the first Alpha band counts. Without one, each pixel is valid, and an image without bands
// gives an empty mask.
template <class T>
MaskMatrix bandThresholdMask(const Image<T>& image, float threshold)
{
    const auto& bands = image.bands();
    for (const auto& b : bands) {
        if (b.type != BandType::Alpha)
            continue;
        const T t = convertThreshold<T>(threshold);
        MaskMatrix mask(b.pixels.rows(), b.pixels.cols());
        const T* a = b.pixels.data();
        std::uint8_t* m = mask.data();
        for (Eigen::Index i = 0; i < mask.size(); ++i)
            m[i] = t < a[i] ? 1 : 0;
        return mask;
    }
    if (!bands.empty())
        return MaskMatrix::Ones(bands.front().pixels.rows(), bands.front().pixels.cols());
    return MaskMatrix();
}

template MaskMatrix bandThresholdMask(const Image<std::uint8_t>&, float);
template MaskMatrix bandThresholdMask(const Image<std::uint16_t>&, float);
template MaskMatrix bandThresholdMask(const Image<float>&, float);
template MaskMatrix bandThresholdMask(const Image<std::int32_t>&, float);

MaskMatrix alphaMask(const ImageBase& image, double threshold)
{
    // Exactly -1 stands for the default of the pixel type; other negative values are used as
    // thresholds.
    const double t = threshold == -1.0 ? defaultAlphaThreshold(image.pixelType()) : threshold;
    MaskMatrix mask;
    visitImage(image, [&](const auto& typed) { mask = bandThresholdMask(typed, static_cast<float>(t)); });
    return mask;
}

MaskMatrix validPixelMask(const ImageBase& image, double threshold)
{
    return alphaMask(image, threshold);
}

MaskMatrix nanMask(const Matrix<float>& band)
{
    MaskMatrix mask(band.rows(), band.cols());
    const float* v = band.data();
    std::uint8_t* m = mask.data();
    // Only NaN is invalid here; infinities count as valid.
    for (Eigen::Index i = 0; i < band.size(); ++i)
        m[i] = std::isnan(v[i]) ? 0 : 1;
    return mask;
}

} // namespace corv::image
