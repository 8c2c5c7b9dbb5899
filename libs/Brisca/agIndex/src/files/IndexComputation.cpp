#include "agIndex/files/IndexComputation.h"

#include "files/IndexOutput.h"
#include "imageio/TiffReader.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <limits>
#include <vector>

namespace corv::agIndex {

namespace {

// The tiler's processor of the built-in indices: one float band of the kind per tile (zero when
// the tile's bands cannot give it).
class TileIndexComputer {
public:
    TileIndexComputer(std::int32_t type, float scale, std::int64_t sourceHeight, std::int64_t sourceWidth)
        : type_(type), scale_(scale), height_(sourceHeight), width_(sourceWidth)
    {
    }

    image::DimensionsT outputDimensions() const { return {height_, width_}; }
    imageio::InfoAndImage process(imageio::InfoAndImage&& tile) const;
    // The tiler's name for process.
    imageio::InfoAndImage processTile(imageio::InfoAndImage&& tile) const { return process(std::move(tile)); }

private:
    std::int32_t type_;
    float scale_;
    std::int64_t height_;
    std::int64_t width_;
};

imageio::InfoAndImage TileIndexComputer::process(imageio::InfoAndImage&& tile) const
{
    if (!detail::hasPixels(tile))
        return detail::tileResult(tile, nullptr);
    return detail::tileResult(tile, std::make_unique<image::Image<float>>(computeIndexImage(*tile.image->image(), type_, scale_)));
}

} // namespace

float indexScale(imageio::GeoTiffReader& reader, std::int32_t type)
{
    if (type != TGI && type != MCARI)
        return kUnusedScale;
    const auto infos = reader.bandInfos();
    std::vector<std::size_t> bands;
    for (const auto& requirement : indexBandRequirements().at(type)) {
        const std::size_t band = image::firstBandOfTypes(infos, requirement);
        if (band < reader.bandCount())
            bands.push_back(band);
    }
    float scale = -std::numeric_limits<float>::max();
    for (const std::size_t band : bands)
        scale = std::max(scale, static_cast<float>(reader.bandMinMax(band, {}).second));
    if (reader.pixelType() != image::Float32)
        scale = detail::powerOfTwoScale(scale);
    return scale;
}

std::vector<std::string> indexBandDescriptions(const std::vector<std::string>& sourceDescriptions,
                                               const std::vector<std::size_t>& usedBands)
{
    if (sourceDescriptions.size() < 2)
        return sourceDescriptions;
    std::set<std::string> used;
    for (const std::size_t band : usedBands) {
        if (band >= sourceDescriptions.size())
            break;
        used.insert(sourceDescriptions[band]);
    }
    return {used.begin(), used.end()};
}

bool computeIndex(const std::string& outputPath, const std::string& inputPath, std::int32_t type,
                  const std::function<bool(float)>& progress)
{
    // Only a GeoTIFF is opened: a virtual raster renamed ".tif" would otherwise make the reader
    // open the files or URLs it names (the check throws std::runtime_error "Not a GeoTIFF file: ").
    detail::requireGeoTiffFile(inputPath);
    imageio::GeoTiffReader reader(inputPath);
    const auto infos = reader.bandInfos();
    const auto available = availableIndices(infos, true);
    if (std::find(available.begin(), available.end(), type) == available.end())
        return false;
    // Without a SWIR band in NDMI's range every tile would stay zero: an all-zero layer would be
    // reported as a computed index. Nothing is made.
    if (type == NDMI && !selectSwirBand(infos))
        return false;
    const float scale = indexScale(reader, type);
    auto writer = detail::createIndexWriter(outputPath, reader, indexBandIndices(infos, type));
    TileIndexComputer computer(type, scale, reader.height(), reader.width());
    return detail::runIndexTiler(reader, computer, std::move(writer), progress, "Index computation finished");
}

} // namespace corv::agIndex
