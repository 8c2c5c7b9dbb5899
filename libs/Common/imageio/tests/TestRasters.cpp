/*
 * Writes the synthetic rasters for the tests and reads overviews back, all through GDAL's C
 * interface, so that the code under test does not check itself. writeRaster fills a GeoTIFF from a
 * function of band, row and column; gradient and noise are two such functions, and utm32Wkt and
 * utmMatrix give the georeference that goes with it. A raster is complete once its dataset is
 * closed, which writeRaster does before it returns.
 */
#include "testing/Command.h"
#include "TestRasters.h"

#include <cpl_string.h>
#include <gdal.h>
#include <ogr_srs_api.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace imageio_test {

std::string utm32Wkt()
{
    OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
    OSRImportFromEPSG(srs, 32632);
    char* wkt = nullptr;
    OSRExportToWkt(srs, &wkt);
    // GDAL allocated the text, so it is copied into the string first and then released with
    // CPLFree, not with delete.
    std::string text = wkt;
    CPLFree(wkt);
    OSRDestroySpatialReference(srs);
    return text;
}

Eigen::Matrix3d utmMatrix()
{
    Eigen::Matrix3d m;
    // Eigen fills the matrix row by row. It maps (column, row, 1) to metres: column 10, row 20
    // gives x = 500005 and y = 4999990. The numbers must match the geotransform in writeRaster,
    // which holds the same values in GDAL's order.
    m << 0.5, 0, 500000, 0, -0.5, 5000000, 0, 0, 1;
    return m;
}

// Band 1, row 60, column 20 gives 250 % 200 = 50. Values stay between 0 and 199 and so fit a byte
// band unchanged.
double gradient(int band, int row, int col) { return (band * 50 + row * 3 + col) % 200; }

double noise(int band, int row, int col)
{
    // Unsigned arithmetic wraps around without undefined behaviour, so each pixel gets the same
    // value in every run and on every platform.
    std::uint32_t h = static_cast<std::uint32_t>(band) * 73856093u ^ static_cast<std::uint32_t>(row) * 19349663u ^
                      static_cast<std::uint32_t>(col) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<double>(h % 200u);
}

std::vector<std::vector<std::vector<double>>> overviewPixels(const std::string& path)
{
    std::vector<std::vector<std::vector<double>>> levels;
    GDALDatasetH ds = GDALOpen(path.c_str(), GA_ReadOnly);
    if (!ds)
        return levels;
    for (int b = 1; b <= GDALGetRasterCount(ds); ++b) {
        GDALRasterBandH band = GDALGetRasterBand(ds, b);
        const int count = GDALGetOverviewCount(band);
        // Grows to the largest level count seen and never shrinks, so levels found in earlier
        // bands are kept. The result is indexed by level first and then by band: three bands with
        // two levels give 2 lists of 3 arrays.
        levels.resize(std::max<std::size_t>(levels.size(), static_cast<std::size_t>(count)));
        for (int i = 0; i < count; ++i) {
            GDALRasterBandH ov = GDALGetOverview(band, i);
            const int w = GDALGetRasterBandXSize(ov), h = GDALGetRasterBandYSize(ov);
            std::vector<double> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
            // A failed read still adds an empty array, which keeps the later bands at their
            // positions.
            if (GDALRasterIO(ov, GF_Read, 0, 0, w, h, pixels.data(), w, h, GDT_Float64, 0, 0) != CE_None)
                pixels.clear();
            levels[static_cast<std::size_t>(i)].push_back(std::move(pixels));
        }
    }
    GDALClose(ds);
    return levels;
}

void writeRaster(const std::string& path, const RasterSpec& spec, double (*value)(int, int, int))
{
    char** options = nullptr;
    // With blockX at 0 the option list stays null and the driver writes strips. TIFF tile sizes
    // have to be multiples of 16.
    if (spec.blockX > 0) {
        options = CSLSetNameValue(options, "TILED", "YES");
        options = CSLSetNameValue(options, "BLOCKXSIZE", std::to_string(spec.blockX).c_str());
        options = CSLSetNameValue(options, "BLOCKYSIZE", std::to_string(spec.blockY).c_str());
    }
    GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), spec.cols, spec.rows, spec.bands,
                                 static_cast<GDALDataType>(spec.gdalType), options);
    CSLDestroy(options);
    if (!ds)
        throw std::runtime_error("test raster not created: " + path);
    if (spec.georeferenced) {
        if (spec.geographic) {
            double gt[6] = {9.0, 0.0001, 0, 48.0, 0, -0.0001};
            GDALSetGeoTransform(ds, gt);
            OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
            OSRImportFromEPSG(srs, 4326);
            char* wkt = nullptr;
            OSRExportToWkt(srs, &wkt);
            GDALSetProjection(ds, wkt);
            CPLFree(wkt);
            OSRDestroySpatialReference(srs);
        } else {
            double gt[6] = {500000, 0.5, 0, 5000000, 0, -0.5};
            GDALSetGeoTransform(ds, gt);
            GDALSetProjection(ds, utm32Wkt().c_str());
        }
    }
    std::vector<double> row(static_cast<std::size_t>(spec.cols));
    for (int b = 0; b < spec.bands; ++b) {
        GDALRasterBandH band = GDALGetRasterBand(ds, b + 1);
        // The lists may be shorter than the band count; the remaining bands keep GDAL's defaults.
        if (b < static_cast<int>(spec.colourInterpretations.size()))
            GDALSetRasterColorInterpretation(band, static_cast<GDALColorInterp>(spec.colourInterpretations[b]));
        if (b < static_cast<int>(spec.noData.size()))
            GDALSetRasterNoDataValue(band, spec.noData[b]);
        for (int r = 0; r < spec.rows; ++r) {
            for (int c = 0; c < spec.cols; ++c)
                row[static_cast<std::size_t>(c)] = value(b, r, c);
            // One line is written at a time from doubles, and GDAL converts them to the band's
            // type, so one value function serves byte, 16-bit and float rasters.
            if (GDALRasterIO(band, GF_Write, 0, r, spec.cols, 1, row.data(), spec.cols, 1, GDT_Float64, 0, 0) != CE_None)
                throw std::runtime_error("test raster not written");
        }
    }
    GDALClose(ds);
}

std::string run(const std::string& command)
{
    return tillora::testing::runCommand(command);
}

} // namespace imageio_test
