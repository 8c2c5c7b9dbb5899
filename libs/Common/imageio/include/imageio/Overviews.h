#pragma once

#include <functional>
#include <mutex>
#include <string>

typedef void* GDALDatasetH;

namespace corv::imageio {

using ProgressCallback = std::function<bool(float)>;

// The raster an overview operation works on. The dataset belongs to whoever opened it.
struct DatasetOverviews {
    std::string path;
    GDALDatasetH dataset = nullptr;
    std::mutex mutex;
};

// GDAL progress function: pUserData points to a ProgressCallback or is null.
int gdalProgressAdapter(double complete, const char* message, void* userData);

// Builds the external overview levels of the raster under a ".ovr.lock" marker. An empty
// resampling name means "AVERAGE". False on failure or when progress asked to stop.
bool buildOverviews(DatasetOverviews& record, const ProgressCallback& progress, bool force,
                    const std::string& resampling);
// False while the marker exists; otherwise true when every band has an overview level.
bool hasOverviews(DatasetOverviews& record);
void removeOverviews(DatasetOverviews& record);
// The token written into path + ".ovr.lock", empty when the marker cannot be written.
std::string createOverviewsLock(const std::string& path);
bool releaseOverviewsLock(const std::string& path, const std::string& token);

} // namespace corv::imageio
