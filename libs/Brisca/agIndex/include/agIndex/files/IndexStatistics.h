#pragma once

#include "coordinates/LatLng.h"
#include "geometryio/Geometry.h"
#include "image/Matrix.h"
#include "imageio/TiffReader.h"
#include "imageio/tiler.h"

#include <cfloat>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace corv::agIndex {

// Statistics of the accepted band-0 values; count 0 and NaN elsewhere when nothing was accepted,
// the run was cancelled or failed.
struct Statistics {
    std::uint64_t count = 0;
    double min;
    double max;
    double mean;
    double stdDev;
    double coefficientOfVariation;
};

// A value v is accepted when lowerBound <= v <= upperBound (never NaN).
struct ValueConstraints {
    float lowerBound = -FLT_MAX;
    float upperBound = FLT_MAX;
};

// Statistics of the raster's band 0 over the whole raster (empty group) or inside the group's
// polygons, tile by tile on the tiler's threads (tiles that cannot touch the group are not read),
// or over the pixels a group of lines passes through, window by window in the calling thread.
// A tile size of 0 picks whole file blocks for areas; for lines the tile size is the largest window
// read at once, and one of less than a pixel throws std::invalid_argument. Points or
// mixed kinds log a warning and give the invalid result. The progress function returns false to
// cancel. An unreadable raster throws the reader's error, and so does a line leaving the raster
// (std::invalid_argument "line does not fully lie within the image") or a line over other than
// float pixels (image::BadImageCast); a tile failing in the tiler ends the run with the invalid
// result.
Statistics computeStatistics(const std::string& path, const geometry::GeometryGroup<coordinates::LatLng>& group,
                             const ValueConstraints& constraints, const image::DimensionsT& tileSize,
                             const std::function<bool(float)>& progress, const imageio::ThreadCounts& threads);

// The radially weighted band-0 value around a location: radius in metres rounded to whole pixels
// r (at least 1), the (2r + 1)-pixel window around the nearest pixel weighted 2 - d^2 / e^2 below
// e = (2r + 1) / 6 and (3e - d)^2 / (2e)^2 up to 3e, NaN pixels left out. None outside the raster
// or where every weighted pixel is NaN or the window cannot be read; other than float pixels throw
// std::runtime_error "image must be of storage type floating point", an unreadable raster the
// reader's error.
std::optional<float> valueAtPoint(const std::string& path, const coordinates::LatLng& location, double radius);
// The same with a reader already open (many points of one raster).
std::optional<float> valueAtPoint(imageio::GeoTiffReader& reader, const coordinates::LatLng& location, double radius);

// The pixels of the segment from (r0, c0) to (r1, c1) (Bresenham, both ends included unless
// skipFirst), read through windows of at most windowSize; f receives each band-0 value.
// std::invalid_argument "line does not fully lie within the image" for an end outside the raster,
// and std::invalid_argument for a window of less than a pixel in either dimension;
// image::BadImageCast for other than float pixels.
void walkSegment(imageio::GeoTiffReader& reader, const image::PixelCoordT& from, const image::PixelCoordT& to,
                 const std::function<void(float)>& f, bool skipFirst, const image::DimensionsT& windowSize);

} // namespace corv::agIndex
