/*
 * Builds two small GeoTIFF files from one scene and keeps the pixel values in memory, so a test
 * can compare what is read or drawn from the files with known numbers. The bands are read first
 * and the scene is closed, then the colour file and the index file are written from those arrays.
 * A scene that is absent or cannot be opened gives no result, while a failed band write throws.
 */
#pragma once

// Preview files like the satellite-data service's, made from the shared Landsat scene with GDAL:
// an RGBA preview (bands 3, 2, 1 and an opaque alpha, Byte) and an NDVI preview ((b4 - b3) /
// (b4 + b3), Float32), both in the scene's georeference.
#include "testing/SharedData.h"

#include <gdal_priv.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>
#include <stdexcept>

namespace satellite_testing {

struct LandsatPreviews {
    std::string rgba;
    std::string ndvi;
    int width = 0;
    int height = 0;
    // One value per pixel, row by row from the top of the raster, with NaN where the index is
    // undefined.
    std::vector<float> ndviValues;
    // The limits start reversed so that the first valid pixel replaces both. If no pixel is valid,
    // the minimum stays above the maximum.
    float ndviMin = std::numeric_limits<float>::max();
    float ndviMax = -std::numeric_limits<float>::max();
    std::vector<unsigned char> red, green, blue;
};

// Reads a whole band as bytes, with bands counted from 1 as GDAL does. A failed read returns an
// empty vector.
inline std::vector<unsigned char> readBand(GDALDataset& source, int band)
{
    // The width is widened before the multiplication, so a large raster does not overflow int.
    std::vector<unsigned char> values(static_cast<std::size_t>(source.GetRasterXSize()) * source.GetRasterYSize());
    if (source.GetRasterBand(band)->RasterIO(GF_Read, 0, 0, source.GetRasterXSize(), source.GetRasterYSize(),
                                             values.data(), source.GetRasterXSize(), source.GetRasterYSize(), GDT_Byte,
                                             0, 0) != CE_None)
        values.clear();
    return values;
}

// Nothing when the shared scene is absent.
inline std::optional<LandsatPreviews> makeLandsatPreviews(const std::string& folder)
{
    const auto scene = tillora::testing::sharedData("satellite/L7_ETMs.tif");
    if (!scene)
        return std::nullopt;
    GDALDataset* source = GDALDataset::FromHandle(GDALOpen(scene->string().c_str(), GA_ReadOnly));
    if (source == nullptr)
        return std::nullopt;
    LandsatPreviews out;
    out.width = source->GetRasterXSize();
    out.height = source->GetRasterYSize();
    double geo[6];
    source->GetGeoTransform(geo);
    // The projection text belongs to the dataset, so it is copied before the scene is closed and
    // used for both new files afterwards.
    const std::string wktText = source->GetProjectionRef();
    const char* wkt = wktText.c_str();
    out.red = readBand(*source, 3);
    out.green = readBand(*source, 2);
    out.blue = readBand(*source, 1);
    const auto nir = readBand(*source, 4);
    GDALClose(source);

    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    out.rgba = folder + "/preview_rgba.tif";
    out.ndvi = folder + "/preview_ndvi.tif";
    GDALDataset* rgba = driver->Create(out.rgba.c_str(), out.width, out.height, 4, GDT_Byte, nullptr);
    rgba->SetGeoTransform(geo);
    rgba->SetProjection(wkt);
    const std::vector<unsigned char> alpha(out.red.size(), 255);
    const std::vector<unsigned char>* bands[] = {&out.red, &out.green, &out.blue, &alpha};
    // RasterIO takes a non-const buffer for both directions, hence the cast; when writing it only
    // reads from the buffer. The array index starts at 0 and GDAL's bands at 1.
    for (int b = 0; b < 4; ++b)
        if (rgba->GetRasterBand(b + 1)->RasterIO(GF_Write, 0, 0, out.width, out.height,
                                                 const_cast<unsigned char*>(bands[b]->data()), out.width, out.height,
                                                 GDT_Byte, 0, 0) != CE_None)
            throw std::runtime_error("cannot write the preview's band " + std::to_string(b + 1));
    rgba->GetRasterBand(4)->SetColorInterpretation(GCI_AlphaBand);
    // Closing writes out what GDAL still holds in its cache, so the file is complete only after
    // this.
    GDALClose(rgba);

    out.ndviValues.resize(out.red.size());
    // The bytes become floats first, since integer division would lose the fraction. With red 50
    // and near infrared 150 the index is 100 / 200 = 0.5. Where both are 0 the ratio is undefined,
    // so the pixel becomes NaN and is kept out of the limits.
    for (std::size_t i = 0; i < out.red.size(); ++i) {
        const float r = out.red[i];
        const float n = nir[i];
        out.ndviValues[i] = (n + r) > 0 ? (n - r) / (n + r) : std::numeric_limits<float>::quiet_NaN();
        if (!std::isnan(out.ndviValues[i])) {
            out.ndviMin = std::min(out.ndviMin, out.ndviValues[i]);
            out.ndviMax = std::max(out.ndviMax, out.ndviValues[i]);
        }
    }
    // The undefined pixels go into the file as NaN, and no separate no-data value is set on the
    // band.
    GDALDataset* ndvi = driver->Create(out.ndvi.c_str(), out.width, out.height, 1, GDT_Float32, nullptr);
    ndvi->SetGeoTransform(geo);
    ndvi->SetProjection(wkt);
    if (ndvi->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, out.width, out.height, out.ndviValues.data(), out.width,
                                         out.height, GDT_Float32, 0, 0) != CE_None)
        throw std::runtime_error("cannot write " + out.ndvi);
    GDALClose(ndvi);
    return out;
}

} // namespace satellite_testing
