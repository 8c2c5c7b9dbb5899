#pragma once

#include "ioimage/ImageFormat.h"
#include "ioimage/gdal/DatasetInspection.h"
#include "ioimage/gdal/GdalSetup.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kwarel::ioimage {

bool isPngPath(const std::string& path);
bool isJpegPath(const std::string& path);
bool isJpeg2000Path(const std::string& path);
bool isTiffPath(const std::string& path);
std::optional<ImageFormat> formatFromExtension(const std::string& path);

// Band names and wavelengths kept in an XMP packet as one sequence item per band.
std::vector<BandInfo> bandInfosFromXmp(const std::string& packet);
std::string bandInfosToXmp(const std::string& packet, const std::vector<BandInfo>& bands);

namespace gdal {

// Completed fraction in [0, 1]; false asks to stop. May be empty.
using ProgressCallback = std::function<bool(float)>;

// Writes `destination` as a cloud-optimised GeoTIFF copy of `source`.
void createCloudOptimizedCopy(const std::string& source, const std::string& destination,
                              const CreationOptions& options, const ProgressCallback& progress);

// Band descriptions from the dataset's XMP, else from its band descriptions and IMAGERY items.
std::vector<BandInfo> bandInfos(GDALDatasetH dataset);
void writeBandInfos(GDALDatasetH dataset, const std::vector<BandInfo>& infos);

} // namespace gdal
} // namespace kwarel::ioimage
