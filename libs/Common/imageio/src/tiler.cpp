/*
 * Splits a raster into tiles of roughly a given pixel budget and reads them at a reduced scale.
 * The tile size comes from tileSizeForMemory or defaultTileSize, tileCount tells how many such
 * tiles cover the raster, and tileRect turns an index below that count into the rectangle readTile
 * takes. Dimensions are rows first, while a block pair is columns first.
 */
#include "imageio/tiler.h"

#include <cmath>
#include <stdexcept>

namespace corv::imageio {

image::DimensionsT tileSizeForMemory(const std::pair<std::int64_t, std::int64_t>& block, std::int64_t width,
                                     std::int64_t budget)
{
    const std::int64_t bx = block.first;
    const std::int64_t by = block.second;
    auto up = [](std::int64_t x, std::int64_t m) {
        if (m <= 0)
            return x;
        return (x + m - 1) - ((x + m - 1) % m);
    };
    const std::int64_t p = budget * (std::int64_t(1) << 20);
    std::int64_t rows = 0;
    std::int64_t cols = 0;
    // With 256 x 256 blocks and p = 1048576, a width of 10000 needs 2560000 pixels for one block
    // row, so tiles become 256 x 4096. A width of 1000 fits: 1048 full-width rows, rounded up to
    // 1280, which may exceed the budget.
    if (p < width * by) {
        rows = by;
        cols = std::max<std::int64_t>(1, up(by > 0 ? p / by : p, bx));
    } else {
        cols = width;
        rows = std::max<std::int64_t>(1, up(width > 0 ? p / width : p, by));
    }
    return image::DimensionsT(rows, cols);
}

std::uint64_t tileCount(const image::DimensionsT& d, const image::DimensionsT& t)
{
    if (t[0] <= 0 || t[1] <= 0)
        return 0;
    const float across = std::ceil(static_cast<float>(d[1]) / static_cast<float>(t[1]));
    const float down = std::ceil(static_cast<float>(d[0]) / static_cast<float>(t[0]));
    return static_cast<std::uint64_t>(across * down);
}

InfoAndImage tileRect(const image::DimensionsT& d, const image::DimensionsT& t, std::uint64_t index)
{
    InfoAndImage rect;
    // Also keeps perRow from being zero, as an empty raster has no tiles.
    if (index >= tileCount(d, t))
        return rect;
    const auto perRow = static_cast<std::int64_t>(std::ceil(static_cast<float>(d[1]) / static_cast<float>(t[1])));
    rect.row = static_cast<std::int64_t>(index) / perRow * t[0];
    rect.col = static_cast<std::int64_t>(index) % perRow * t[1];
    rect.rows = std::min(d[0] - rect.row, t[0]);
    rect.cols = std::min(d[1] - rect.col, t[1]);
    return rect;
}

InfoAndImage readTile(const image::PixelCoordT& offset, const InfoAndImage& r, GeoTiffReader& reader, double scale)
{
    // r and offset count reduced pixels, the reader takes full-size ones. The tile keeps r's
    // position without the offset.
    const auto k = static_cast<std::int64_t>(scale);
    InfoAndImage tile;
    tile.row = r.row;
    tile.col = r.col;
    tile.rows = r.rows;
    tile.cols = r.cols;
    tile.image = reader.readGeolocated((offset[0] + r.row) * k, (r.col + offset[1]) * k, k * r.rows, k * r.cols, scale);
    return tile;
}

void checkPowerOfTwoScale(double scale)
{
    const auto n = static_cast<std::int64_t>(scale);
    // Clearing the lowest set bit leaves 0 for 8, but 4 for 6.
    if (static_cast<double>(n) != scale || n < 1 || (n & (n - 1)) != 0)
        throw std::runtime_error("scale factor to process an image must be a power of 2.");
}

image::DimensionsT defaultTileSize(const TiffWriter& writer, const TiffReader& reader)
{
    image::DimensionsT size = tileSizeForMemory(writer.blockSize(), writer.cols(), 1);
    if (size[0] * size[1] == 0)
        size = tileSizeForMemory(reader.blockSize(), reader.width(), 1);
    return size;
}

} // namespace corv::imageio
