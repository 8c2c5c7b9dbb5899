#pragma once

#include "image/Image.h"
#include "stitching/Tiler.h"
#include "stitching/colorBalancing.h"

#include <string>
#include <vector>

namespace corv::stitching {

// Where a sample raster goes: a transform spanning the whole output area at the samples' spacing,
// the run's tiling (for its reference system) and the folder.
struct SampleImageTarget {
    Eigen::Matrix3d geoTransform;
    const Tiler& tiling;
    std::string directory;
};

// Writes one diagnostic sample raster, directory + "/" + fileName, as a GeoTIFF of the image's
// pixel type; a writer failure throws.
template <class T>
void writeSampleImage(const SampleImageTarget& target, const image::Image<T>& image, const std::string& fileName,
                      const std::vector<image::BandInfo>& bands);

} // namespace corv::stitching

namespace corv::colorbalance {

// Diagnostic rasters of the colour samples in `folder`, one pixel per grid point (H div s + 1 rows,
// W div s + 1 columns, georeferenced over the orthomosaic): "sampleAverage.tif" (weighted means
// and, last, the observation count), "sampleStdDev.tif", "sampleMin.tif", "sampleMax.tif",
// "sampleWeight.tif". Pixels without data read 0 (8 and 16 bit) or -10000 (int, float); integer
// pixels keep the low bits of the value truncated to 32 bits (300.7 reads 44 in 8 bits). Nothing
// without grid points or folder; a writer failure throws. `average` (resized here) receives the average image.
template <class T>
void writeSampleImages(const TileSamples& samples, const stitching::Tiler& tiler,
                       const std::vector<image::BandInfo>& bands, const std::string& folder, image::Image<T>& average);

} // namespace corv::colorbalance
