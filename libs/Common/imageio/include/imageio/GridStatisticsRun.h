#pragma once

// The run of a grid-statistics computation over a raster, and the validity masks its cell
// computations use. They sit beside the tiler because they need it and the image library, both
// of which build on the common utilities.

#include "image/Image.h"
#include "imageio/TiffReader.h"
#include "imageio/tiler.h"
#include "utils/GridStatistics.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <thread>
#include <utility>

namespace corv::utils {

// Alpha above the pixel type's default threshold (all ones without Alpha); for float images also
// 0 wherever any band, Alpha included, holds NaN. Empty for an unknown pixel type.
image::MaskMatrix validityMask(const image::ImageBase& image);
// The float branch of validityMask on its own.
image::MaskMatrix floatValidityMask(const image::Image<float>& image);

// Drives `computation` (a tiler processor that also hands over its result with takeResult())
// tile by tile over the source, with tiles that hold whole grid cells. Throws
// std::invalid_argument when the tile cannot hold one cell and std::runtime_error when the run
// fails or is stopped through the progress callback.
template <class Computation>
auto runGridStatistics(imageio::GeoTiffReader& source, std::pair<std::int64_t, std::int64_t> gridSize,
                       std::pair<double, double> edgeLengths, const std::function<bool(float)>& progress,
                       std::pair<std::int64_t, std::int64_t> tileSize, Computation& computation)
{
    auto [width, height] = detail::gridStatisticsTileSize(edgeLengths, gridSize.first, gridSize.second, tileSize.first,
                                                  tileSize.second);
    image::DimensionsT tile(height, width);
    if (width * height == 0) tile = imageio::tileSizeForMemory(source.blockSize(), source.width(), 1);
    const detail::GridThreadCounts threads = detail::gridStatisticsThreadCounts(std::thread::hardware_concurrency());
    imageio::ProcessingTiler<Computation> tiler(source, computation, tile);
    if (!tiler.runMultiThreaded(progress, imageio::ThreadCounts{threads.readers, threads.workers}))
        throw std::runtime_error(
            "processing rotated geotiff failed. Please check the log for a more detailed error description");
    return computation.takeResult();
}

} // namespace corv::utils
