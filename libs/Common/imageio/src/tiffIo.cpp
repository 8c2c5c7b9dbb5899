#include "imageio/TiffIo.h"
#include "imageio/FilledCells.h"
#include "TiffReadFailure.h"

#include "coordinates/GeoImageTransform.h"
#include "ioimage/Formats.h"
#include "ioimage/gdal/GdalScopes.h"
#include "ioimage/gdal/GdalSetup.h"
#include "sys/file/FileSystem.h"
#include "utils/FileUtils.h"
#include "utils/Log.h"

#include <cpl_error.h>
#include <gdal.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace corv::imageio {

namespace {

// Maps a sub-task's fraction onto [offset, offset + factor] of the caller's progress, capped at 1.
ProgressCallback splitProgress(const ProgressCallback& progress, float factor, float offset)
{
    if (!progress)
        return {};
    return [progress, factor, offset](float x) { return progress(std::min(factor * x + offset, 1.0f)); };
}

bool exists(const std::string& path) { return kwarel::sys::file::exists(kwarel::sys::file::toPath(path)); }

// The cloud-optimised conversion of the image library: GDAL's COG driver, BIGTIFF IF_SAFER unless given.
void convertToCloudOptimized(const std::string& source, const std::string& destination,
                             const std::map<std::string, std::string>& creationOptions,
                             const ProgressCallback& progress)
{
    kwarel::ioimage::gdal::CreationOptions options(creationOptions.begin(), creationOptions.end());
    kwarel::ioimage::gdal::createCloudOptimizedCopy(source, destination, options, progress);
}

// Writes source as a cloud-optimised GeoTIFF at destination (which may be the source itself). The
// conversion writes the temporary name and renames it over the destination only when complete:
// renaming the raster away first would leave its data only in the temporary file after a failed
// or cancelled conversion, and a later finishing would find no raster at the path.
bool writeCloudOptimized(const std::string& source, const std::string& destination, int pixelType,
                         const std::vector<image::BandInfo>& infos, bool lossy, const std::string& resampling,
                         const ProgressCallback& progress)
{
    TiffWriterOptions options;
    options.compression = lossy ? TiffCompression::Jpeg : TiffCompression::Default;
    auto creation = creationOptions(pixelType, infos, options, 0, true);
    // An empty resampling means AVERAGE, as for the other overview modes. GDAL's own default for
    // the cloud-optimised driver is CUBIC: left unnamed, its pyramid would differ from every other
    // mode's and ring at field edges.
    creation["OVERVIEW_RESAMPLING"] = resampling.empty() ? std::string("AVERAGE") : resampling;
    const std::string temporary = destination + ".tmp.tocog.tif";
    bool stopped = false;
    ProgressCallback watched;
    if (progress)
        watched = [&progress, &stopped](float x) {
            const bool goOn = progress(x);
            stopped = stopped || !goOn;
            return goOn;
        };
    try {
        // GDAL takes its thread count for the pyramid when the dataset is opened; scoped to this
        // conversion, so that the readers running beside it keep their cores. Without it the
        // pyramid of a cloud-optimised finishing is built on one core.
        const kwarel::ioimage::gdal::ScopedConfigOption threads("GDAL_NUM_THREADS", "ALL_CPUS");
        convertToCloudOptimized(source, temporary, creation, watched);
    } catch (...) {
        // The raster is still in place: only the unfinished temporary file goes. A stop request
        // is answered with false, as every cancelled raster operation is.
        utils::removeFile(temporary);
        if (stopped)
            return false;
        throw;
    }
    if (std::rename(temporary.c_str(), destination.c_str()) != 0) {
        CORV_LOG(corv::log::Error) << "Cannot rename [" << temporary << "] into [" << destination << "]";
        utils::removeFile(temporary);
        return false;
    }
    return !exists(temporary);
}

// True when every band of the raster has the float no-data value, as the writer leaves them: the
// writer would change no pixel of it (not-a-number is not expected in such a file).
bool carriesFloatNoData(const std::string& path)
{
    GDALDatasetH dataset = GDALOpen(path.c_str(), GA_ReadOnly);
    if (!dataset)
        return false;
    bool all = GDALGetRasterCount(dataset) > 0;
    for (int b = 1; all && b <= GDALGetRasterCount(dataset); ++b) {
        int has = 0;
        const double value = GDALGetRasterNoDataValue(GDALGetRasterBand(dataset, b), &has);
        all = has && value == kFloatNoData;
    }
    GDALClose(dataset);
    return all;
}

} // namespace

bool copyImageTiff(const std::string& destination, const std::string& source, const ProgressCallback& progress,
                   double scale, OverviewsMode mode)
{
    // Checked before the destination is created: creating it truncates a file already at that
    // path, and a refused scale would otherwise destroy that file for nothing.
    checkPowerOfTwoScale(scale);
    GeoTiffReader reader(source, false, true);
    TiffWriterOptions options;
    reader.metadata().copyTo(options, true);
    options.tiled = reader.isTiled();
    if (mode == OverviewsMode::InternalOverviews || mode == OverviewsMode::CloudOptimized) {
        options.forceBigTiff = true;
        options.tiled = true;
    }
    // A full-size copy whose tiles would pass through unchanged is one conversion of the source:
    // no band to add for no-data, and float rasters already carrying the float no-data value.
    // Copying through the tiler and converting afterwards writes the raster twice (1.8 times
    // slower) for the same pixels.
    // (The reader adds an Alpha band to the stored ones for an integer source's no-data value.)
    const bool addsNoDataBand = reader.bandInfos().size() != reader.metadataBandInfos().size();
    if (mode == OverviewsMode::CloudOptimized && scale == 1.0 && !addsNoDataBand &&
        !reader.metadataBandInfos().empty() &&
        (reader.pixelType() != image::Float32 || carriesFloatNoData(source))) {
        const int pixelType = reader.pixelType();
        const auto infos = reader.metadataBandInfos();
        return writeCloudOptimized(source, destination, pixelType, infos, false, "", progress);
    }
    const auto& units = reader.geoImageTransformUnits();
    const auto rows = static_cast<std::int64_t>(static_cast<double>(reader.height()) / scale);
    const auto cols = static_cast<std::int64_t>(static_cast<double>(reader.width()) / scale);
    // The tiles carry the Alpha band that an integer source's no-data value becomes, and the
    // writer stores no integer no-data: without that band no-data pixels would become valid ones.
    auto writer = std::make_unique<GeoTiffWriter>(destination, units.crs(),
                                                  geoimage::offsetAndScaleTransform(units.matrix(), 0, 0, scale), rows,
                                                  cols, reader.bandInfos(), reader.pixelType(), options);
    ImageCopier copier(image::DimensionsT(rows, cols));
    const image::DimensionsT tileSize = defaultTileSize(*writer, reader);
    const float factor = mode == OverviewsMode::NoOverviews ? 1.0f : 0.5f;
    Tiler<ImageCopier> tiler(reader, copier, tileSize, *writer, scale);
    if (!tiler.runMultiThreaded(splitProgress(progress, factor, 0.0f))) {
        CORV_LOG(corv::log::Info) << "Copy cancelled";
        writer.reset();
        return false;
    }
    writer.reset();
    // A surface model's marks of what its photos did not measure go with it: without them the
    // copy would show filled cells as measured ones (lost data of the layer).
    try {
        carryFilledCells(source, destination);
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Warning) << "The copy " << destination << " of the surface model does not mark its filled cells: "
                                     << e.what();
    }
    return finishOverviews(destination, splitProgress(progress, factor, 0.5f), mode, false, false, "");
}

bool finishOverviews(const std::string& path, const ProgressCallback& progress, OverviewsMode mode, bool force,
                     bool lossy, const std::string& resampling)
{
    if (mode == OverviewsMode::NoOverviews && !force) {
        if (progress)
            progress(1.0f);
        return true;
    }
    if (mode == OverviewsMode::CloudOptimized) {
        int pixelType = 0;
        std::vector<image::BandInfo> infos;
        {
            TiffReader reader(path, false);
            pixelType = reader.pixelType();
            infos = reader.metadataBandInfos();
        }
        return writeCloudOptimized(path, path, pixelType, infos, lossy, resampling, progress);
    }
    // GDAL takes its thread count for the pyramid when the dataset is opened.
    const kwarel::ioimage::gdal::ScopedConfigOption threads("GDAL_NUM_THREADS", "ALL_CPUS");
    CPLErrorReset();
    GDALDatasetH dataset = GDALOpen(path.c_str(), mode == OverviewsMode::InternalOverviews ? GA_Update : GA_ReadOnly);
    // The refusal names the file and GDAL's cause (missing, not a raster, no permission): the bare
    // path left the user unable to tell what to mend.
    if (!dataset)
        throw std::runtime_error("Cannot open image at " + path + " to build its overviews: " + CPLGetLastErrorMsg());
    DatasetOverviews record;
    record.path = path;
    record.dataset = dataset;
    const bool ok = buildOverviews(record, progress, force, resampling);
    GDALClose(dataset);
    return ok;
}

namespace {

// Pixel (i, j) of the result is source pixel (trunc(i / f), trunc(j / f)) of band 0.
bool upscaleFloatTiff(const std::string& destination, const std::string& source, double factor)
{
    GeoTiffReader reader(source, false, true);
    TiffWriterOptions options;
    reader.metadata().copyTo(options, true);
    options.tiled = true;
    if (reader.pixelType() != image::Float32) {
        CORV_LOG(corv::log::Warning) << "Upscaling failed for " << source << ": wrong storage type";
        return false;
    }
    const auto& units = reader.geoImageTransformUnits();
    // A factor of 0, below 0 or not finite makes no raster size (a cast of NaN is undefined), and
    // one far below 1 truncates a size to 0: the writer would throw out of an answer of false.
    const bool sized = factor > 0.0 && std::isfinite(factor);
    const auto rows = sized ? static_cast<std::int64_t>(static_cast<double>(units.rows) * factor) : 0;
    const auto cols = sized ? static_cast<std::int64_t>(static_cast<double>(units.cols) * factor) : 0;
    if (rows <= 0 || cols <= 0) {
        CORV_LOG(corv::log::Warning) << "Upscaling failed for " << source << ": empty result";
        return false;
    }
    // Only the first band is carried over: a writer of every source band would store the others
    // as zeros that read as measured values.
    std::vector<image::BandInfo> infos = reader.metadataBandInfos();
    infos.resize(1);
    GeoTiffWriter writer(destination, units.crs(),
                         geoimage::offsetAndScaleTransform(units.matrix(), 0, 0, 1.0 / factor), rows, cols, infos,
                         image::Float32, options);
    auto geo = reader.readGeolocated();
    if (!geo || !geo->image() || geo->image()->pixelType() != image::Float32) {
        CORV_LOG(corv::log::Warning) << "Upscaling failed for " << source << ": wrong tiff data";
        return false;
    }
    const auto& in = image::imageCast<float>(*geo->image());
    image::Image<float> out;
    out.resize(1, rows, cols, true);
    out.band(0).setInfo(infos[0]);
    const auto& src = in.band(0).pixels;
    auto& dst = out.band(0).pixels;
    // For a fractional factor, i / f of the last row can round up to the source's row count:
    // the index stays inside the source instead of reading past its last row.
    const auto sourceIndex = [factor](std::int64_t i, std::int64_t limit) {
        return std::min(static_cast<std::int64_t>(static_cast<double>(i) / factor), limit - 1);
    };
    std::vector<std::int64_t> sourceColumns(static_cast<std::size_t>(cols));
    for (std::int64_t j = 0; j < cols; ++j)
        sourceColumns[static_cast<std::size_t>(j)] = sourceIndex(j, units.cols);
    for (std::int64_t i = 0; i < rows; ++i) {
        const std::int64_t si = sourceIndex(i, units.rows);
        for (std::int64_t j = 0; j < cols; ++j)
            dst(i, j) = src(si, sourceColumns[static_cast<std::size_t>(j)]);
    }
    if (!writer.write(out, 0, 0))
        return false;
    return writer.flush(true, true);
}

} // namespace

bool upscaleTiff(const std::string& destination, const std::string& source, double factor)
{
    return upscaleFloatTiff(destination, source, factor);
}

std::unique_ptr<image::ImageBase> readTiff(const std::string& path, bool verbose)
{
    try {
        TiffReader reader(path, verbose);
        return reader.read();
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << e.what();
        return nullptr;
    }
}

std::string tiffReadFailure(const std::string& path)
{
    const kwarel::ioimage::gdal::FirstGdalError error;
    try {
        TiffReader reader(path, false);
        if (reader.read())
            return {};
    } catch (const std::exception& e) {
        return error.message().empty() ? std::string(e.what()) : "it could not be opened as a TIFF: " + error.message();
    }
    return error.message().empty() ? std::string("its pixels could not be read")
                                   : "its pixels could not be read: " + error.message();
}

bool writeGeoTiff(const image::ImageBase& image, const std::string& path, const std::string& crs,
                  const Eigen::Matrix3d& matrix, bool bigTiff, TiffCompression compression)
{
    try {
        TiffWriterOptions options;
        options.forceBigTiff = bigTiff;
        options.compression = compression;
        GeoTiffWriter writer(path, crs, matrix, image.rows(), image.cols(), image.bandInfos(), image.pixelType(),
                             options);
        if (!writer.write(image, 0, 0))
            return false;
        return writer.flush(true, true);
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << e.what();
        return false;
    }
}

bool writeTiff(const image::ImageBase& image, const std::string& path, bool bigTiff)
{
    try {
        TiffWriterOptions options;
        options.forceBigTiff = bigTiff;
        TiffWriter writer(path, image.rows(), image.cols(), image.bandInfos(), image.pixelType(), options);
        return writer.write(image, 0, 0);
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << e.what();
        return false;
    }
}

} // namespace corv::imageio
