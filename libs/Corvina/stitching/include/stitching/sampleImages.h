#pragma once

#include "image/Image.h"
#include "stitching/Tiler.h"
#include "stitching/colorBalancing.h"

#include <string>
#include <vector>

namespace corv::colorbalance {

// Diagnostic rasters of the colour samples in `folder`, one pixel per grid point (H div s + 1 rows,
// W div s + 1 columns, georeferenced over the orthomosaic): "sampleAverage.tif" (weighted means
// and, last, the observation count), "sampleStdDev.tif", "sampleMin.tif", "sampleMax.tif",
// "sampleWeight.tif". Pixels without data read 0 (8 and 16 bit) or -10000 (int, float); values
// beyond an integer type's range saturate. Nothing without grid points or folder; a writer failure
// throws. `average` (resized here) receives the average image.
template <class T>
void writeSampleImages(const TileSamples& samples, const stitching::Tiler& tiler,
                       const std::vector<image::BandInfo>& bands, const std::string& folder, image::Image<T>& average);

} // namespace corv::colorbalance
