#include "agIndex/files/ColorMappedIndex.h"

#include "coordinates/GeoImageTransform.h"
#include "files/IndexOutput.h"
#include "utils/Log.h"

#include <algorithm>

namespace corv::agIndex {

imageio::InfoAndImage ColorImageGenerator::process(imageio::InfoAndImage&& tile) const
{
    // A tile the tiler hands on without pixels would be dereferenced as null below; it passes on
    // empty instead.
    if (!detail::hasPixels(tile))
        return detail::tileResult(tile, nullptr);
    const auto& values = image::imageCast<float>(*tile.image->image());
    return detail::tileResult(
        tile, std::make_unique<image::Image<std::uint8_t>>(colorizeIndexImage(values, transfer_, map_, *range_)));
}

bool colorMapFromIndex(const std::string& outputPath, const imageio::GeoTiffReader& source, ColorMap map,
                       const image::Histogram<float>& transfer, const std::function<bool(float)>& progress, bool jpeg,
                       const std::optional<OutOfRangeProperties>& range, double scaleFactor,
                       imageio::OverviewsMode overviewsMode)
{
    using imageio::OverviewsMode;
    // Checked before the output exists: a refused factor would otherwise leave a closed, tile-less
    // file at the export's path that passes for a finished export.
    imageio::checkPowerOfTwoScale(scaleFactor);
    const std::vector<image::BandInfo> bands = {image::BandInfo(image::BandType::Blue),
                                                image::BandInfo(image::BandType::Green),
                                                image::BandInfo(image::BandType::Red),
                                                image::BandInfo(image::BandType::Alpha)};
    imageio::TiffWriterOptions options;
    source.metadata().copyTo(options, false);
    options.compression = jpeg ? imageio::TiffCompression::Jpeg : imageio::TiffCompression::Lzw;
    options.tiled = source.isTiled();
    if (overviewsMode == OverviewsMode::InternalOverviews || overviewsMode == OverviewsMode::CloudOptimized) {
        options.forceBigTiff = true;
        options.tiled = true;
    }
    // The cloud-optimised rewrite compresses by the flag; its input stays lossless.
    if (overviewsMode == OverviewsMode::CloudOptimized)
        options.compression = imageio::TiffCompression::Lzw;

    const auto& units = source.geoImageTransformUnits();
    const auto rows = static_cast<std::int64_t>(static_cast<double>(source.height()) / scaleFactor);
    const auto cols = static_cast<std::int64_t>(static_cast<double>(source.width()) / scaleFactor);
    // The tiler reads through readers of its own; the source reader only names the file.
    auto& reader = const_cast<imageio::GeoTiffReader&>(source);
    auto writer = std::make_unique<imageio::GeoTiffWriter>(
        outputPath, units.crs(), geoimage::offsetAndScaleTransform(units.matrix(), 0, 0, scaleFactor), rows, cols,
        bands, image::UInt8, options);
    ColorImageGenerator generator(image::DimensionsT(rows, cols), transfer, map, range);
    const float share = overviewsMode == OverviewsMode::NoOverviews ? 1.0f : 0.5f;
    std::function<bool(float)> tiles;
    if (progress)
        tiles = [&progress, share](float f) { return progress(share * f); };
    const auto tileSize = imageio::defaultTileSize(*writer, reader);
    imageio::Tiler<ColorImageGenerator> tiler(reader, generator, tileSize, *writer, scaleFactor);
    if (!tiler.runMultiThreaded(tiles)) {
        CORV_LOG(log::Info) << "Process cancelled";
        writer.reset();
        return false;
    }
    writer.reset();
    std::function<bool(float)> overviews;
    if (progress)
        overviews = [&progress, share](float f) { return progress(std::min(1.0f, 0.5f + share * f)); };
    return imageio::finishOverviews(outputPath, overviews, overviewsMode, false, jpeg, "");
}

bool colorMapFromIndex(const std::string& outputPath, const std::string& sourcePath, ColorMap map,
                       const image::Histogram<float>& transfer, const std::function<bool(float)>& progress, bool jpeg,
                       const std::optional<OutOfRangeProperties>& range, double scaleFactor,
                       imageio::OverviewsMode overviewsMode)
{
    // Only a GeoTIFF is opened: a virtual raster renamed ".tif" would make the reader open the
    // files or URLs it names.
    detail::requireGeoTiffFile(sourcePath);
    imageio::GeoTiffReader reader(sourcePath);
    return colorMapFromIndex(outputPath, reader, map, transfer, progress, jpeg, range, scaleFactor, overviewsMode);
}

} // namespace corv::agIndex
