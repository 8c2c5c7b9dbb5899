/*
 * Gathers what a TiffWriter works on: the raster's path, size, bands and pixel type, and its GDAL
 * dataset handle, null until set.
 */
#pragma once

#include "imageio/TiffWriter.h"

#include <gdal.h>

namespace corv::imageio {

struct TiffWriter::Impl {
    std::string path;
    bool isFloat = false;
    std::vector<image::BandInfo> bandInfos;
    std::int64_t rows = 0;
    std::int64_t cols = 0;
    int pixelType = 0;
    GDALDatasetH dataset = nullptr;
};

GDALDataType gdalDataTypeOfPixelType(int pixelType);

} // namespace corv::imageio
