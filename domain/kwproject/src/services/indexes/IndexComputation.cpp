/*
 * Checks whether GDAL can open a path as a GeoTIFF; of the index functions, two throw
 * std::runtime_error and the others return fixed values whatever their arguments.
 */
#include "kwproject/services/indexes/IndexComputation.h"

#include <gdal.h>

#include <stdexcept>

namespace indexes {

bool opensAsGeoTiff(const QString& path)
{
    GDALAllRegister();
    // The null-terminated list restricts probing to this driver, so a readable raster in another
    // format still gives false.
    const char* const drivers[] = {"GTiff", nullptr};
    // The temporary UTF-8 buffer lives until this full expression ends, so the pointer stays valid
    // during the call.
    GDALDatasetH dataset =
        GDALOpenEx(path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY, drivers, nullptr, nullptr);
    if (!dataset)
        return false;
    GDALClose(dataset);
    return true;
}

bool computeIndex(const QString&, const QString&, int, const ProgressCallback&)
{
    // Exits by exception, so callers get no bool and the progress callback is never invoked.
    throw std::runtime_error("index computation unavailable");
}

FormulaStatus computeCustomIndex(const QString&, const QString&, const QString&, const ProgressCallback&)
{
    throw std::runtime_error("index computation unavailable");
}

std::unique_ptr<corv::image::Image<float>> computeCustomIndexOnImage(const corv::image::ImageBase&, const QString&)
{
    // Unlike the throwing functions above, this signals no result through null, which callers must
    // test before dereferencing.
    return nullptr;
}

QStringList bandVariableNames(const std::vector<corv::image::BandInfo>&)
{
    return {};
}

QStringList customIndexKeywords()
{
    return {};
}

FormulaStatus validateCustomFormula(const std::vector<corv::image::BandInfo>&, const QString&)
{
    return {2, 0};
}

} // namespace indexes
