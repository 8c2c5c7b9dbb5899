#pragma once

// Small georeferenced GeoTIFFs (WGS 84 / UTM zone 15N, 5 cm pixels) written with GDAL.
#include <QString>

#include <gdal.h>
#include <ogr_srs_api.h>

#include <vector>

namespace fixtures {

inline GDALDatasetH createGeoTiff(const QString& path, int width, int height, int bands, GDALDataType type)
{
    GDALDriverH driver = GDALGetDriverByName("GTiff");
    if (!driver)
        return nullptr;
    GDALDatasetH dataset = GDALCreate(driver, path.toUtf8().constData(), width, height, bands, type, nullptr);
    if (!dataset)
        return nullptr;
    double transform[6] = {480000.0, 0.05, 0.0, 4980000.0, 0.0, -0.05};
    GDALSetGeoTransform(dataset, transform);
    OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
    OSRImportFromEPSG(srs, 32615);
    GDALSetSpatialRef(dataset, srs);
    OSRDestroySpatialReference(srs);
    return dataset;
}

inline bool writeRgbGeoTiff(const QString& path, int width, int height)
{
    GDALDatasetH dataset = createGeoTiff(path, width, height, 3, GDT_Byte);
    if (!dataset)
        return false;
    std::vector<unsigned char> row(size_t(width) * size_t(height));
    bool ok = true;
    const GDALColorInterp colours[] = {GCI_RedBand, GCI_GreenBand, GCI_BlueBand};
    for (int band = 1; band <= 3; ++band) {
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = static_cast<unsigned char>((i * (band + 1)) % 251);
        GDALRasterBandH handle = GDALGetRasterBand(dataset, band);
        GDALSetRasterColorInterpretation(handle, colours[band - 1]);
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
