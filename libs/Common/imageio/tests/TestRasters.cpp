#include "testing/Command.h"
#include "TestRasters.h"

#include <cpl_string.h>
#include <gdal.h>
#include <ogr_srs_api.h>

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
    std::string text = wkt;
    CPLFree(wkt);
    OSRDestroySpatialReference(srs);
    return text;
}

Eigen::Matrix3d utmMatrix()
{
    Eigen::Matrix3d m;
    m << 0.5, 0, 500000, 0, -0.5, 5000000, 0, 0, 1;
    return m;
}

double gradient(int band, int row, int col) { return (band * 50 + row * 3 + col) % 200; }

void writeRaster(const std::string& path, const RasterSpec& spec, double (*value)(int, int, int))
{
    char** options = nullptr;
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
        if (b < static_cast<int>(spec.colourInterpretations.size()))
            GDALSetRasterColorInterpretation(band, static_cast<GDALColorInterp>(spec.colourInterpretations[b]));
        if (b < static_cast<int>(spec.noData.size()))
            GDALSetRasterNoDataValue(band, spec.noData[b]);
        for (int r = 0; r < spec.rows; ++r) {
            for (int c = 0; c < spec.cols; ++c)
                row[static_cast<std::size_t>(c)] = value(b, r, c);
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
