/*
 * Exports the basemap under a geometry as a GeoTIFF in two stages: the tiles are written to an
 * intermediate file, which is then trimmed to the geometry. One captureAndExport overload resolves
 * the project's tile source and ties progress and cancellation together; it then calls the other,
 * which computes the grid, fetches and trims on the calling thread. BasemapTileGridHelper supplies
 * both the grid and the tile images. Fetching takes the first 0.8 of the reported progress and
 * trimming the rest.
 */
#include "basemap_layer/services/BasemapTileCaptureService.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "coordinates/Coordinates.h"
#include "core/ProgressService.h"
#include "geometryio/TileTrimmer.h"
#include "image/Image.h"
#include "imageio/TiffWriter.h"
#include "kwimage/ImageConverter.h"
#include "kwmap/MapService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/services/project/ProjectService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <limits>

namespace basemap_layer::services {

namespace {

constexpr const char* kPrefix = "BasemapTileCaptureService: ";
// The grid's tiles are this many pixels square.
constexpr int kTilePixels = 512;
constexpr const char* kWebMercator = "EPSG:3857";

using Geometry = corv::geometry::GeometryGroup<corv::coordinates::LatLng>;

bool trimBasemapBboxToFinalGeoTiff(const QString& outputPath, const QString& intermediatePath, const Geometry& geometry,
                                   const BasemapTileCaptureService::Progress& progress,
                                   const BasemapTileCaptureService::CancelCheck& cancelCheck)
{
    const auto trimProgress = [&](float fraction) {
        if (cancelCheck && cancelCheck())
            return false;
        // Maps the trim's own 0 to 1 onto the last fifth of the total: a fraction of 0.5 is
        // reported as 0.9.
        return progress ? progress(0.8f + 0.2f * fraction) : true;
    };
    const bool ok = corv::geometryio::trimGeoTiff(outputPath.toStdString(), intermediatePath.toStdString(), geometry,
                                                  trimProgress, false);
    if (!ok)
        CORV_LOG(corv::log::Error) << kPrefix << "Failed to trim GeoTIFF to boundary";
    return ok;
}

} // namespace

// Tiles are passed to the writer one at a time as they arrive, in whatever order that is, each
// placed by its grid position. The result is true only after the final flush has succeeded.
bool BasemapTileCaptureService::writeTilesToBboxGeoTiff(const TileGrid& grid, const CaptureSource& source,
                                                        const QString& path,
                                                        const corv::geoimage::GeoImageTransformUnits& transform,
                                                        int width, int height, const Progress& progress,
                                                        const CancelCheck& cancelCheck)
{
    corv::imageio::TiffWriterOptions options;
    options.compression = corv::imageio::TiffCompression::Default;
    options.tiled = true;
    // Decided from the uncompressed size, because the writer needs its options before the first
    // pixel is written.
    options.forceBigTiff = BasemapTileCaptureService::needsBigTiff(width, height);
    const std::vector<corv::image::BandInfo> bands = {
        corv::image::BandInfo(corv::image::BandType::Red), corv::image::BandInfo(corv::image::BandType::Green),
        corv::image::BandInfo(corv::image::BandType::Blue), corv::image::BandInfo(corv::image::BandType::Alpha)};
    corv::imageio::GeoTiffWriter writer(path.toStdString(), transform, bands, 0, options);

    const auto tileWriter = [&writer](const QImage& image, int column, int row) {
        // The pixels must be 8-bit red, green, blue, alpha in that order to match the band list
        // above, so other formats are converted first.
        const QImage rgba =
            image.format() == QImage::Format_RGBA8888 ? image : image.convertToFormat(QImage::Format_RGBA8888);
        const auto converted = BasemapTileCaptureService::qImageToRgbaU8(rgba);
        if (!converted) {
            CORV_LOG(corv::log::Error) << kPrefix << "qImageToRgbaU8 returned null for tile (" << column << "," << row
                                       << ") format=" << int(image.format()) << " size=" << image.width() << "x"
                                       << image.height();
            return false;
        }
        // Offsets are in pixels, row first: the tile at column 3, row 2 starts 1024 pixels down
        // and 1536 across. They are widened to 64 bits before the multiplication.
        return writer.write(*converted, std::int64_t(row) * kTilePixels,
                            std::int64_t(column) * kTilePixels);
    };
    // A missing callback counts as permission to go on. Half of the tiles written reads as 0.4
    // overall.
    const auto fetchProgress = [&progress](float fraction) { return progress ? progress(0.8f * fraction) : true; };
    const bool ok = BasemapTileGridHelper::fetchTiles(grid, source.tiles, source.mapType, tileWriter, cancelCheck,
                                                      fetchProgress);
    if (ok) {
        // Data can still fail to reach the file at this point, so a failed flush removes the file
        // and fails the capture.
        if (!writer.flush(true, true)) {
            QFile::remove(path);
            return false;
        }
        return true;
    }
    // The fetch failed or was cancelled, so the partly filled raster is marked to be dropped when
    // the writer closes.
    writer.discardOnClose();
    return false;
}

bool BasemapTileCaptureService::acceptsCustomUrl(const QString& url)
{
    return BasemapTileSource::acceptsTemplate(url);
}

// Counts four bytes per pixel, one for each band. The qint64 parameters keep the product from
// overflowing: 40960 by 40960 pixels make 6710886400 bytes, which a 32-bit int cannot hold.
bool BasemapTileCaptureService::needsBigTiff(qint64 width, qint64 height)
{
    return width * height * 4 > kBigTiffBytes;
}

// Derives the raster size and its georeference from the grid's outer corners. A grid of 3 columns
// and 2 rows gives 1536 by 1024 pixels, and the projected distance between the corners divided by
// those counts gives the pixel size.
std::tuple<int, int, corv::geoimage::GeoImageTransformUnits> BasemapTileCaptureService::gridGeoTransform(
    const TileGrid& grid)
{
    const int width = grid.columns * kTilePixels;
    const int height = grid.rows * kTilePixels;
    const corv::coordinates::ProjectedCoordinates mercator(kWebMercator);
    // Tile rows are evenly spaced in Web Mercator metres, not in degrees of latitude, so the
    // corners are projected before the pixel size is worked out.
    const auto topLeft = mercator.latLngToCrs({grid.bounds.topLeft().latitude(), grid.bounds.topLeft().longitude()});
    const auto bottomRight =
        mercator.latLngToCrs({grid.bounds.bottomRight().latitude(), grid.bounds.bottomRight().longitude()});
    const double x0 = topLeft.x(), y0 = topLeft.y(), x1 = bottomRight.x(), y1 = bottomRight.y();
    // The order is origin x, pixel width, skew, origin y, skew, pixel height. The height is
    // negative because y falls as the rows go down.
    const double geoTransform[6] = {x0, (x1 - x0) / width, 0.0, y0, 0.0, -(y0 - y1) / height};
    // Height goes before width here, the reverse of the returned tuple.
    corv::geoimage::GeoImageTransformUnits units(mercator.toWkt(false),
                                                 corv::geoimage::matrixFromGeoTransform(geoTransform), height, width);
    return {width, height, units};
}

std::unique_ptr<corv::image::Image<std::uint8_t>> BasemapTileCaptureService::qImageToRgbaU8(const QImage& image)
{
    // An image without pixels gives null, which the tile writer turns into a failed capture.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return nullptr;
    return std::make_unique<corv::image::Image<std::uint8_t>>(ImageConverter::fromRgbaQImage(image));
}

// The capture reads its tiles from a copy of the project's tile source with the custom template set
// on the copy, instead of switching the map settings to the custom basemap for the capture and
// restoring them after: the user's stored custom URL is never overwritten, so a capture that stops
// half-way (crash, kill, cancel before the restore) cannot leave the map on the capture's template.
std::optional<CaptureSource> BasemapTileCaptureService::currentProjectSource(bool useCustomBasemap,
                                                                            const QString& basemapUrl)
{
    // Stays empty when there is no current project, which the caller reports as a failure.
    std::optional<CaptureSource> result;
    const auto read = [&] {
        const auto project = ProjectService::instance()->currentProject();
        if (!project)
            return;
        CaptureSource source;
        MapService* maps = project->mapService();
        source.tiles = BasemapTileSource(maps);
        source.mapType = maps ? maps->mapType() : application::MapType::NONE;
        // Both the flag and a non-empty URL are needed; otherwise the project's own source and map
        // type stay in use.
        if (useCustomBasemap && !basemapUrl.isEmpty()) {
            source.tiles.setTemplate(BasemapTileSource::Style::CustomMap, basemapUrl);
            source.mapType = application::MapType::CUSTOM;
        }
        result = std::move(source);
    };
    // The project is read on the application's thread. From another thread the call blocks until
    // the read is done, which keeps the variables captured by reference alive. On the
    // application's own thread a blocking queued call would deadlock, so the read runs directly.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        read();
    else
        QMetaObject::invokeMethod(app, read, Qt::BlockingQueuedConnection);
    return result;
}

bool BasemapTileCaptureService::captureAndExport(const Geometry& geometry, const QString& outputPath,
                                                 bool useCustomBasemap, const QString& basemapUrl, Progress progress)
{
    if (!helpers::coordinates::geometryGroupBoundingRectangle(geometry).isValid()) {
        CORV_LOG(corv::log::Error) << kPrefix << "Invalid geometry extent";
        return false;
    }
    const auto source = currentProjectSource(useCustomBasemap, basemapUrl);
    if (!source) {
        CORV_LOG(corv::log::Error) << kPrefix << "Project no longer valid";
        return false;
    }
    // A cancelled workflow task answers false to its progress: the capture stops then as well, so
    // that leaving the mode does not wait for every remaining tile.
    auto stopped = std::make_shared<std::atomic_bool>(false);
    // Left empty when the caller gave no progress, so that the checks further down still see that
    // there is no callback.
    Progress watched;
    if (progress)
        watched = [progress = std::move(progress), stopped](float fraction) {
            const bool goOn = progress(fraction);
            // The flag is never reset: after one false answer the cancel check below stays true.
            // This is what stops the fetch, since fetchTiles does not act on the progress answer
            // itself.
            if (!goOn)
                *stopped = true;
            return goOn;
        };
    // Either the shared flag or the ProgressService can cancel. Both callbacks hold the flag
    // through a shared pointer, so it lives as long as either of them.
    return captureAndExport(geometry, outputPath, *source, std::move(watched),
                            [stopped] { return *stopped || ProgressService::instance()->isCancelled(); });
}

bool BasemapTileCaptureService::captureAndExport(const Geometry& geometry, const QString& outputPath,
                                                 const CaptureSource& source, Progress progress,
                                                 CancelCheck cancelCheck)
{
    try {
        // Checked here as well, because this overload can also be called directly with a source of
        // the caller's choice.
        const QGeoRectangle rectangle = helpers::coordinates::geometryGroupBoundingRectangle(geometry);
        if (!rectangle.isValid()) {
            CORV_LOG(corv::log::Error) << kPrefix << "Invalid geometry extent";
            return false;
        }
        // Only web tile templates: a file: or other scheme URL would read local files into the layer.
        if (source.mapType == application::MapType::CUSTOM &&
            !acceptsCustomUrl(source.tiles.customBasemapUrl())) {
            CORV_LOG(corv::log::Error) << kPrefix
                                       << "Custom basemap URL refused: only http and https tile templates are accepted";
            return false;
        }
        const TileGrid grid = BasemapTileGridHelper::computeTileGrid(rectangle, geometry, source.mapType);
        // A grid that no part of the geometry meets has no tiles and also ends here, before a file
        // is created.
        if (grid.columns <= 0 || grid.rows <= 0 || !grid.bounds.isValid() || grid.tiles.isEmpty()) {
            CORV_LOG(corv::log::Error) << kPrefix << "Failed to compute tile grid";
            return false;
        }
        const QString intermediatePath = outputPath + QStringLiteral("_bbox.tif");
        const auto [width, height, transform] = gridGeoTransform(grid);
        if (!writeTilesToBboxGeoTiff(grid, source, intermediatePath, transform, width, height, progress, cancelCheck))
            return false;
        // Catches a cancel that comes after the last tile, before the trim starts. The writer has
        // already closed a complete file by now, so it is removed by hand.
        if (cancelCheck && cancelCheck()) {
            QFile::remove(intermediatePath);
            return false;
        }
        if (!trimBasemapBboxToFinalGeoTiff(outputPath, intermediatePath, geometry, progress, cancelCheck))
            return false;
        QFile::remove(intermediatePath);
        if (progress)
            progress(1.0f);
        return true;
    } catch (const std::exception& error) {
        CORV_LOG(corv::log::Error) << kPrefix << "Exception: " << error.what();
        return false;
    }
}

} // namespace basemap_layer::services
