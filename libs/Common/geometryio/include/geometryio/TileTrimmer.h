#pragma once

#include "coordinates/GeoImageTransform.h"
#include "geometryio/Geometry.h"
#include "image/Matrix.h"
#include "imageio/tiler.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace corv::imageio {
class GeoTiffReader;
}

namespace corv::geometryio {

// Pixel window of the polygons in a raster: the first and the last row and column (inclusive;
// the output leaves the last row and column out).
struct TrimWindow {
    std::int64_t row0 = 0;
    std::int64_t col0 = 0;
    std::int64_t row1 = 0;
    std::int64_t col1 = 0;
};

// The pixel window of the polygons' outer vertices, not clipped to any raster (an empty group
// gives the extreme values, first above last): the window step of trimImage, which plant counting
// and the magic tool also ask before they trim.
TrimWindow polygonsPixelExtent(const geometry::GeometryGroup<coordinates::LatLng>& group,
                               const geoimage::GeoImageTransform& transform);

// The processor of the raster tiler that masks every tile to the polygons: pixels outside become
// transparent (zero with Alpha zero) or, for one-band float rasters, not-a-number. Tiles that do
// not touch the polygons travel on without image and are not written.
class TileTrimmer {
public:
    TileTrimmer(geometry::GeometryGroup<coordinates::LatLng> geometries, const TrimWindow& window, bool keepFullExtent);

    // Rows and columns of the area the tiler walks.
    image::DimensionsT outputDimensions() const;
    // (row, column) of the source where the area starts: the tiler's default read task reads
    // every tile there, its rectangle staying relative to the output.
    image::PixelCoordT areaOffset() const;
    imageio::InfoAndImage processTile(imageio::InfoAndImage&& tile);

    // Read-only during the run and shared by all threads.
    const geometry::GeometryGroup<coordinates::LatLng> geometries;
    const TrimWindow window;
    // Set to 1 by the processing thread the first time a tile overlaps the polygons.
    std::atomic<std::uint8_t> overlapFound{0};
    const bool keepFullExtent;
};

using TrimProgress = std::function<bool(float)>;

// Writes the part of the input raster inside the polygons (the polygons' pixel window, or the
// whole extent with keepFullExtent) to outputPath. True when the output was written and some
// tile overlapped the polygons. The group must hold only polygons and multipolygons.
bool trimImage(const std::string& outputPath, const std::string& inputPath,
               const geometry::GeometryGroup<coordinates::LatLng>& group, const TrimProgress& progress,
               bool keepFullExtent);
bool trimImage(const std::string& outputPath, imageio::GeoTiffReader& reader,
               const geometry::GeometryGroup<coordinates::LatLng>& group, const TrimProgress& progress,
               bool keepFullExtent);

// The georeference and size trimImage without keepFullExtent would give; the default transform
// when the group holds other kinds than polygons or misses the raster.
geoimage::GeoImageTransform trimmedImageTransform(const std::string& inputPath,
                                                  const geometry::GeometryGroup<coordinates::LatLng>& group);

// Names the rest of the program uses for the same operations.
inline bool trimGeoTiff(const std::string& outputPath, const std::string& inputPath,
                        const geometry::GeometryGroup<coordinates::LatLng>& group, const TrimProgress& progress,
                        bool keepFullExtent)
{
    return trimImage(outputPath, inputPath, group, progress, keepFullExtent);
}
inline bool trimToGeometry(const std::string& outputPath, const std::string& inputPath,
                           const geometry::GeometryGroup<coordinates::LatLng>& group, const TrimProgress& progress,
                           bool keepFullExtent)
{
    return trimImage(outputPath, inputPath, group, progress, keepFullExtent);
}
inline geoimage::GeoImageTransform trimmedGeoImageTransform(const std::string& inputPath,
                                                            const geometry::GeometryGroup<coordinates::LatLng>& group)
{
    return trimmedImageTransform(inputPath, group);
}
inline geoimage::GeoImageTransform trimmedTransform(const std::string& inputPath,
                                                    const geometry::GeometryGroup<coordinates::LatLng>& group)
{
    return trimmedImageTransform(inputPath, group);
}

} // namespace corv::geometryio
