#pragma once

#include "image/Image.h"
#include "imageio/Overviews.h"
#include "imageio/TiffWriter.h"
#include "imageio/tiler.h"

#include <Eigen/Core>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace corv::imageio {

// Passed as a 32-bit code: keep the values.
enum class OverviewsMode : std::int32_t {
    NoOverviews = 0,
    InternalOverviews = 1,
    ExternalOverviews = 2,
    CloudOptimized = 3,
};

// The tile processor of a plain copy: tiles pass through unchanged.
class ImageCopier {
public:
    explicit ImageCopier(const image::DimensionsT& outputDimensions) : dimensions_(outputDimensions) {}
    image::DimensionsT outputDimensions() const { return dimensions_; }
    InfoAndImage processTile(InfoAndImage&& tile) { return std::move(tile); }

private:
    image::DimensionsT dimensions_;
};

// Copies a GeoTIFF tile by tile at 1/scale resolution (scale 1, 2, 4, ...) and finishes it
// with the overviews the mode asks for. False after a stop request or a failed tile.
bool copyImageTiff(const std::string& destination, const std::string& source, const ProgressCallback& progress,
                   double scale, OverviewsMode mode);
// Gives the GeoTIFF at path the overviews of the mode; lossy selects JPEG for a cloud-optimised
// rewrite; an empty resampling means AVERAGE.
bool finishOverviews(const std::string& path, const ProgressCallback& progress, OverviewsMode mode, bool force,
                     bool lossy, const std::string& resampling);
// The name the stitching's orthomosaic finishing calls finishOverviews by.
inline bool finalizeOverviews(const std::string& path, const ProgressCallback& progress, OverviewsMode mode,
                              bool force, bool lossy, const std::string& resampling)
{
    return finishOverviews(path, progress, mode, force, lossy, resampling);
}
// The name plant counting and the magic tool call finishOverviews by (integer lossy flag).
inline bool applyOverviewsMode(const std::string& path, const ProgressCallback& progress, OverviewsMode mode,
                               bool force, int lossy, const std::string& resampling)
{
    return finishOverviews(path, progress, mode, force, lossy != 0, resampling);
}
// The form the base-layer switch calls: finishOverviews with the failure as text (empty on success).
inline bool buildOverviews(const std::string& path, const ProgressCallback& progress, OverviewsMode mode, bool force,
                           int lossy, std::string& error)
{
    try {
        const bool ok = finishOverviews(path, progress, mode, force, lossy != 0, "");
        error = ok ? std::string() : "Couldn't create overviews for " + path;
        return ok;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}
// A one-band float GeoTIFF whose pixels are the source's first band repeated factor x factor
// times: sizes multiplied and truncated, pixel (i, j) from source pixel (trunc(i / f), trunc(j / f)).
bool upscaleTiff(const std::string& destination, const std::string& source, double factor);
// The name the layer statistics and zonation call upscaleTiff by.
inline bool upscaleGeoTiff(const std::string& destination, const std::string& source, double factor)
{
    return upscaleTiff(destination, source, factor);
}
// Whole-image reads and writes; exceptions are logged and answered with nothing or false.
std::unique_ptr<image::ImageBase> readTiff(const std::string& path, bool verbose);
bool writeGeoTiff(const image::ImageBase& image, const std::string& path, const std::string& crs,
                  const Eigen::Matrix3d& matrix, bool bigTiff, TiffCompression compression);
bool writeTiff(const image::ImageBase& image, const std::string& path, bool bigTiff);

} // namespace corv::imageio
