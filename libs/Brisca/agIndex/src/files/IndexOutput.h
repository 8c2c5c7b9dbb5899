#pragma once

#include "agIndex/files/IndexComputation.h"
#include "files/IndexComputationSteps.h"
#include "image/BandType.h"
#include "imageio/TiffReader.h"
#include "imageio/TiffWriter.h"
#include "imageio/tiler.h"
#include "utils/Log.h"

#include <gdal.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>

// The float index GeoTIFF that the built-in and the custom index computations write.
namespace corv::agIndex::detail {

inline void registerGdalDrivers()
{
    static std::once_flag once;
    std::call_once(once, [] { GDALAllRegister(); });
}

// Raster files named by users open as GeoTIFF or not at all: a virtual raster renamed ".tif" would
// otherwise read other files or URLs. std::runtime_error when the GeoTIFF driver does not know
// the file.
inline void requireGeoTiffFile(const std::string& path)
{
    registerGdalDrivers();
    const char* const allowed[] = {"GTiff", nullptr};
    if (!GDALIdentifyDriverEx(path.c_str(), GDAL_OF_RASTER, allowed, nullptr))
        throw std::runtime_error("Not a GeoTIFF file: " + path);
}

// The tile's result: its rectangle and, once computed, an image georeferenced like the tile.
inline imageio::InfoAndImage tileResult(const imageio::InfoAndImage& tile, std::unique_ptr<image::ImageBase> image)
{
    imageio::InfoAndImage out;
    out.row = tile.row;
    out.col = tile.col;
    out.rows = tile.rows;
    out.cols = tile.cols;
    if (image)
        out.image = std::make_unique<geoimage::GeolocatedImage>(std::move(image), tile.image->units());
    return out;
}

inline bool hasPixels(const imageio::InfoAndImage& tile) { return tile.image && tile.image->image(); }

// Removes a discarded output and its side files.
inline void removeOutput(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    for (const auto& side : imageio::sideFilePaths(path))
        std::filesystem::remove(side, ignored);
}

// One float band of band type Index with the source's georeference, tiling and acquisition
// metadata, listing the radiometric corrections of the source bands it reads.
inline std::unique_ptr<imageio::GeoTiffWriter> createIndexWriter(const std::string& outputPath,
                                                                  const imageio::GeoTiffReader& reader,
                                                                  const std::vector<std::size_t>& usedBands)
{
    imageio::TiffWriterOptions options;
    const auto metadata = reader.metadata();
    metadata.copyTo(options, false);
    options.radiometricCorrections = indexBandDescriptions(metadata.radiometricCorrections, usedBands);
    options.tiled = reader.isTiled();
    return std::make_unique<imageio::GeoTiffWriter>(outputPath, reader.geoImageTransformUnits(),
                                                    std::vector<image::BandInfo>{image::BandInfo(image::BandType::Index)},
                                                    image::Float32, options);
}

// Runs the tiler over the processor into the writer. On failure logs `failure` at info level and
// removes the output; true when every tile was written and flushed.
template <class Processor>
bool runIndexTiler(imageio::GeoTiffReader& reader, Processor& processor,
                   std::unique_ptr<imageio::GeoTiffWriter> writer, const std::function<bool(float)>& progress,
                   const char* failure)
{
    const std::string path = writer->path();
    const auto tileSize = imageio::defaultTileSize(*writer, reader);
    imageio::Tiler<Processor> tiler(reader, processor, tileSize, *writer, 1.0);
    const bool done = tiler.runMultiThreaded(progress);
    if (!done) {
        CORV_LOG(log::Info) << failure;
        writer->discardOnClose();
    }
    writer.reset();
    // A discarded file can still stand on disk half-made; it and its side files go, so that no
    // partial index is taken for a finished one.
    if (!done)
        removeOutput(path);
    return done;
}

} // namespace corv::agIndex::detail
