#include "agIndex/files/IndexComputation.h"

#include "files/IndexOutput.h"
#include "imageio/TiffReader.h"

#include <algorithm>
#include <future>
#include <limits>
#include <vector>

namespace corv::agIndex {

imageio::InfoAndImage TileIndexComputer::process(imageio::InfoAndImage&& tile) const
{
    if (!detail::hasPixels(tile))
        return detail::tileResult(tile, nullptr);
    return detail::tileResult(tile, std::make_unique<image::Image<float>>(computeIndexImage(*tile.image->image(), type_, scale_)));
}

float indexScale(imageio::GeoTiffReader& reader, std::int32_t type)
{
    if (type != TGI && type != MCARI)
        return kUnusedScale;
    const auto infos = reader.bandInfos();
    // One full pass per operand band, the bands side by side, each through a reader of its own.
    std::vector<std::future<double>> maxima;
    for (const auto& requirement : indexBandRequirements().at(type)) {
        const std::size_t band = image::firstBandOfTypes(infos, requirement);
        if (band >= reader.bandCount())
            continue;
        maxima.push_back(std::async(std::launch::async, [path = reader.path(), band] {
            imageio::GeoTiffReader own(path);
            return own.bandMinMax(band, {}).second;
        }));
    }
    float scale = -std::numeric_limits<float>::max();
    for (auto& maximum : maxima)
        scale = std::max(scale, static_cast<float>(maximum.get()));
    if (reader.pixelType() != image::Float32)
        scale = reflectanceScale(scale);
    return scale;
}

bool computeIndex(const std::string& outputPath, const std::string& inputPath, std::int32_t type,
                  const std::function<bool(float)>& progress)
{
    detail::requireGeoTiffFile(inputPath);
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
