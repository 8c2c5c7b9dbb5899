/*
 * Writes finished mosaic tiles to GeoTIFF files, or hands them to a callback, and writes per-tile
 * diagnostic rasters. A tile enters through writeResultTile, which either passes it on to
 * writeResults for one shared mosaic or gives it a file of its own. The shared mosaic and its
 * optional half-resolution level live in writers owned by the caller, opened at the first tile and
 * reused for the later ones. Sharpening comes before any output on each path. The diagnostic
 * functions all end in writeTileImages, which records the paths it writes.
 */
#include "stitching/ResultsIO.h"

#include "image/BandType.h"
#include "imageio/TiffWriter.h"
#include "stitching/HalfResolution.h"
#include "stitching/RunRecords.h"
#include "stitching/helper.h"
#include "utils/Log.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace corv::stitching {
namespace {

// Name of the first overview level written beside the mosaic while its tiles are written.
std::string halfResolutionLevelPath(const std::string& mosaicPath) { return mosaicPath + ".ovr1"; }

// Options shared by the single mosaic and the per-tile files, so both carry the same capture time,
// camera list and correction texts.
imageio::TiffWriterOptions mosaicOptions(const CameraMap& cameras, const BlenderParameters& parameters,
                                         const std::vector<std::string>& radiometricCorrections)
{
    imageio::TiffWriterOptions options;
    options.forceBigTiff = false;
    options.compression = imageio::TiffCompression::Default;
    options.jpegQuality = 75;
    options.sparseOk = false;
    options.bandInterleaved = false;
    const auto middle = middleCaptureTime(cameras);
    // A middle time below 1 counts as no usable UTC time. The time is then stored as text in the
    // field for an unknown zone, so that a local time is not passed off as UTC.
    if (middle.middle >= 1) {
        options.acquisitionTimeUtc = middle.middle;
        options.acquisitionDuration = static_cast<float>(middle.duration);
    } else {
        const auto text = middleCaptureTimeText(cameras);
        options.acquisitionDateTimeUnknownZone = text.middle;
        options.acquisitionDuration = text.duration;
    }
    options.manufacturerAndModel = cameraModelList(cameras);
    options.radiometricCorrections = radiometricCorrections;
    options.tiled = parameters.writeBlockyTiff;
    return options;
}

imageio::TiffWriterOptions debugOptions()
{
    imageio::TiffWriterOptions options;
    options.compression = imageio::TiffCompression::Default;
    options.tiled = true;
    return options;
}

// Wraps each plane as a one-band image so that it can go through writeTileImages. The empty matrix
// list passed at the end makes every plane use the tile's own geotransform.
template <class P>
void writePlanes(const Tiler& tiler, std::uint64_t tileIndex, const std::vector<image::BandInfo>& bands,
                 const std::vector<image::Matrix<P>>& planes, const std::string& directory, const std::string& name,
                 std::vector<std::vector<std::string>>& outputs)
{
    std::vector<image::Image<P>> images(planes.size());
    for (std::size_t i = 0; i < planes.size(); ++i) {
        images[i].resize(1, planes[i].rows(), planes[i].cols(), false);
        images[i].band(0).pixels = planes[i];
    }
    writeTileImages(tiler, tileIndex, bands, images, directory, name, outputs, {});
}

} // namespace

// Sends one tile to the callback or into the shared mosaic. Returns 0 on success and 4 when the
// mosaic write fails. The caller must pass the same two writer pointers for every tile of a run,
// because an empty mosaicWriter is what triggers opening the files.
template <class T>
int writeResults(const std::string& outputPath, image::Image<T>& tile, const Tiler& tiler, std::uint64_t tileIndex,
                 std::unique_ptr<imageio::GeoTiffWriter>& mosaicWriter,
                 std::unique_ptr<imageio::GeoTiffWriter>& halfResolutionWriter, PanSharpener& panSharpener,
                 const CameraMap& cameras, const TileCallback& tileCallback, const BlenderParameters& parameters,
                 const std::vector<std::string>& radiometricCorrections)
{
    const auto info = tiler.tileInfo(tileIndex);
    // Must come first: the callback gets the sharpened tile, and the band list and pixel type used
    // to open the mosaic are read from the tile after this step.
    panSharpener.sharpenTile(tileIndex, tile);
    // With a callback set, no file is opened and both writers stay as they are. The offsets tell
    // the receiver where the tile lies in the whole mosaic.
    if (tileCallback) {
        tileCallback(info.colOffset, info.rowOffset, tile);
        return 0;
    }
    const int pixelType = static_cast<int>(tile.pixelType());
    // The files are created for the full extent of the tiler, not for this tile, so any tile may
    // come first. The bands and pixel type of that first tile then hold for the whole file.
    if (!mosaicWriter) {
        auto options = mosaicOptions(cameras, parameters, radiometricCorrections);
        CORV_LOG(log::Notice) << "Writing orthomosaic at " << outputPath;
        const auto bands = tile.bandInfos();
        mosaicWriter.reset();
        mosaicWriter = std::make_unique<imageio::GeoTiffWriter>(outputPath, tiler.transform.crs(), tiler.geoTransform(),
                                                                tiler.rows(), tiler.cols(), bands, pixelType, options);
        // The half-resolution level is opened only together with the mosaic and only for RGB
        // tiles. In other cases its writer is left alone, which is why the code below tests the
        // pointer before each use.
        if (parameters.precreateOvr1 && tile.isRgb()) {
            const auto levelPath = halfResolutionLevelPath(outputPath);
            CORV_LOG(log::Notice) << "Writing orthomosaic ovr1 at " << levelPath;
            // Changed only after the mosaic writer has been constructed, so the mosaic keeps its
            // default compression while the level is written uncompressed.
            options.compression = imageio::TiffCompression::None;
            Eigen::Matrix3d matrix = tiler.geoTransform();
            // Half as many pixels cover the same ground, so each pixel doubles in size while the
            // origin stays: 0.05 units per pixel becomes 0.1. The dimensions round down, so 1001
            // rows give 500.
            matrix(0, 0) *= 2.0;
            matrix(1, 1) *= 2.0;
            halfResolutionWriter.reset();
            halfResolutionWriter = std::make_unique<imageio::GeoTiffWriter>(
                levelPath, tiler.transform.crs(), matrix, tiler.rows() / 2, tiler.cols() / 2, bands, pixelType, options);
        }
    }
    // A mosaic lacking a tile is not kept, and the level derived from it is dropped along with it.
    // By contrast, a failure in the level alone, further down, still returns 0, since the mosaic
    // itself is complete.
    if (!mosaicWriter->write(tile, info.rowOffset, info.colOffset)) {
        mosaicWriter->discardOnClose();
        if (halfResolutionWriter)
            halfResolutionWriter->discardOnClose();
        return 4;
    }
    // A level with a missing tile would be adopted by the overview build as a corrupt overview:
    // discarding the file lets the build compute the level from the mosaic instead.
    if (halfResolutionWriter && !writeHalfResolutionTile(*halfResolutionWriter, tile, info.rowOffset, info.colOffset))
        halfResolutionWriter->discardOnClose();
    return 0;
}

// Chooses between the shared mosaic and one file per tile. A callback takes precedence over
// singleFile: with one set, no tile file is written even when singleFile is false.
template <class T>
int writeResultTile(const std::string& outputPath, image::Image<T>& tile, const Tiler& tiler, std::uint64_t tileIndex,
                    bool singleFile, std::unique_ptr<imageio::GeoTiffWriter>& mosaicWriter,
                    std::unique_ptr<imageio::GeoTiffWriter>& halfResolutionWriter, TileOutputFiles& outputFiles,
                    PanSharpener& panSharpener, const CameraMap& cameras, const TileCallback& tileCallback,
                    const BlenderParameters& parameters, const std::vector<std::string>& bandTexts)
{
    if (singleFile || tileCallback)
        return writeResults(outputPath, tile, tiler, tileIndex, mosaicWriter, halfResolutionWriter, panSharpener,
                            cameras, tileCallback, parameters, bandTexts);
    // Needed only on this path, because writeResults does its own sharpening. Moving the call
    // above the branch would sharpen the tiles of the shared mosaic twice.
    panSharpener.sharpenTile(tileIndex, tile);
    const std::filesystem::path output(outputPath);
    const auto [column, row] = tiler.tilePosition(tileIndex);
    // The tile's column and then its row go between stem and extension: out/ortho.tif at column 3,
    // row 2 becomes out/ortho_3_2.tif.
    const std::string path = (output.parent_path() / output.stem()).string() + "_" + std::to_string(column) + "_" +
                             std::to_string(row) + output.extension().string();
    // This writer is local, so the file is closed when the function returns. Its transform is the
    // tile's own, which is why the tile is written at offset 0, 0 and not at its place in the
    // mosaic.
    imageio::GeoTiffWriter writer(path, tiler.transform.crs(), tiler.tileGeoTransform(tileIndex, 1.0), tile.rows(),
                                  tile.cols(), tile.bandInfos(), static_cast<int>(tile.pixelType()),
                                  mosaicOptions(cameras, parameters, bandTexts));
    // Recorded before the write, so the list also holds the path of a tile whose write then fails.
    outputFiles.tiles.push_back(path);
    if (!writer.write(tile, 0, 0)) {
        writer.discardOnClose();
        return 4;
    }
    return 0;
}

// Writes image i of the tile to its own file and appends the path to outputs[i]. Across calls,
// outputs[i] therefore collects the files of the same image for all tiles. The band list is taken
// by value because it is edited here.
template <class T>
void writeTileImages(const Tiler& tiler, std::uint64_t tileIndex, std::vector<image::BandInfo> bands,
                     const std::vector<image::Image<T>>& images, const std::string& directory, const std::string& name,
                     std::vector<std::vector<std::string>>& outputs, const std::vector<Eigen::Matrix3d>& matrices)
{
    // Checked before any file is created, since matrices[i] is read for every image below. An
    // empty list is allowed and means the tile's geotransform for all images.
    if (!matrices.empty() && matrices.size() != images.size())
        throw std::invalid_argument("expected either none or as many pxToUnitMatrices (" +
                                    std::to_string(matrices.size()) + ") as tileImages (" +
                                    std::to_string(images.size()) + ")");
    // Keeps the paths gathered from earlier tiles as long as the number of images stays the same;
    // a smaller number would drop the lists at the end.
    outputs.resize(images.size());
    // Alpha is removed from the description, so the images passed in are expected to hold only the
    // remaining bands.
    bands.erase(std::remove_if(bands.begin(), bands.end(),
                               [](const image::BandInfo& b) { return b.type == image::BandType::Alpha; }),
                bands.end());
    const auto [column, row] = tiler.tilePosition(tileIndex);
    const auto options = debugOptions();
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Image index first, then column and row: name weights, image 0, column 3, row 2 gives
        // weights_0_3_2.tif.
        const std::string path = directory + "/" + name + "_" + std::to_string(i) + "_" + std::to_string(column) +
                                 "_" + std::to_string(row) + ".tif";
        const Eigen::Matrix3d matrix = matrices.empty() ? tiler.tileGeoTransform(tileIndex, 1.0) : matrices[i];
        imageio::GeoTiffWriter writer(path, tiler.transform.crs(), matrix, images[i].rows(), images[i].cols(), bands,
                                      static_cast<int>(images[i].pixelType()), options);
        outputs[i].push_back(path);
        // A failed write drops only this file. The loop goes on with the next image, and the
        // caller is not told.
        if (!writer.write(images[i], 0, 0))
            writer.discardOnClose();
    }
}

void writeWeightPlanes(const Tiler& tiler, std::uint64_t tileIndex, const std::vector<image::BandInfo>& bands,
                       const std::vector<image::Matrix<std::uint16_t>>& planes, const std::string& directory,
                       const std::string& name, std::vector<std::vector<std::string>>& outputs)
{
    writePlanes(tiler, tileIndex, bands, planes, directory, name, outputs);
}

void writeCameraPlanes(const Tiler& tiler, std::uint64_t tileIndex, const std::vector<image::BandInfo>& bands,
                       const std::vector<image::Matrix<std::int32_t>>& planes, const std::string& directory,
                       const std::string& name, std::vector<std::vector<std::string>>& outputs)
{
    writePlanes(tiler, tileIndex, bands, planes, directory, name, outputs);
}

// The templates are defined in this source file, so other sources can link only against the pixel
// types instantiated here. A new pixel type needs a further line below.
#define CORV_RESULTS_IO_INSTANCE(T)                                                                                    \
    template int writeResults(const std::string&, image::Image<T>&, const Tiler&, std::uint64_t,                      \
                              std::unique_ptr<imageio::GeoTiffWriter>&, std::unique_ptr<imageio::GeoTiffWriter>&,     \
                              PanSharpener&, const CameraMap&, const TileCallback&, const BlenderParameters&,         \
                              const std::vector<std::string>&);                                                       \
    template int writeResultTile(const std::string&, image::Image<T>&, const Tiler&, std::uint64_t, bool,             \
                                 std::unique_ptr<imageio::GeoTiffWriter>&, std::unique_ptr<imageio::GeoTiffWriter>&,  \
                                 TileOutputFiles&, PanSharpener&, const CameraMap&, const TileCallback&,               \
                                 const BlenderParameters&, const std::vector<std::string>&);                          \
    template void writeTileImages(const Tiler&, std::uint64_t, std::vector<image::BandInfo>,                          \
                                  const std::vector<image::Image<T>>&, const std::string&, const std::string&,        \
                                  std::vector<std::vector<std::string>>&, const std::vector<Eigen::Matrix3d>&);
CORV_RESULTS_IO_INSTANCE(std::uint8_t)
CORV_RESULTS_IO_INSTANCE(std::uint16_t)
CORV_RESULTS_IO_INSTANCE(std::int32_t)
CORV_RESULTS_IO_INSTANCE(float)

} // namespace corv::stitching
