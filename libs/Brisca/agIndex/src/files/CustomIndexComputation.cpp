#include "agIndex/files/CustomIndexComputation.h"

#include "agIndex/formula/CustomFormula.h"
#include "files/IndexOutput.h"
#include "image/Matrix.h"
#include "imageio/tiler.h"

#include <chrono>

namespace corv::agIndex {

namespace {

// The tiler's processor: the formula over each tile; a tile it cannot compute is not written.
class TileCustomIndexComputer {
public:
    TileCustomIndexComputer(std::string formula, const image::DimensionsT& dimensions)
        : formula(std::move(formula)), dimensions(dimensions)
    {
    }
    image::DimensionsT outputDimensions() const { return dimensions; }
    imageio::InfoAndImage process(imageio::InfoAndImage&& tile) const;
    imageio::InfoAndImage processTile(imageio::InfoAndImage&& tile) const { return process(std::move(tile)); }

private:
    std::string formula;
    image::DimensionsT dimensions;
};

} // namespace

imageio::InfoAndImage TileCustomIndexComputer::process(imageio::InfoAndImage&& tile) const
{
    // A tile the formula cannot be computed on stays without image and is not written.
    if (!detail::hasPixels(tile))
        return detail::tileResult(tile, nullptr);
    return detail::tileResult(tile, computeCustomIndexImage(*tile.image->image(), formula));
}

bool isReadableGeoTiff(const std::string& path)
{
    try {
        // Only a GeoTIFF counts: a virtual raster renamed ".tif" would make the reader open the
        // files or URLs it names.
        detail::requireGeoTiffFile(path);
        imageio::GeoTiffReader reader(path);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

CustomIndexResult computeCustomIndex(const std::string& outputPath, const std::string& inputPath,
                                     const std::string& formula, const std::function<bool(float)>& progress)
{
    if (!isReadableGeoTiff(inputPath))
        return {CustomIndexStatus::InputNotReadable, 0.0, 0.0};
    const auto start = std::chrono::steady_clock::now();
    imageio::GeoTiffReader reader(inputPath);
    if (checkFormulaVariables(bandVariableNames(reader.bandInfos()), formula).error != FormulaError::None)
        return {CustomIndexStatus::InvalidFormula, 0.0, 0.0};
    auto writer = detail::createIndexWriter(outputPath, reader, usedBandIndices(reader.bandInfos(), formula));
    TileCustomIndexComputer computer(formula, image::DimensionsT(reader.height(), reader.width()));
    if (!detail::runIndexTiler(reader, computer, std::move(writer), progress, "Custom index computation finished"))
        return {CustomIndexStatus::RunFailed, 0.0, 0.0};
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const double nanoseconds = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count());
    return {CustomIndexStatus::Succeeded,
            static_cast<double>(reader.width()) * static_cast<double>(reader.height()) * 1e-9, nanoseconds / 6e10};
}

} // namespace corv::agIndex
