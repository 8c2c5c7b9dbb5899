/*
 * Turns the zones of one prescription export into a GeoTIFF of application rates. generate()
 * drives the run: inherited steps prepare the zones and rates, buildZonePolygons converts the
 * zones to pixel polygons of the target raster, and writeRaster draws them tile by tile, carrying
 * each zone value in the red channel of a picture until tileToRates looks up its rate. The later
 * steps work on the finished file at geotiffPath, so their order matters. A step that returns
 * false skips the remaining ones and the task finishes as failed.
 */
#include "targeted_operations/entities/export/TOpsGeotiffGenerator.h"

#include "image/Image.h"
#include "imageio/TiffWriter.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "utils/Log.h"

#include <cpl_string.h>
#include <gdal.h>
#include <gdal_utils.h>
#include <gdalwarper.h>
#include <ogr_srs_api.h>

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <stdexcept>

namespace tops::entities {
namespace {

// Tile side in pixels. Drawing per tile bounds the memory: a full RGB888 tile takes 1024 * 1024 *
// 3 bytes, 3 MiB, however large the raster is.
constexpr int kTile = 1024;

void logError(const QString& text) { CORV_LOG(corv::log::Error) << "TOpsGeotiffGenerator: " << text.toStdString(); }

// The other types stay in the coordinate system of the layer's raster. generate() also gives these
// types a smaller tile weight, because the warp still follows the tiles.
bool reprojected(int type)
{
    return type == common::DJI_GEOTIFF || type == common::TOPXGUN_GEOTIFF || type == common::TALOS_GEOTIFF ||
           type == common::HARDI_GEOTIFF;
}

// HARDI_GEOTIFF is not among these, so it is reprojected but drawn at the layer's own pixel size
// and gets no world file.
bool droneRaster(int type)
{
    return type == common::DJI_GEOTIFF || type == common::TOPXGUN_GEOTIFF || type == common::TALOS_GEOTIFF;
}

// GDAL's translate utility from one file into another; throws std::runtime_error like the
// export module's raster translation.
void translateRaster(const QString& source, const QString& destination, const QStringList& options)
{
    GDALDatasetH src = GDALOpen(source.toUtf8().constData(), GA_ReadOnly);
    if (!src)
        throw std::runtime_error("Cannot open file " + source.toStdString());
    CPLStringList args;
    for (const QString& option : options)
        args.AddString(option.toUtf8().constData());
    GDALTranslateOptions* translateOptions = GDALTranslateOptionsNew(args.List(), nullptr);
    int usageError = 0;
    GDALDatasetH out = GDALTranslate(destination.toUtf8().constData(), src, translateOptions, &usageError);
    GDALTranslateOptionsFree(translateOptions);
    // Closing the output flushes it, and both handles are closed before the throw, so the caller
    // can remove or rename the files while it handles the error.
    if (out)
        GDALClose(out);
    GDALClose(src);
    if (!out || usageError)
        throw std::runtime_error("GDALTranslate failed with error code: " + std::to_string(usageError ? usageError : 1));
}

} // namespace

// Returns false in every case, so generate() can pass the call straight to finish().
bool TOpsGeotiffGenerator::fail(WorkflowTask& task, const QString& message)
{
    logError(message);
    task.messages().append(message);
    return false;
}

// Goes row by row from the top left: 2500 rows and 1500 columns give (0,0), (0,1024), (1024,0),
// (1024,1024), (2048,0), (2048,1024). writeRaster trims the tiles at the right and bottom edges.
// No rows or no columns give an empty list.
std::vector<std::pair<std::int64_t, std::int64_t>> TOpsGeotiffGenerator::tileOrigins(std::int64_t rows,
                                                                                     std::int64_t columns)
{
    std::vector<std::pair<std::int64_t, std::int64_t>> origins;
    for (std::int64_t row0 = 0; row0 < rows; row0 += kTile)
        for (std::int64_t col0 = 0; col0 < columns; col0 += kTile)
            origins.emplace_back(row0, col0);
    return origins;
}

void TOpsGeotiffGenerator::generate(WorkflowTask& task)
{
    // Each return path below calls this once. After a failure the progress stays at the last
    // reported value.
    auto finish = [&](bool ok) {
        if (ok)
            report(task, 1.0f);
        task.finish(ok);
    };
    extractZones();
    computeRates();
    report(task, 0.025f);
    // Has to come before buildZonePolygons, which copies the zone geometry: a later clip would not
    // reach the pixels.
    clipZonesToSprayArea();
    report(task, 0.05f);
    geotiffPath = common::geotiffPath(paths);

    const int type = data->exportType;
    // Without a raster, or with a degenerate one, there is no pixel grid to draw on: the scale
    // would divide by a zero pixel size and the writer would be given an empty raster.
    if (!data->layer.raster) {
        finish(
            fail(task, QCoreApplication::translate("tops::entities::TOpsGeotiffGenerator",
                                                   "The operation layer has no raster to place the prescription on.")));
        return;
    }
    std::optional<corv::geoimage::GeoImageTransformUnits> target;
    try {
        const corv::geoimage::GeoImageTransform source(*data->layer.raster);
        // The number of source pixels per target pixel along one axis. Source pixels of 0.25 m
        // give 0.9 / 0.25 = 3.6, so 1000 source rows become floor(277.7) = 277 rows. With 1.0 the
        // target keeps the grid of the layer's raster.
        const double s = droneRaster(type) ? 0.9 / source.pixelSizeInMeters() : 1.0;
        const auto rows = static_cast<std::int64_t>(std::floor(static_cast<double>(source.rows) / s));
        const auto cols = static_cast<std::int64_t>(std::floor(static_cast<double>(source.cols) / s));
        // A source smaller than one target pixel is refused too: 3 rows at s = 3.6 give
        // floor(0.83) = 0. The handler below logs the cause and shows the user the same text as
        // for a missing raster.
        if (!std::isfinite(s) || !(s > 0.0) || rows < 1 || cols < 1)
            throw std::runtime_error("empty target raster");
        target.emplace(source.coordinates().toWkt(false),
                       corv::geoimage::offsetAndScaleTransform(source.matrix(), Eigen::Vector2d(0, 0), s), rows, cols);
        buildZonePolygons(corv::geoimage::GeoImageTransform(*target));
    } catch (const std::exception& error) {
        logError(QStringLiteral("Cannot place the prescription raster: ") + QString::fromUtf8(error.what()));
        finish(
            fail(task, QCoreApplication::translate("tops::entities::TOpsGeotiffGenerator",
                                                   "The operation layer has no raster to place the prescription on.")));
        return;
    }
    report(task, 0.1f);

    // The tiles start at 0.1, so they end near 0.75 or 0.9 and leave the rest of the progress to
    // the steps after them.
    const float tileWeight = reprojected(type) ? 0.65f : 0.8f;
    // The no-data value goes before the warp reads the file, the 1-bit conversion takes the warped
    // result, and the world file describes the final pixel grid.
    bool ok = writeRaster(task, tileWeight, 0.1f, *target) && removeNoData();
    if (ok && reprojected(type))
        ok = reprojectToWgs84();
    if (ok && type == common::HARDI_GEOTIFF)
        ok = convertToOneBit(task);
    if (ok && droneRaster(type))
        ok = writeWorldFile(task);
    finish(ok);
}

void TOpsGeotiffGenerator::buildZonePolygons(const corv::geoimage::GeoImageTransform& target)
{
    zonePolygons.clear();
    // The points are positions in the whole target raster, not in a tile; renderTile shifts them.
    // They are cut to whole pixels, as QPolygon holds integers.
    auto toPolygon = [&](const std::vector<corv::coordinates::LatLng>& ring) {
        QPolygon polygon;
        polygon.reserve(static_cast<qsizetype>(ring.size()));
        for (const auto& p : ring) {
            const auto [col, row] = target.latLngToPixelIndex(p);
            polygon.append(QPoint(static_cast<int>(col), static_cast<int>(row)));
        }
        return polygon;
    };
    for (const ZoneGeometryRecord& zone : zones)
        for (const auto& part : zone.geometry.parts) {
            ZonePolygon polygon;
            polygon.zoneValue = zone.zoneValue;
            // tileToRates reads the red value back as an index into rates, so a zone value must
            // fit in 0 to 255. A zone 0 would look like the black background and get no rate.
            polygon.colour = QColor(zone.zoneValue, 0, 0, 255);
            polygon.outer = toPolygon(part.outer);
            for (const auto& hole : part.holes)
                polygon.holes.append(toPolygon(hole));
            zonePolygons.append(std::move(polygon));
        }
}

bool TOpsGeotiffGenerator::writeRaster(WorkflowTask& task, float tileWeight, float startProgress,
                                       const corv::geoimage::GeoImageTransformUnits& target)
{
    float progress = startProgress;
    GDALAllRegister();
    // Used in the failure messages; the file itself is written to geotiffPath.
    const QString fileName = common::rxGeotiffName(common::safeNameComponent(paths.layerName));
    try {
        corv::imageio::TiffWriterOptions options;
        options.tiled = true;
        corv::imageio::GeoTiffWriter writer(geotiffPath.toStdString(), target, {corv::image::BandInfo()},
                                            corv::image::Float32, options);
        const std::int64_t rows = target.rows, columns = target.cols;
        // The count is at least the number of tiles, so the shares never add up to more than
        // tileWeight. 2500 rows and 1500 columns give 3 * 2 = 6 shares, while 2048 rows count as 3
        // for 2 tile rows and the progress ends a little short.
        const float share = tileWeight / static_cast<float>((rows / kTile + 1) * (columns / kTile + 1));
        for (const auto& [row0, col0] : tileOrigins(rows, columns)) {
            // Tested before each tile, so a cancel request waits for one tile at most. It returns
            // false without a write failure message.
            if (task.isCanceled())
                return false;
            const QSize size(static_cast<int>(std::min<std::int64_t>(kTile, columns - col0)),
                             static_cast<int>(std::min<std::int64_t>(kTile, rows - row0)));
            // Mind the argument order: renderTile takes the column first, tileOrigins and the
            // writer take the row first.
            const auto tile = renderTile(static_cast<int>(col0), static_cast<int>(row0), size);
            const corv::image::Image<float> rates = tileToRates(size, *tile);
            bool written = false;
            try {
                written = writer.write(rates, row0, col0);
            } catch (const std::exception& error) {
                logError(QStringLiteral("Writing tile failed at %1,%2 because: %3").arg(row0).arg(col0).arg(error.what()));
                addWriteFailure(task, fileName);
                return false;
            }
            if (!written) {
                logError(QStringLiteral("Writing tile failed at %1,%2").arg(row0).arg(col0));
                addWriteFailure(task, fileName);
                return false;
            }
            progress += share;
            report(task, progress);
        }
        if (!writer.flush(true, true)) {
            logError(QStringLiteral("Flushing GeoTIFF failed."));
            return false;
        }
    } catch (const std::exception& error) {
        // A writer that cannot create the file throws; uncaught, it would end the worker thread.
        logError(QStringLiteral("Cannot create the GeoTIFF: ") + QString::fromUtf8(error.what()));
        addWriteFailure(task, fileName);
        return false;
    }
    return true;
}

std::shared_ptr<QImage> TOpsGeotiffGenerator::renderTile(int col0, int row0, QSize size) const
{
    auto image = std::make_shared<QImage>(size, QImage::Format_RGB888);
    image->fill(Qt::black);
    QPainter painter(image.get());
    // Smoothing would blend edge pixels with the background: a half covered pixel of zone 4 would
    // get red 2 and so the rate of zone 2.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Moves raster positions into the tile: column 1500 lands on x = 476 in the tile that starts
    // at 1024.
    painter.translate(-col0, -row0);
    const QRect tileRect(col0, row0, size.width(), size.height());
    // Polygons are painted in list order, so where two overlap the later one decides the rate.
    for (const ZonePolygon& polygon : zonePolygons)
        if (polygon.outer.boundingRect().intersects(tileRect))
            fillPolygonMinusHoles(painter, polygon.outer, polygon.holes, polygon.colour);
    painter.end();
    return image;
}

corv::image::Image<float> TOpsGeotiffGenerator::tileToRates(QSize size, const QImage& tile) const
{
    // The 1-bit map only tells spray from no spray: any rate above 0 is 1 before the conversion.
    // Written as the rate itself, every rate below 1 (rates per square metre: 100 L/ha is 1e-5)
    // would become 0 in the byte conversion and the sprayer would leave those zones unsprayed.
    const bool sprayMap = data->exportType == common::HARDI_GEOTIFF;
    corv::image::Image<float> out;
    // Filled with 0, so background pixels and zone values without an entry in rates can simply be
    // skipped below.
    out.resizeFilled(1, size.height(), size.width(), true, 0.0f);
    auto& pixels = out.band(0).pixels;
    const auto tableSize = static_cast<int>(rates.size());
    for (int y = 0; y < size.height(); ++y) {
        const uchar* line = tile.constScanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const int red = line[x * 3];
            if (red == 0 || red >= tableSize)
                continue;
            const double rate = rates[static_cast<std::size_t>(red)];
            pixels(y, x) = sprayMap ? (rate > 0.0 ? 1.0f : 0.0f) : static_cast<float>(rate);
        }
    }
    return out;
}

void TOpsGeotiffGenerator::fillPolygonMinusHoles(QPainter& painter, const QPolygon& outer, const QList<QPolygon>& holes,
                                                 const QColor& colour)
{
    painter.save();
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    QPainterPath path;
    path.addPolygon(QPolygonF(outer));
    path.closeSubpath();
    QPainterPath holesPath;
    for (const QPolygon& hole : holes)
        if (hole.intersects(outer)) {
            holesPath.addPolygon(QPolygonF(hole));
            holesPath.closeSubpath();
        }
    // The holes are cut through the clip and not painted black, so their pixels keep what was
    // drawn before. A zone inside another zone's hole therefore survives whichever of the two is
    // drawn first.
    painter.setClipPath(path.subtracted(holesPath), Qt::ReplaceClip);
    painter.fillPath(path, QBrush(colour, Qt::SolidPattern));
    painter.restore();
}

bool TOpsGeotiffGenerator::removeNoData()
{
    GDALAllRegister();
    GDALDatasetH ds = GDALOpen(geotiffPath.toUtf8().constData(), GA_Update);
    if (!ds) {
        logError(QStringLiteral("Failed to open dataset for update"));
        return false;
    }
    // GDAL counts bands from 1. With no no-data value left, readers take the 0 outside the zones
    // as an ordinary rate.
    for (int i = 1; i <= GDALGetRasterCount(ds); ++i)
        GDALDeleteRasterNoDataValue(GDALGetRasterBand(ds, i));
    GDALClose(ds);
    return true;
}

// Moves the file aside and warps it back to geotiffPath, so later steps find the result under the
// same name. A failure after the first rename tries to put the original back.
bool TOpsGeotiffGenerator::reprojectToWgs84()
{
    // The temporary name lies beside the GeoTIFF in the writer's own folder: the user's folder is
    // never touched before the export has succeeded, and the rename never crosses file systems.
    const QString tmp = common::uniqueTifPath(QFileInfo(geotiffPath).absolutePath());
    if (!QFile::rename(geotiffPath, tmp)) {
        logError(QStringLiteral("Failed to rename Geotiff"));
        return false;
    }
    GDALDatasetH src = GDALOpen(tmp.toUtf8().constData(), GA_ReadOnly);
    if (!src) {
        logError(QStringLiteral("Failed to open dataset for reading"));
        QFile::rename(tmp, geotiffPath);
        return false;
    }
    GDALDriverH driver = GDALGetDriverByName("GTiff");
    if (!driver) {
        logError(QStringLiteral("Failed to create driver"));
        GDALClose(src);
        QFile::rename(tmp, geotiffPath);
        return false;
    }
    OGRSpatialReferenceH wgs84 = OSRNewSpatialReference(nullptr);
    OSRSetWellKnownGeogCS(wgs84, "WGS84");
    char* targetWkt = nullptr;
    OSRExportToWkt(wgs84, &targetWkt);
    OSRDestroySpatialReference(wgs84);

    // GDAL's warp utility with its suggested output for the target system, nearest neighbour, the
    // exact transformation (an approximated one moves cells along a zone edge to the neighbour's
    // rate), cells outside the source set to 0 and GDAL's default warp memory.
    CPLStringList args;
    for (const char* arg :
         {"-of", "GTiff", "-r", "near", "-et", "0", "-wo", "INIT_DEST=0", "-wo", "NUM_THREADS=ALL_CPUS", "-t_srs"})
        args.AddString(arg);
    // The list keeps its own copy, so the WKT, which GDAL allocated, can be freed right away.
    args.AddString(targetWkt);
    CPLFree(targetWkt);
    GDALWarpAppOptions* warpOptions = GDALWarpAppOptionsNew(args.List(), nullptr);
    int usageError = 0;
    GDALDatasetH out = GDALWarp(geotiffPath.toUtf8().constData(), nullptr, 1, &src, warpOptions, &usageError);
    GDALWarpAppOptionsFree(warpOptions);
    const int error = out && !usageError ? CE_None : (usageError ? usageError : CE_Failure);
    if (out)
        GDALClose(out);
    GDALClose(src);
    if (error != CE_None) {
        logError(QStringLiteral("Reprojecting file failed with error %1").arg(error));
        // QFile::rename does not overwrite, so a partial output must go before the original can
        // return to its name.
        QFile::remove(geotiffPath);
        QFile::rename(tmp, geotiffPath);
        return false;
    }
    QFile::remove(tmp);
    return true;
}

// Relies on tileToRates having written just 0 or 1 for this type, since NBITS=1 keeps a single bit
// per pixel.
bool TOpsGeotiffGenerator::convertToOneBit(WorkflowTask& task)
{
    const QString tmp = common::uniqueTifPath(QFileInfo(geotiffPath).absolutePath());
    if (!QFile::rename(geotiffPath, tmp)) {
        logError(QStringLiteral("Failed to rename Geotiff"));
        return false;
    }
    try {
        translateRaster(tmp, geotiffPath,
                        {QStringLiteral("-ot"), QStringLiteral("Byte"), QStringLiteral("-co"), QStringLiteral("NBITS=1"),
                         QStringLiteral("-co"), QStringLiteral("COMPRESS=LZW")});
    } catch (const std::exception& error) {
        logError(QStringLiteral("Failed to create to 1bit/pixel output:'%1'").arg(error.what()));
        addWriteFailure(task, common::rxGeotiffName(common::safeNameComponent(paths.layerName)));
        QFile::remove(geotiffPath);
        QFile::rename(tmp, geotiffPath);
        return false;
    }
    QFile::remove(tmp);
    // GDAL keeps the grey colour interpretation that a 1-bit TIFF cannot hold in a side file; the
    // map goes to the sprayer's folder as the one GeoTIFF the export lists, with no side file.
    QFile::remove(geotiffPath + QStringLiteral(".aux.xml"));
    return true;
}

// Reads the geotransform back from the file instead of using the target of generate(), because the
// warp chose its own origin and pixel size.
bool TOpsGeotiffGenerator::writeWorldFile(WorkflowTask& task)
{
    GDALDatasetH ds = GDALOpen(geotiffPath.toUtf8().constData(), GA_ReadOnly);
    if (!ds) {
        logError(QStringLiteral("Failed to open dataset for reading transformation matrix"));
        return false;
    }
    double g[6] = {};
    const CPLErr error = GDALGetGeoTransform(ds, g);
    GDALClose(ds);
    if (error != CE_None) {
        logError(QStringLiteral("Unable to read image geoTransform %1").arg(static_cast<int>(error)));
        return false;
    }
    QFile file(common::worldFilePath(paths));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        logError(QStringLiteral("Failed to create TFW file"));
        addWriteFailure(task, common::rxWorldFileName(common::safeNameComponent(paths.layerName)));
        return false;
    }
    QByteArray text;
    // A world file lists the x step, the two rotation terms, the y step and the centre of the top
    // left pixel. GDAL gives that pixel's corner, hence the half steps: corner 10 and step 0.00001
    // give 10.000005. Ten decimals keep steps this small from rounding to 0.
    for (const double v : {g[1], g[4], g[2], g[5], g[0] + 0.5 * g[1], g[3] + 0.5 * g[5]})
        text += QByteArray::number(v, 'f', 10) + '\n';
    if (file.write(text) != text.size()) {
        logError(QStringLiteral("Failed to create TFW file"));
        addWriteFailure(task, common::rxWorldFileName(common::safeNameComponent(paths.layerName)));
        return false;
    }
    return true;
}

} // namespace tops::entities
