/*
 * Writes a GeoTIFF layer as text points, one "x y value" line for each resampled cell whose value
 * lies in a given range, and describes their coordinate system in a separate WKT file. Before
 * that, gridCells sizes the resampled grid, validFraction measures what share of the pixels
 * counts, and estimateFromCells multiplies the two into the expected output. writeXyzPoints and
 * writeCrsFile must be given the same `projected` flag, or the coordinate text will not fit the
 * points. The functions share no state, and those that take a layer path open the file anew.
 */
#include "export/xyz/XyzPoints.h"

#include "image/Image.h"
#include "imageio/RegionReader.h"
#include "../RasterReads.h"
#include "imageio/TiffReader.h"

#include "utils/Log.h"

#include <QDebug>
#include <QSaveFile>

#include <cpl_conv.h>
#include <ogr_spatialref.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <new>
#include <string>

namespace exportXyz {

// The system of the points when they are not projected. Latitude is the first axis here, and
// writeXyzPoints prints latitude first.
const char* const wgs84Wkt =
    "GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\",6378137,298.257223563,AUTHORITY[\"EPSG\",\"7030\"]],"
    "AUTHORITY[\"EPSG\",\"6326\"]],PRIMEM[\"Greenwich\",0,AUTHORITY[\"EPSG\",\"8901\"]],UNIT[\"degree\","
    "0.0174532925199433,AUTHORITY[\"EPSG\",\"9122\"]],AXIS[\"Latitude\",NORTH],AXIS[\"Longitude\",EAST],"
    "AUTHORITY[\"EPSG\",\"4326\"]]";

namespace {

// Locale-independent fixed-point text.
void appendFixed(std::string& line, double value, int decimals)
{
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    line.append(buffer, static_cast<size_t>(n));
}

// The projected points are written in metres whatever the unit of the raster's system; the file's
// own foot-based text beside them would make every reader place the points 3.28 times off, so a
// system in another unit is described in metres, its false easting and northing converted.
std::string inMetres(const std::string& wkt)
{
    // Text that cannot be parsed, a geographic system and one already in metres come back
    // unchanged. Otherwise the linear parameters are converted along with the unit: a false
    // easting of 2000000 international feet becomes 609600 metres.
    OGRSpatialReference srs;
    if (srs.importFromWkt(wkt.c_str()) != OGRERR_NONE || !srs.IsProjected() || srs.GetLinearUnits() == 1.0)
        return wkt;
    if (srs.SetLinearUnitsAndUpdateParameters("metre", 1.0) != OGRERR_NONE)
        return wkt;
    // GDAL allocates this text, so CPLFree has to release it, after the copy into `out` is made.
    // CPLFree accepts null, which covers a failed export.
    char* text = nullptr;
    const bool exported = srs.exportToWkt(&text) == OGRERR_NONE && text;
    std::string out = exported ? std::string(text) : wkt;
    CPLFree(text);
    return out;
}

} // namespace

// Exceptions from the reader are not caught here and reach the caller, unlike in validFraction.
std::optional<std::pair<double, double>> valueRange(const QString& layerPath, const std::function<bool(float)>& progress)
{
    corv::imageio::GeoTiffReader reader(layerPath.toStdString());
    bool cancelled = false;
    // The callback's answer is also kept in `cancelled`, so a cancelled scan gives nullopt
    // whatever minMax returns. Without a progress function the scan runs to its end.
    const auto range = reader.minMax(0, [&](float fraction) {
        cancelled = progress && !progress(fraction);
        return !cancelled;
    });
    if (cancelled)
        return std::nullopt;
    return range;
}

std::optional<double> validFraction(const QString& layerPath)
{
    try {
        corv::imageio::GeoTiffRegionReader reader(layerPath.toStdString());
        // The share is counted on a reduced image and against approximate limits, which is enough
        // for an estimate and spares a pass over the full raster.
        const auto reduced = exportRasters::readWholeReduced(reader, 1.0);
        const auto [minimum, maximum] = reader.reader().approximateMinMax(0);
        const auto* floats = reduced ? dynamic_cast<const corv::image::Image<float>*>(reduced->image()) : nullptr;
        if (!floats || floats->bandCount() == 0) {
            CORV_LOG(corv::log::Warning) << "XYZGenerator: cannot convert to floating image!";
            return std::nullopt;
        }
        const auto& pixels = floats->band(0).pixels;
        const std::int64_t rows = floats->rows(), cols = floats->cols();
        // An empty image would make the division at the end 0 / 0.
        if (rows * cols == 0)
            return std::nullopt;
        std::int64_t valid = 0;
        for (std::int64_t i = 0; i < rows; ++i)
            for (std::int64_t j = 0; j < cols; ++j) {
                const double v = pixels(i, j);
                // NaN fails both comparisons and so counts as not valid. With 3 x 4 pixels of
                // which 9 lie in the range, the result is 9 / 12 = 0.75.
                valid += v >= minimum && v <= maximum ? 1 : 0;
            }
        return static_cast<double>(valid) / static_cast<double>(rows * cols);
    } catch (const std::exception&) {
        // A layer whose reduced image cannot be read is left out of the estimate.
        return std::nullopt;
    }
}

bool writeXyzPoints(const QString& layerPath, const QString& pointsPath, bool projected, double gsd,
                    std::pair<double, double> range, const std::function<bool(float)>& progress)
{
    // QSaveFile writes to a temporary file and replaces pointsPath on commit(), so each early
    // return or exception below leaves an earlier file there as it was.
    QSaveFile file(pointsPath);
    try {
        corv::imageio::GeoTiffReader reader(layerPath.toStdString());
        const auto [minimum, maximum] = range;
        const corv::geoimage::GeoImageTransform transform = reader.geoImageTransform();
        // The number of source pixels along one side of an output cell: a gsd of 0.5 m over pixels
        // of 0.125 m gives 4.
        const double factor = gsd / transform.pixelSizeInMeters();
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const auto image = reader.readGeolocated(0, 0, transform.rows, transform.cols, factor);
        if (!image || !image->image()) {
            CORV_LOG(corv::log::Critical) << "XYZGenerator: Failed to read rescaled image from GeoTIFF.";
            return false;
        }
        const auto* floats = dynamic_cast<const corv::image::Image<float>*>(image->image());
        if (!floats) {
            CORV_LOG(corv::log::Critical) << "XYZGenerator: Could not cast to floating point image.";
            return false;
        }
        // The transform comes from the resampled image, because i and j below count its cells and
        // not those of the source raster.
        const corv::geoimage::GeoImageTransform grid(image->units());
        const auto& pixels = floats->band(0).pixels;
        const auto rows = floats->rows(), cols = floats->cols();
        std::string text;
        for (std::int64_t i = 0; i < rows; ++i) {
            // Text is gathered and written row by row, so memory holds the text of one row, and
            // progress and cancellation are handled once per row.
            text.clear();
            for (std::int64_t j = 0; j < cols; ++j) {
                const double v = pixels(i, j);
                // Written as a negation so that NaN is skipped too; testing v < minimum || v >
                // maximum would let it through.
                if (!(v >= minimum && v <= maximum))
                    continue;
                if (projected) {
                    // Adding 0.5 places the point at the centre of the cell rather than at its
                    // corner. The row comes first in both pixel conversions.
                    const Eigen::Vector2d m = grid.pixelToMeters(i + 0.5, j + 0.5);
                    appendFixed(text, m.x(), 3);
                    text += ' ';
                    appendFixed(text, m.y(), 3);
                } else {
                    const auto p = grid.pixelToLatLng(i + 0.5, j + 0.5);
                    // Seven decimals of a degree are about 1 cm of latitude; the metric
                    // coordinates get three decimals, a millimetre.
                    appendFixed(text, p.latitude, 7);
                    text += ' ';
                    appendFixed(text, p.longitude, 7);
                }
                text += ' ';
                appendFixed(text, v, 3);
                text += '\n';
            }
            if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
                return false;
            if (progress && !progress(static_cast<float>(i + 1) / static_cast<float>(rows)))
                return false; // cancelled: QSaveFile drops the partial file
        }
        return file.commit();
    } catch (const std::bad_alloc& e) {
        // std::bad_alloc derives from std::exception, so its handler has to stand first to be
        // reached.
        CORV_LOG(corv::log::Critical) << "XYZGenerator: Out of memory! Could not allocate space for the rescaled image. Error: "
                                      << e.what();
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Critical) << "XYZGenerator: An unexpected error occurred: " << e.what();
    }
    return false;
}

bool writeCrsFile(const QString& layerPath, const QString& crsPath, bool projected)
{
    std::string crs = wgs84Wkt;
    if (projected)
        crs = inMetres(corv::imageio::GeoTiffReader(layerPath.toStdString()).geoImageTransformUnits().crs());
    QSaveFile file(crsPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result needs no check of its own: QSaveFile remembers a failed write, and commit() then
    // returns false.
    file.write(crs.data(), static_cast<qint64>(crs.size()));
    return file.commit();
}

GridCells gridCells(const QString& layerPath, double gsd)
{
    // A gsd of 0 would divide by zero below; the result is an empty grid instead.
    if (gsd == 0.0)
        return {};
    try {
        const corv::geoimage::GeoImageTransform transform =
            corv::imageio::GeoTiffReader(layerPath.toStdString()).geoImageTransform();
        const double pixelSize = transform.pixelSizeInMeters();
        // Fractions are cut off: 1001 rows of 0.125 m at a gsd of 0.5 m are 250.25 cells, stored
        // as 250.
        return {static_cast<qint64>(static_cast<double>(transform.rows) * pixelSize / gsd),
                static_cast<qint64>(static_cast<double>(transform.cols) * pixelSize / gsd)};
    } catch (const std::exception&) {
        // A layer file that cannot be opened (moved, deleted) has no cells: 0 points and 0 bytes
        // rather than an exception in the GUI thread that asks for it.
        return {};
    }
}

OutputEstimate estimateFromCells(const GridCells& grid, double validFraction)
{
    // Example: 200 x 300 cells with a valid fraction of 0.75 give 45000 points and, at 30 bytes
    // for each, 1350000 bytes.
    const qint64 cells = grid.rows * grid.cols;
    return {static_cast<qint64>(static_cast<double>(cells) * validFraction),
            static_cast<double>(cells) * 30.0 * validFraction};
}

} // namespace exportXyz
