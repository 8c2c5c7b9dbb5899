#pragma once

#include "agIndex/ColorMap.h"
#include "image/Histogram.h"
#include "imageio/TiffIo.h"
#include "imageio/TiffReader.h"
#include "imageio/tiler.h"

#include <functional>
#include <optional>
#include <string>

// A float index GeoTIFF rendered through a colour ramp into an 8-bit RGBA GeoTIFF, tile by tile.
namespace corv::agIndex {

// The tiler's processor: colours each float tile (std::bad_cast for other pixel types).
class ColorImageGenerator {
public:
    ColorImageGenerator(const image::DimensionsT& outputDimensions, image::Histogram<float> transfer, ColorMap map,
                        const std::optional<OutOfRangeProperties>& range)
        : dimensions_(outputDimensions), transfer_(std::move(transfer)), map_(map), range_(&range)
    {
    }
    image::DimensionsT outputDimensions() const { return dimensions_; }
    imageio::InfoAndImage process(imageio::InfoAndImage&& tile) const;
    imageio::InfoAndImage processTile(imageio::InfoAndImage&& tile) const { return process(std::move(tile)); }

private:
    image::DimensionsT dimensions_;
    image::Histogram<float> transfer_;
    ColorMap map_;
    // The caller's range, which outlives the run.
    const std::optional<OutOfRangeProperties>* range_;
};

// Writes the coloured copy of the index raster, scaleFactor (1, 2, 4, ...) times smaller in each
// direction, then gives it the overviews of the mode. Progress receives [0, 1] and returns false
// to cancel (may be empty). True when the file and its overviews are complete; false when
// cancelled, when the tiled run failed or when the overview step failed.
// std::runtime_error "scale factor to process an image must be a power of 2." once the output
// exists, which is then closed without tiles (before it for a factor of 0 or less); reader and
// writer errors pass through.
bool colorMapFromIndex(const std::string& outputPath, const imageio::GeoTiffReader& source, ColorMap map,
                       const image::Histogram<float>& transfer, const std::function<bool(float)>& progress, bool jpeg,
                       const std::optional<OutOfRangeProperties>& range, double scaleFactor,
                       imageio::OverviewsMode overviewsMode);
bool colorMapFromIndex(const std::string& outputPath, const std::string& sourcePath, ColorMap map,
                       const image::Histogram<float>& transfer, const std::function<bool(float)>& progress, bool jpeg,
                       const std::optional<OutOfRangeProperties>& range, double scaleFactor,
                       imageio::OverviewsMode overviewsMode);

} // namespace corv::agIndex
