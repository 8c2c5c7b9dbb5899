#pragma once

#include <functional>
#include <string>

// A user formula over the bands of a GeoTIFF into a float index GeoTIFF, tile by tile.
namespace corv::agIndex {

enum class CustomIndexStatus : int {
    Succeeded = 0,
    InputNotReadable = 1, // nothing created
    RunFailed = 2,        // cancelled, a tile task failed or the flush failed; output discarded
    InvalidFormula = 3,   // does not parse or names a variable that is no band; nothing created
};

struct CustomIndexResult {
    CustomIndexStatus status = CustomIndexStatus::Succeeded;
    double gigapixels = 0.0; // width x height x 1e-9 on success
    double minutes = 0.0;    // run time on success
};

// True when the path opens as a GeoTIFF.
bool isReadableGeoTiff(const std::string& path);

// Progress receives the fraction of tiles written and returns false to cancel (may be empty).
// Reader and writer exceptions pass through.
CustomIndexResult computeCustomIndex(const std::string& outputPath, const std::string& inputPath,
                                     const std::string& formula, const std::function<bool(float)>& progress);

} // namespace corv::agIndex
