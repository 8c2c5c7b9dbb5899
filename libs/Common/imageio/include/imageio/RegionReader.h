#pragma once

#include "coordinates/GeoImageTransform.h"
#include "coordinates/GeolocatedImage.h"
#include "coordinates/LatLng.h"
#include "imageio/TiffReader.h"

#include <cstdint>
#include <memory>
#include <string>

namespace corv::imageio {

// A pixel window of a raster at a read scale. Status: 0 undecided, 1 readable, 2 invalid
// request, 3 no overlap with the raster, 4 empty at the scale.
struct ReadRequest {
    std::int64_t row = 0;
    std::int64_t col = 0;
    std::int64_t rows = 0;
    std::int64_t cols = 0;
    double scale = 1.0;           // full-resolution pixels per read pixel
    double groundResolution = 0.0; // metres per read pixel
    std::int32_t status = 0;

    bool contains(const ReadRequest& other) const
    {
        return other.row >= row && other.col >= col && row + rows >= other.row + other.rows &&
               col + cols >= other.col + other.cols;
    }
};

// Reads the part of a GeoTIFF that a latitude/longitude box covers at a zoom level or pixel budget.
class GeoTiffRegionReader {
public:
    // A minimum scale <= 0 becomes 1, or 2 for an untiled raster wider than 32768 pixels.
    GeoTiffRegionReader(const std::string& path, int powerOfTwo = 1, double minimumScale = 0.0);

    ReadRequest makeRequest(std::int64_t row, std::int64_t col, std::int64_t rows, std::int64_t cols, double scale,
                            std::int32_t status) const;
    ReadRequest requestForLatLngBox(const coordinates::LatLng& corner, const coordinates::LatLng& opposite) const;
    ReadRequest requestForMaxMegapixels(double megapixels) const;
    ReadRequest requestForZoomLevel(const coordinates::LatLng& corner, const coordinates::LatLng& opposite,
                                    double zoom, std::uint64_t tileSize) const;
    std::unique_ptr<geoimage::GeolocatedImage> read(const ReadRequest& request);
    std::unique_ptr<geoimage::GeolocatedImage> readInterleavedRgba(const ReadRequest& request);
    // The name the map picture rendering calls readInterleavedRgba by.
    std::unique_ptr<geoimage::GeolocatedImage> readRgba(const ReadRequest& request) { return readInterleavedRgba(request); }

    // The reader it owns and the raster's georeference, for the callers that ask the raster's
    // bands, value range and coordinate system.
    GeoTiffReader& reader() { return *reader_; }
    const geoimage::GeoImageTransform& transform() const { return transform_; }

private:
    std::unique_ptr<GeoTiffReader> reader_;
    geoimage::GeoImageTransform transform_;
    int powerOfTwo_;
    double minimumScale_;
};

// The name the layer images and snapshots use.
using GeoTiffReaderByLocation = GeoTiffRegionReader;

} // namespace corv::imageio
