#include "agIndex/files/IndexComputation.h"

#include "files/IndexOutput.h"
#include "imageio/TiffReader.h"

#include <algorithm>

namespace corv::agIndex {

imageio::InfoAndImage TileIndexComputer::process(imageio::InfoAndImage&& tile) const
{
    imageio::InfoAndImage out;
    out.row = tile.row;
    out.col = tile.col;
    out.rows = tile.rows;
    out.cols = tile.cols;
    if (!tile.image || !tile.image->image())
        return out;
    auto index = std::make_unique<image::Image<float>>(computeIndexImage(*tile.image->image(), type_, scale_));
    out.image = std::make_unique<geoimage::GeolocatedImage>(std::move(index), tile.image->transform());
    return out;
}

float indexScale(imageio::GeoTiffReader& reader, std::int32_t type)
{
    if (type != TGI && type != MCARI)
        return kUnusedScale;
    const auto infos = reader.bandInfos();
    float scale = -std::numeric_limits<float>::max();
    for (const auto& requirement : indexBandRequirements().at(type)) {
        const std::size_t band = image::firstBandOfTypes(infos, requirement);
        if (band >= reader.bandCount())
            continue;
        const float maximum = static_cast<float>(reader.bandMinMax(band, {}).second);
        scale = std::max(scale, maximum);
    }
    if (reader.pixelType() != image::Float32)
        scale = reflectanceScale(scale);
    return scale;
}

bool computeIndex(const std::string& outputPath, const std::string& inputPath, std::int32_t type,
                  const std::function<bool(float)>& progress)
{
    detail::registerGdalDrivers();
    imageio::GeoTiffReader reader(inputPath);
    const auto infos = reader.bandInfos();
    const auto available = availableIndices(infos, true);
    if (std::find(available.begin(), available.end(), type) == available.end())
        return false;
    // Without a SWIR band in NDMI's range every tile would stay zero: nothing to make.
    if (type == NDMI && !selectSwirBand(infos))
        return false;
    const float scale = indexScale(reader, type);
    auto writer = detail::createIndexWriter(outputPath, reader);
    TileIndexComputer computer(type, scale, reader.height(), reader.width());
    return detail::runIndexTiler(reader, computer, std::move(writer), progress, "Index computation finished");
}

} // namespace corv::agIndex
