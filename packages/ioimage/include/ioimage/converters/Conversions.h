#pragma once

#include "ioimage/ChannelView.h"
#include "ioimage/ImageFormat.h"
#include "ioimage/converters/PixelRangeAndWeights.h"

#include <optional>
#include <string>
#include <vector>

namespace kwarel::ioimage::converters {

using BandList = std::vector<RowMajorMatrix<float>>;

// (scale, offset) mapping min to 0 and max to 1; (0, 0) for a range of zero width.
ScaleOffset scaleAndOffset(const PixelRange& range);
ScaleOffset scaleAndOffset(const Image& image, const PixelRangeSetting& setting);
// Bands in logical order.
BandList toScaledBands(const Image& image, const ScaleOffset& scaleOffset);
inline BandList bandsAsFloat(const Image& image, const ScaleOffset& scaleOffset)
{
    return toScaledBands(image, scaleOffset);
}
BandList toNormalizedBands(const Image& image, const PixelRangeSetting& setting);
BandList readScaledBands(const std::string& path, const ScaleOffset& scaleOffset,
                         const std::optional<ImageFormat>& hint = std::nullopt);
BandList readNormalizedBands(const std::string& path, const std::optional<ImageFormat>& hint = std::nullopt);

// Weighted sum of the bands mapped onto [0, 1] (or [0, 255]); not clamped.
RowMajorMatrix<float> toLuminance(const Image& image, const PixelRangeAndWeights& parameters, bool scaleTo255);
// The tile reader's name for it: one float band of the weighted bands.
inline RowMajorMatrix<float> convertToFloat(const Image& image, const PixelRangeAndWeights& parameters, bool scaleTo255)
{
    return toLuminance(image, parameters, scaleTo255);
}
RowMajorMatrix<float> readLuminance(const std::string& path, const std::optional<ImageFormat>& hint = std::nullopt);
RowMajorMatrix<uint8_t> readLuminance8(const std::string& path, const std::optional<ImageFormat>& hint = std::nullopt);

// One 0xAARRGGBB word per pixel, alpha 255.
RowMajorMatrix<uint32_t> toRGB(const Image& image, const PixelRangeAndWeights& parameters);
RowMajorMatrix<uint32_t> packRGB(const RowMajorMatrix<float>& red, const RowMajorMatrix<float>& green,
                                 const RowMajorMatrix<float>& blue, float percentile);
RowMajorMatrix<uint32_t> readRGB(const std::string& path, const std::optional<ImageFormat>& hint = std::nullopt);

} // namespace kwarel::ioimage::converters

namespace kwarel::ioimage {

// The image file as one float band in [0, 1] (the luminance of its bands): readLuminance by the
// name its pipeline callers use.
inline RowMajorMatrix<float> readGrayscaleImage(const std::string& path)
{
    return converters::readLuminance(path);
}

} // namespace kwarel::ioimage
