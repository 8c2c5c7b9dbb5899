#pragma once

#include "imageio/TiffReader.h"

#include <gdal.h>

#include <mutex>

namespace corv::imageio {

struct TiffReader::Impl {
    std::string path;
    bool verbose = false;
    GDALDatasetH dataset = nullptr;
    image::Metadata metadata;
    geoimage::GeoImageTransformUnits units{std::string(), Eigen::Matrix3d::Zero(), 0, 0};
    DatasetOverviews overviews;
    std::mutex readMutex;
    std::unique_ptr<AuxJsonParser> histogramCache;
    bool noDataAlpha = false;
};

// Pixel-type code of a GDAL data type; 0 with *ok false (and a log line) for unsupported types.
int pixelTypeOfDataType(GDALDataType type, bool* ok = nullptr);
// The band's no-data value when it has one that the pixel type can hold.
std::optional<double> usableNoData(GDALRasterBandH band, int pixelType);

} // namespace corv::imageio
