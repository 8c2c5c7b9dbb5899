#pragma once

// Rendering a GeoTIFF into an 8-bit RGB(A) GeoTIFF tile by tile, and the display value range
// of a raster from its histograms.

#include "agIndex/FalseColorComposite.h"
#include "image/Histogram.h"
#include "imageio/TiffIo.h"
#include "imageio/TiffReader.h"
#include "imageio/tiler.h"

#include <cstdint>
#include <string>

namespace corv::imageio {

// The value range stretched to 0..255; {0, 0} leaves it to each tile.
struct MinMaxValue {
    double min = 0.0;
    double max = 0.0;
};

// Tile processor of the RGBA rendering.
class RgbConverter {
public:
    RgbConverter(const image::DimensionsT& dimensions, const MinMaxValue& range,
                 const falseColorComposite::FalseColorCompositeData& composite)
        : dimensions_(dimensions), range_(range), composite_(composite)
    {
    }
    image::DimensionsT outputDimensions() const { return dimensions_; }
    InfoAndImage processTile(InfoAndImage&& tile) const;

private:
    image::DimensionsT dimensions_;
    MinMaxValue range_;
    const falseColorComposite::FalseColorCompositeData& composite_;
};

bool convertToRGBAU8(const std::string& destination, GeoTiffReader& source, const MinMaxValue& range,
                     const falseColorComposite::FalseColorCompositeData& composite, const ProgressCallback& progress,
                     bool lossy, double scale, OverviewsMode mode);
bool convertToRGBAU8(const std::string& destination, const std::string& source, const MinMaxValue& range,
                     const falseColorComposite::FalseColorCompositeData& composite, const ProgressCallback& progress,
                     bool lossy, double scale, OverviewsMode mode);

// The display range of a raster: {0, 255} for 8-bit RGB, else from the histograms of its
// display bands with 0.1 % of the samples cut at each end (integer maxima to their bit depth).
MinMaxValue computeMinMaxValue(GeoTiffReader& source, const ProgressCallback& progress);
// Lower edge of the first bin, from the top, where more than count samples lie above; 0 if none.
double upperValueForCount(const image::Histogram<std::uint64_t>& histogram, double count);
// Lower edge of the first bin, from the bottom, where more than count samples lie below; 0 if none.
double lowerValueForCount(const image::Histogram<std::uint64_t>& histogram, double count);
// The smallest 2^j - 1 not below the truncated value for integer types; float unchanged.
double bitDepthCeiling(double value, int pixelType);

} // namespace corv::imageio
