/*
 * Turns a wanted area and resolution of a GeoTIFF into a ReadRequest and reads the pixels that
 * request names. The box, megapixel and zoom variants build on one another: the box gives the
 * pixel window, the others add a scale, and makeRequest settles the final scale and status. The
 * read methods take only a request with status 1 and answer null for the rest.
 */
#include "imageio/RegionReader.h"

#include <algorithm>
#include <cmath>

namespace corv::imageio {

GeoTiffRegionReader::GeoTiffRegionReader(const std::string& path, int powerOfTwo, double minimumScale)
    : reader_(std::make_unique<GeoTiffReader>(path, false, true)),
      transform_(reader_->geoImageTransform()),
      powerOfTwo_(powerOfTwo),
      minimumScale_(minimumScale)
{
    // A minimum of 0 or less picks one by layout: 2 for an untiled raster wider than 32768 pixels,
    // otherwise 1.
    if (minimumScale_ <= 0.0)
        minimumScale_ = (!reader_->isTiled() && reader_->width() > 32768) ? 2.0 : 1.0;
}

ReadRequest GeoTiffRegionReader::makeRequest(std::int64_t row, std::int64_t col, std::int64_t rows, std::int64_t cols,
                                             double scale, std::int32_t status) const
{
    double s = std::max(scale, minimumScale_);
    // Rounds the scale down to a power of two: 5.7 is cut to 5 and becomes 4.
    if (powerOfTwo_ != 0) {
        const auto truncated = static_cast<std::uint64_t>(s);
        s = truncated == 0 ? 0.0 : std::exp2(std::floor(std::log2(static_cast<double>(truncated))));
    }
    ReadRequest r;
    r.row = row;
    r.col = col;
    r.rows = rows;
    r.cols = cols;
    r.scale = s;
    r.groundResolution = transform_.pixelSizeInMeters() * s;
    r.status = status;
    // Only 0 (undecided) and 1 (readable) are judged again for this scale; a refusal such as 2 or
    // 3 passes through unchanged.
    if (status == 0 || status == 1) {
        // A scale rounded down to 0 (below 1 with the power-of-two flag) reads nothing, and the
        // window size would divide by it.
        if (s <= 0.0) {
            r.status = 4;
        } else {
            const auto [x, y] = scaledWindowSize(rows, cols, s);
            r.status = (x < 1 || y < 1) ? 4 : 1;
        }
    }
    return r;
}

ReadRequest GeoTiffRegionReader::requestForLatLngBox(const coordinates::LatLng& a, const coordinates::LatLng& b) const
{
    const double rows = static_cast<double>(reader_->height());
    const double cols = static_cast<double>(reader_->width());
    double north = -90.0;
    double south = 90.0;
    double east = -200.0;
    double west = 200.0;
    // All four corners are needed, since in a rotated raster any of them can be the extreme one.
    for (auto [r, c] : {std::pair{0.0, 0.0}, std::pair{0.0, cols}, std::pair{rows, 0.0}, std::pair{rows, cols}}) {
        const auto p = transform_.pixelToLatLng(r, c);
        north = std::max(north, p.latitude);
        south = std::min(south, p.latitude);
        east = std::max(east, p.longitude);
        west = std::min(west, p.longitude);
    }
    auto clip = [&](coordinates::LatLng p) {
        p.latitude = std::clamp(p.latitude, south, north);
        p.longitude = std::clamp(p.longitude, west, east);
        return p;
    };
    const auto c1 = clip(a);
    const auto c2 = clip(b);
    std::int32_t status = 0;
    if (c1.latitude == c2.latitude || c1.longitude == c2.longitude)
        status = 3;
    std::int64_t minRow = std::numeric_limits<std::int64_t>::max();
    std::int64_t maxRow = std::numeric_limits<std::int64_t>::min();
    std::int64_t minCol = minRow;
    std::int64_t maxCol = maxRow;
    // The box may lie at an angle to the pixel grid, so its window spans all four corners. The
    // index comes back as column, then row.
    for (const auto& p : {c1, c2, coordinates::LatLng{c1.latitude, c2.longitude}, coordinates::LatLng{c2.latitude, c1.longitude}}) {
        const auto [col, row] = transform_.latLngToPixelIndex(p);
        minRow = std::min(minRow, row);
        maxRow = std::max(maxRow, row);
        minCol = std::min(minCol, col);
        maxCol = std::max(maxCol, col);
    }
    const auto R = static_cast<std::int64_t>(rows);
    const auto C = static_cast<std::int64_t>(cols);
    if (!(maxRow >= 1 && minRow < R - 1 && maxCol >= 1 && minCol < C - 1))
        status = 3;
    // The start stays on a pixel while the end may equal the size, being exclusive: rows -5 to 40
    // of 100 give row 0 and 40 rows.
    const std::int64_t row0 = std::clamp<std::int64_t>(minRow, 0, R - 1);
    const std::int64_t col0 = std::clamp<std::int64_t>(minCol, 0, C - 1);
    const std::int64_t row1 = std::clamp<std::int64_t>(maxRow, 0, R);
    const std::int64_t col1 = std::clamp<std::int64_t>(maxCol, 0, C);
    return makeRequest(row0, col0, row1 - row0, col1 - col0, 1.0, status);
}

ReadRequest GeoTiffRegionReader::requestForMaxMegapixels(double m) const
{
    // The whole-world box is clipped to the raster's own extent. For 8000 x 6000 pixels and m = 12
    // the scale is sqrt(48 / 12) = 2.
    const ReadRequest w = requestForLatLngBox({90.0, 180.0}, {-90.0, -180.0});
    double s = 1.0;
    std::int32_t t = 2;
    if (m > 0.0) {
        s = std::sqrt(static_cast<double>(w.rows) * static_cast<double>(w.cols) / 1000000.0 / m);
        t = w.status;
    }
    return makeRequest(w.row, w.col, w.rows, w.cols, s, t);
}

ReadRequest GeoTiffRegionReader::requestForZoomLevel(const coordinates::LatLng& a, const coordinates::LatLng& b,
                                                     double zoom, std::uint64_t tileSize) const
{
    // Each further zoom level halves the scale, until makeRequest holds it at the minimum. A
    // negative zoom gives status 2, even where the box itself was refused.
    const ReadRequest w = requestForLatLngBox(a, b);
    const double phi = transform_.centerLatLng().latitude;
    const double s = 40075016.68557849 / (std::exp2(zoom) * static_cast<double>(tileSize)) /
                     std::cos(phi * 0.017453292519943295) / transform_.pixelSizeInMeters();
    return makeRequest(w.row, w.col, w.rows, w.cols, s, zoom < 0 ? 2 : w.status);
}

std::unique_ptr<geoimage::GeolocatedImage> GeoTiffRegionReader::read(const ReadRequest& r)
{
    if (r.status != 1)
        return nullptr;
    return reader_->readGeolocated(r.row, r.col, r.rows, r.cols, r.scale);
}

std::unique_ptr<geoimage::GeolocatedImage> GeoTiffRegionReader::readInterleavedRgba(const ReadRequest& r)
{
    if (r.status != 1)
        return nullptr;
    return reader_->readGeolocatedRgba(r.row, r.col, r.rows, r.cols, r.scale);
}

} // namespace corv::imageio
