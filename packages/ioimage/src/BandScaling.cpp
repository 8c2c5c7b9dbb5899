/*
 * Turns the channels of an image into float matrices scaled so that a chosen value range lands on
 * 0 to 1. A setting yields a range, fixed or measured from the samples; the range yields a scale
 * and offset; and that one pair is applied to every channel, which keeps the bands' relative
 * levels.
 */
#include "ioimage/converters/Conversions.h"
#include "ioimage/readers/ImageReaderDriver.h"

#include <cfloat>
#include <cmath>

namespace kwarel::ioimage {

PixelRange valueRange(const Image& image, const converters::PixelRangeSetting& setting)
{
    pixelRange(image.properties().pixelType);  // rejects an unknown pixel type first
    if (const auto* fixed = std::get_if<PixelRange>(&setting)) return *fixed;
    return imageValueRange(image, std::get<converters::DynamicRange>(setting).percentileToIgnore);
}

} // namespace kwarel::ioimage

namespace kwarel::ioimage::converters {

// Maps min to 0 and max to 1: {50, 250} gives scale 0.005 and offset -0.25, so 150 becomes 0.5.
// Values outside the range are not clamped.
ScaleOffset scaleAndOffset(const PixelRange& range)
{
    const float d = range.max - range.min;
    // A flat range would divide by zero; channelToFloat turns the {0, 0} pair into an all-zero
    // band.
    if (std::fabs(d) < FLT_EPSILON) return {0.0, 0.0};
    const double scale = 1.0 / static_cast<double>(d);
    return {scale, -static_cast<double>(range.min) * scale};
}

ScaleOffset scaleAndOffset(const Image& image, const PixelRangeSetting& setting)
{
    return scaleAndOffset(valueRange(image, setting));
}

// Bands come out in channelsOrder, which may differ from their order in memory.
BandList toScaledBands(const Image& image, const ScaleOffset& scaleOffset)
{
    BandList bands;
    for (const auto channel : image.buffer().layout().channelsOrder)
        bands.push_back(channelToFloat(image, scaleOffset, channel));
    return bands;
}

BandList toNormalizedBands(const Image& image, const PixelRangeSetting& setting)
{
    return toScaledBands(image, scaleAndOffset(image, setting));
}

BandList readScaledBands(const std::string& path, const ScaleOffset& scaleOffset,
                         const std::optional<ImageFormat>& hint)
{
    return toScaledBands(*readers::readImage({path, 0}, hint), scaleOffset);
}

BandList readNormalizedBands(const std::string& path, const std::optional<ImageFormat>& hint)
{
    const auto image = readers::readImage({path, 0}, hint);
    return toNormalizedBands(*image, defaultPixelRangeAndWeights(image->properties()).range);
}

} // namespace kwarel::ioimage::converters
