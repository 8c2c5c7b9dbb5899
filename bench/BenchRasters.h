#pragma once

// Synthetic rasters of the benchmarks that need a large orthomosaic-like input.
#include <cpl_conv.h>
#include <cpl_string.h>
#include <gdal.h>
#include <ogr_srs_api.h>

#include <cstdint>
#include <string>
#include <vector>
#include <stdexcept>

namespace tillora::bench {

// Throws when GDAL reports a failed raster read or write: a benchmark must neither go on with a
// half-written input nor time a read that failed.
inline void checkRasterIO(CPLErr result, const std::string& what)
{
    if (result != CE_None)
        throw std::runtime_error("GDAL could not " + what);
}

// A size x size three-band Byte GeoTIFF in UTM zone 32N (tiled, RGB; deflate when asked) whose
// values vary from pixel to pixel, so that neither compression nor caching flatters a reader.
inline void writeSyntheticRgbGeoTiff(const std::string& path, int size, double originX, double originY,
                                     double pixelSize, bool deflate)
{
    char** options = CSLSetNameValue(nullptr, "TILED", "YES");
    if (deflate)
        options = CSLSetNameValue(options, "COMPRESS", "DEFLATE");
    options = CSLSetNameValue(options, "PHOTOMETRIC", "RGB");
    GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), size, size, 3, GDT_Byte, options);
    CSLDestroy(options);
    double gt[6] = {originX, pixelSize, 0.0, originY, 0.0, -pixelSize};
    GDALSetGeoTransform(ds, gt);
    OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
    OSRImportFromEPSG(srs, 32632);
    char* wkt = nullptr;
    OSRExportToWkt(srs, &wkt);
    GDALSetProjection(ds, wkt);
    CPLFree(wkt);
    OSRDestroySpatialReference(srs);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(size));
    for (int b = 1; b <= 3; ++b)
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c)
                row[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((r * 3 + c * 5 + b * 40 + ((r ^ c) & 15)) & 255);
            checkRasterIO(GDALRasterIO(GDALGetRasterBand(ds, b), GF_Write, 0, r, size, 1, row.data(), size, 1, GDT_Byte, 0, 0),
                          "write " + path);
        }
    GDALClose(ds);
}

} // namespace tillora::bench
