/*
 * Creates small rasters with known position and pixel values, so that tests can work on real
 * files, and reads back the few facts they check. Most writers obtain an open dataset from one
 * shared creator, fill its bands and close it, which is what puts the data on disk. The typed
 * multispectral writer goes through the project's own TIFF writer instead, with the same origin
 * and pixel size. The writers report failure as false, and GDAL's drivers must be registered
 * before the GDAL functions here are used.
 */
#pragma once

// Small georeferenced GeoTIFFs (WGS 84 / UTM zone 15N, 5 cm pixels) written with GDAL.
#include <QString>

#include <gdal.h>
#include <ogr_srs_api.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace fixtures {

// Returns an open dataset that the caller owns and must close with GDALClose, or null when the
// driver is not registered or the file cannot be created.
inline GDALDatasetH createGeoTiff(const QString& path, int width, int height, int bands, GDALDataType type)
{
    GDALDriverH driver = GDALGetDriverByName("GTiff");
    if (!driver)
        return nullptr;
    GDALDatasetH dataset = GDALCreate(driver, path.toUtf8().constData(), width, height, bands, type, nullptr);
    if (!dataset)
        return nullptr;
    // The order is GDAL's: origin x, pixel width, row rotation, origin y, column rotation, pixel
    // height. The height is negative because rows run south, so column 100, row 100 starts at
    // 480005, 4979995.
    double transform[6] = {480000.0, 0.05, 0.0, 4980000.0, 0.0, -0.05};
    GDALSetGeoTransform(dataset, transform);
    OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
    OSRImportFromEPSG(srs, 32615);
    GDALSetSpatialRef(dataset, srs);
    // The dataset keeps its own copy of the reference system, so this one must be released here.
    OSRDestroySpatialReference(srs);
    return dataset;
}

inline bool writeRgbGeoTiff(const QString& path, int width, int height)
{
    GDALDatasetH dataset = createGeoTiff(path, width, height, 3, GDT_Byte);
    if (!dataset)
        return false;
    // Despite its name the buffer holds a whole band, and it is refilled for each one.
    std::vector<unsigned char> row(size_t(width) * size_t(height));
    bool ok = true;
    const GDALColorInterp colours[] = {GCI_RedBand, GCI_GreenBand, GCI_BlueBand};
    for (int band = 1; band <= 3; ++band) {
        // The factor differs per band, so the bands are not equal: pixel 1 becomes 2, 3 and 4, and
        // in band 1 pixel 126 wraps from 252 to 1.
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = static_cast<unsigned char>((i * (band + 1)) % 251);
        GDALRasterBandH handle = GDALGetRasterBand(dataset, band);
        GDALSetRasterColorInterpretation(handle, colours[band - 1]);
        // After a failed write the later bands are skipped, but the loop still falls through to
        // the close, so the handle is not leaked.
        ok = ok && GDALRasterIO(handle, GF_Write, 0, 0, width, height, row.data(), width, height, GDT_Byte, 0, 0) == CE_None;
    }
    GDALClose(dataset);
    return ok;
}

inline bool writeFloatGeoTiff(const QString& path, int width, int height, float value)
{
    GDALDatasetH dataset = createGeoTiff(path, width, height, 1, GDT_Float32);
    if (!dataset)
        return false;
    std::vector<float> cells(size_t(width) * size_t(height), value);
    GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
    // A surface value of -10000 would read as missing, so callers need another height.
    GDALSetRasterNoDataValue(band, -10000.0);
    const bool ok = GDALRasterIO(band, GF_Write, 0, 0, width, height, cells.data(), width, height, GDT_Float32, 0, 0) == CE_None;
    GDALClose(dataset);
    return ok;
}

inline bool hasOverviews(const QString& path)
{
    GDALDatasetH dataset = GDALOpen(path.toUtf8().constData(), GA_ReadOnly);
    if (!dataset)
        return false;
    // Band 1 stands for the whole file. A file that does not open counts as having no overviews.
    const bool has = GDALGetOverviewCount(GDALGetRasterBand(dataset, 1)) > 0;
    GDALClose(dataset);
    return has;
}

} // namespace fixtures

namespace fixtures {

// A five-band 16-bit multispectral GeoTIFF.
inline bool writeMultispectralGeoTiff(const QString& path, int width, int height)
{
    GDALDatasetH dataset = createGeoTiff(path, width, height, 5, GDT_UInt16);
    if (!dataset)
        return false;
    std::vector<unsigned short> cells(size_t(width) * size_t(height), 1200);
    bool ok = true;
    for (int band = 1; band <= 5; ++band)
        ok = ok && GDALRasterIO(GDALGetRasterBand(dataset, band), GF_Write, 0, 0, width, height, cells.data(), width,
                                height, GDT_UInt16, 0, 0) == CE_None;
    GDALClose(dataset);
    return ok;
}

} // namespace fixtures

#include "image/Image.h"
#include "imageio/TiffWriter.h"

namespace fixtures {

// A five-band 16-bit multispectral GeoTIFF whose bands are typed Blue, Green, Red, red edge and
// near infrared (the writer stores the types), each band one value.
inline bool writeTypedMultispectralGeoTiff(const QString& path, int width, int height, std::uint16_t red,
                                           std::uint16_t nir)
{
    using corv::image::BandInfo;
    using corv::image::BandType;
    const std::vector<BandInfo> bands{BandInfo(BandType::Blue, 475, 20, "Blue"), BandInfo(BandType::Green, 560, 20, "Green"),
                                      BandInfo(BandType::Red, 668, 10, "Red"), BandInfo(BandType::RedEdge, 717, 10, "RedEdge"),
                                      BandInfo(BandType::Nir, 840, 40, "NIR")};
    corv::image::Image<std::uint16_t> image;
    image.resizeFilled(bands.size(), height, width, true, std::uint16_t(0));
    image.setBandInfos(bands);
    // The order must follow the band list above: red is the third entry and nir the fifth.
    const std::uint16_t values[] = {800, 1100, red, 2000, nir};
    for (std::size_t b = 0; b < bands.size(); ++b)
        image.band(b).pixels.setConstant(values[b]);
    Eigen::Matrix3d matrix;
    // The same placement as the GDAL array in createGeoTiff, written as a matrix from column and
    // row to map x and y.
    matrix << 0.05, 0, 480000.0, 0, -0.05, 4980000.0, 0, 0, 1;
    corv::imageio::GeoTiffWriter writer(path.toStdString(), "EPSG:32615", matrix, height, width, bands,
                                        corv::image::pixelTypeOf<std::uint16_t>(), {});
    if (!writer.write(image, 0, 0))
        return false;
    writer.flush(false, true);
    return true;
}

// The value of one pixel of a one-band raster (NaN when it does not read).
inline double pixelValue(const QString& path, int column, int row)
{
    GDALDatasetH dataset = GDALOpen(path.toUtf8().constData(), GA_ReadOnly);
    if (!dataset)
        return std::nan("");
    // GDAL converts the stored type to double. NaN equals nothing, itself included, so an equality
    // check on a failed read cannot pass by accident.
    double value = std::nan("");
    if (GDALRasterIO(GDALGetRasterBand(dataset, 1), GF_Read, column, row, 1, 1, &value, 1, 1, GDT_Float64, 0, 0) != CE_None)
        value = std::nan("");
    GDALClose(dataset);
    return value;
}

} // namespace fixtures
