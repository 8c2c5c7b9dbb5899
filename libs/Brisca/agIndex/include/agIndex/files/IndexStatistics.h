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

    static Statistics invalid();
    bool valid() const { return count > 0; }
};

// A value v is accepted when lowerBound <= v <= upperBound (never NaN).
struct ValueConstraints {
    float lowerBound = -FLT_MAX;
    float upperBound = FLT_MAX;
};

// Statistics of the raster's band 0 over the whole raster (empty group) or inside the group's
// polygons, tile by tile on the tiler's threads. A tile size of 0 picks whole file blocks.
// The progress function returns false to cancel. Never throws: failures give the invalid result.
Statistics computeStatistics(const std::string& path, const geometry::GeometryGroup<coordinates::LatLng>& group,
                             const ValueConstraints& constraints, const image::DimensionsT& tileSize,
                             const std::function<bool(float)>& progress, const imageio::ThreadCounts& threads);

// The radially weighted band-0 value around a location (radius 0: the pixel's 3 x 3
// neighbourhood); none outside the raster or where every weighted pixel is NaN.
std::optional<float> valueAtPoint(const std::string& path, const coordinates::LatLng& location, double radius);
// The same with a reader already open (many points of one raster).
std::optional<float> valueAtPoint(imageio::GeoTiffReader& reader, const coordinates::LatLng& location, double radius);

} // namespace corv::agIndex
