#pragma once

#include "coordinates/GeolocatedImage.h"
#include "imageio/RegionReader.h"

#include <cmath>
#include <memory>

namespace exportRasters {

// The whole raster read at a power-of-two reduction of no more than `megapixels`, with its own
// transform; null when nothing can be read. (The reader's own whole-world request fails for
// projected rasters whose system cannot hold the poles.)
inline std::unique_ptr<corv::geoimage::GeolocatedImage> readWholeReduced(corv::imageio::GeoTiffRegionReader& reader,
                                                                        double megapixels)
{
    const auto& transform = reader.transform();
    const double pixels = static_cast<double>(transform.rows) * static_cast<double>(transform.cols);
    const double scale = std::max(1.0, std::sqrt(pixels / 1000000.0 / megapixels));
    // Round the scale up to a power of two so the read stays within the budget.
    const double power = std::exp2(std::ceil(std::log2(scale) - 1e-12));
    return reader.read(reader.makeRequest(0, 0, transform.rows, transform.cols, power, 1));
}

} // namespace exportRasters
