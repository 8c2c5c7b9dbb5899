#include "agIndex/files/IndexStatistics.h"

#include "agIndex/GeometryRaster.h"
#include "coordinates/Coordinates.h"
#include "files/IndexOutput.h"
#include "image/RadialWeights.h"
#include "imageio/TiffReader.h"
#include "utils/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <stdexcept>

namespace corv::agIndex {

namespace {

using LatLngGroup = geometry::GeometryGroup<coordinates::LatLng>;

// count 0 and NaN elsewhere: nothing accepted, a cancelled or failed run, an unsupported group.
Statistics invalidStatistics()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {0, nan, nan, nan, nan, nan};
}

// The processor of the area statistics (and, with an empty group, the line statistics' totals):
// each worker accumulates its tile alone, then merges under the mutex.
class StatsAccumulator {
public:
    StatsAccumulator(const image::DimensionsT& rasterSize, const ValueConstraints& constraints,
                     const LatLngGroup& geometries)
        : rasterSize(rasterSize), constraints(constraints), geometries(geometries)
    {
    }

    image::DimensionsT outputDimensions() const { return rasterSize; }
    const LatLngGroup& group() const { return geometries; }

    // Welford's update of the accepted value.
    void add(float value)
    {
        if (!(constraints.lowerBound <= value && value <= constraints.upperBound))
            return;
        const double v = value;
        ++count;
        if (min > v)
            min = v;
        if (v > max)
            max = v;
        const double d = v - mean;
        mean += d / static_cast<double>(count);
        sumSquaredDeviations += (v - mean) * d;
    }

    void processTile(imageio::InfoAndImage&& tile)
    {
        if (!tile.image || !tile.image->image())
            return;
        const auto& image = image::imageCast<float>(*tile.image->image());
        const auto& band = image.band(0).pixels;
        StatsAccumulator local(rasterSize, constraints, {});
        if (geometries.empty()) {
            const float* p = band.data();
            for (Eigen::Index i = 0; i < band.size(); ++i)
                if (!std::isnan(p[i]))
                    local.add(p[i]);
        } else {
            const geoimage::GeoImageTransform tileTransform(tile.image->units());
            forEachSpan(image::DimensionsT(band.rows(), band.cols()), toPixelGeometry(geometries, tileTransform),
                        [&](int, std::int64_t row, std::int64_t first, std::int64_t end) {
                            const float* p = band.data() + row * band.cols();
                            for (std::int64_t c = first; c < end; ++c)
                                if (!std::isnan(p[c]))
                                    local.add(p[c]);
                            return true;
                        });
        }
        if (local.count == 0)
            return;
        std::lock_guard lock(mutex);
        merge(local);
    }

    Statistics result() const
    {
        if (count == 0)
            return invalidStatistics();
        const double deviation = std::sqrt(sumSquaredDeviations / static_cast<double>(count));
        return {count, min, max, mean, deviation, deviation / mean};
    }

private:
    void merge(const StatsAccumulator& other)
    {
        const double na = static_cast<double>(count);
        const double nb = static_cast<double>(other.count);
        const double n = na + nb;
        const double delta = other.mean - mean;
        sumSquaredDeviations = ((na * nb * delta * delta) / (n * n) + (sumSquaredDeviations + other.sumSquaredDeviations) / n) * n;
        mean = (na * mean + nb * other.mean) / n;
        min = std::min(min, other.min);
        max = std::max(max, other.max);
        count += other.count;
    }

    std::mutex mutex;
    std::uint64_t count = 0;
    double min = std::numeric_limits<double>::max();
    double max = -std::numeric_limits<double>::max();
    double mean = 0.0;
    double sumSquaredDeviations = 0.0;
    image::DimensionsT rasterSize;
    ValueConstraints constraints;
    LatLngGroup geometries;
};

} // namespace
} // namespace corv::agIndex

namespace corv::imageio {

// Tiles of the statistics that cannot touch the group are not read: they travel on without image.
template <>
ReadTask DefaultReadTaskerGenerator::getProcessingReadTasker<agIndex::StatsAccumulator>(
    agIndex::StatsAccumulator& processor, const image::DimensionsT& dimensions, const image::DimensionsT& tileSize,
    GeoTiffReader& reader)
{
    return [&processor, dimensions, tileSize, &reader](std::uint64_t index, InfoAndImage& out) {
        const InfoAndImage rect = tileRect(dimensions, tileSize, index);
        if (!processor.group().empty()) {
            const auto transform = reader.geoImageTransform();
            const Eigen::Vector2d topLeft =
                transform.pixelToMeters(static_cast<double>(rect.row), static_cast<double>(rect.col));
            const Eigen::Vector2d bottomRight = transform.pixelToMeters(static_cast<double>(rect.row + rect.rows),
                                                                        static_cast<double>(rect.col + rect.cols));
            if (!agIndex::rectangleIntersectsGeometries(topLeft, bottomRight, transform.coordinates(),
                                                        processor.group()))
                return true;
        }
        out = readTile(image::PixelCoordT(0, 0), rect, reader, 1.0);
        return true;
    };
}

} // namespace corv::imageio

namespace corv::agIndex {
namespace {

Statistics areaStatistics(const std::string& path, const LatLngGroup& group, const ValueConstraints& constraints,
                          const image::DimensionsT& tileSize, const std::function<bool(float)>& progress,
                          const imageio::ThreadCounts& threads)
{
    imageio::GeoTiffReader reader(path);
    const image::DimensionsT size(reader.height(), reader.width());
    StatsAccumulator accumulator(size, constraints, group);
    image::DimensionsT tile = tileSize;
    if (tile(0) * tile(1) == 0)
        tile = imageio::tileSizeForMemory(reader.blockSize(), reader.width(), 1);
    imageio::ProcessingTiler<StatsAccumulator> tiler(reader, accumulator, tile);
    if (!tiler.runMultiThreaded(progress, threads))
        return invalidStatistics();
    return accumulator.result();
}

Statistics lineStatistics(const std::string& path, const LatLngGroup& group, const ValueConstraints& constraints,
                          const image::DimensionsT& tileSize, const std::function<bool(float)>& progress)
{
    imageio::GeoTiffReader reader(path);
    const auto transform = reader.geoImageTransform();
    StatsAccumulator totals(image::DimensionsT(reader.height(), reader.width()), constraints, {});
    std::uint64_t total = 0;
    for (const auto& geometry : group)
        for (const auto& part : geometry.parts)
            if (part.outer.size() >= 2)
                total += part.outer.size() - 1;
    std::uint64_t k = 0;
    float last = 0.0f;
    const auto add = [&](float v) { totals.add(v); };
    for (const auto& geometry : group)
        for (const auto& part : geometry.parts) {
            const auto& line = part.outer;
            bool skipFirst = false;
            for (std::size_t i = 0; i + 1 < line.size(); ++i) {
                ++k;
                const float done = static_cast<float>(k) / static_cast<float>(total);
                if (progress && done > last + 0.001f) {
                    last = done;
                    if (!progress(done))
                        return invalidStatistics();
                }
                const auto [c0, r0] = transform.latLngToPixelIndex(line[i]);
                const auto [c1, r1] = transform.latLngToPixelIndex(line[i + 1]);
                walkSegment(reader, image::PixelCoordT(r0, c0), image::PixelCoordT(r1, c1), add, skipFirst, tileSize);
                skipFirst = true;
            }
        }
    return totals.result();
}

} // namespace

void walkSegment(imageio::GeoTiffReader& reader, const image::PixelCoordT& from, const image::PixelCoordT& to,
                 const std::function<void(float)>& f, bool skipFirst, const image::DimensionsT& windowSize)
{
    const std::int64_t height = reader.height();
    const std::int64_t width = reader.width();
    const auto inside = [&](const image::PixelCoordT& p) { return p[0] >= 0 && p[0] < height && p[1] >= 0 && p[1] < width; };
    if (!inside(from) || !inside(to))
        throw std::invalid_argument("line does not fully lie within the image");
    // The window is the most a line reads at once; the area path's default does not apply here.
    if (windowSize(0) < 1 || windowSize(1) < 1)
        throw std::invalid_argument("the window of a line must be at least one pixel in each dimension");
    const std::int64_t wr = windowSize(0);
    const std::int64_t wc = windowSize(1);
    const std::int64_t r1 = to[0], c1 = to[1];
    const std::int64_t dr = std::abs(r1 - from[0]);
    const std::int64_t dc = -std::abs(c1 - from[1]);
    std::int64_t err = dr + dc;
    const std::int64_t sr = from[0] < r1 ? 1 : -1;
    const std::int64_t sc = from[1] < c1 ? 1 : -1;
    std::int64_t r = from[0], c = from[1];
    while (true) {
        // The window from (r, c) in the walking direction.
        const std::int64_t nR = std::min(sr > 0 ? height - r : r + 1, wr);
        const std::int64_t nC = std::min(sc > 0 ? width - c : c + 1, wc);
        const std::int64_t top = sr > 0 ? r : r - nR + 1;
        const std::int64_t left = sc > 0 ? c : c - nC + 1;
        auto window = reader.readGeolocated(top, left, nR, nC, 1.0);
        if (!window || !window->image())
            return;
        const auto& band = image::imageCast<float>(*window->image()).band(0).pixels;
        const std::int64_t rowLimit = sr > 0 ? top + nR : top - 1;
        const std::int64_t colLimit = sc > 0 ? left + nC : left - 1;
        while (r != rowLimit && c != colLimit) {
            if (!skipFirst)
                f(band(r - top, c - left));
            skipFirst = false;
            if (r == r1 && c == c1)
                return;
            const std::int64_t e2 = 2 * err;
            if (e2 > dc) {
                err += dc;
                r += sr;
            }
            if (e2 < dr) {
                err += dr;
                c += sc;
            }
        }
    }
}

Statistics computeStatistics(const std::string& path, const LatLngGroup& group, const ValueConstraints& constraints,
                             const image::DimensionsT& tileSize, const std::function<bool(float)>& progress,
                             const imageio::ThreadCounts& threads)
{
    const bool areas = std::all_of(group.begin(), group.end(), [](const auto& g) { return (g.kind == corv::geometry::POLYGON || g.kind == corv::geometry::MULTIPOLYGON); });
    const bool lines = !areas && std::all_of(group.begin(), group.end(), [](const auto& g) { return (g.kind == corv::geometry::LINE || g.kind == corv::geometry::MULTILINE); });
    if (!areas && !lines) {
        CORV_LOG(log::Warning) << "index statistics: geometry type not supported";
        return invalidStatistics();
    }
    if (areas)
        return areaStatistics(path, group, constraints, tileSize, progress, threads);
    return lineStatistics(path, group, constraints, tileSize, progress);
}

std::optional<float> valueAtPoint(const std::string& path, const coordinates::LatLng& location, double radius)
{
    imageio::GeoTiffReader reader(path);
    return valueAtPoint(reader, location, radius);
}

std::optional<float> valueAtPoint(imageio::GeoTiffReader& reader, const coordinates::LatLng& location, double radius)
{
    const auto& transform = reader.geoImageTransform();
    std::pair<std::int64_t, std::int64_t> nearest;
    try {
        nearest = transform.latLngToPixelIndex(location);
    } catch (const coordinates::TransformationError&) {
        return std::nullopt; // outside the raster's projection, so outside the raster
    }
    const auto [col, row] = nearest;
    const std::int64_t rows = reader.height();
    const std::int64_t cols = reader.width();
    if (row < 0 || col < 0 || row >= rows || col >= cols)
        return std::nullopt;
    const float pixels = static_cast<float>(radius / transform.pixelSizeInMeters());
    // Rounded half away from zero; at least one pixel.
    const float rounded = std::isfinite(pixels) ? std::round(std::min(pixels, 1.0e6f)) : 1.0f;
    const std::int64_t r = rounded > 1.0f ? static_cast<std::int64_t>(rounded) : 1;
    const std::int64_t top = std::max<std::int64_t>(0, row - r);
    const std::int64_t left = std::max<std::int64_t>(0, col - r);
    const std::int64_t bottom = std::min(rows, row + r + 1);
    const std::int64_t right = std::min(cols, col + r + 1);
    auto window = reader.readGeolocated(top, left, bottom - top, right - left, 1.0);
    if (!window || !window->image())
        return std::nullopt;
    if (window->image()->pixelType() != image::Float32)
        throw std::runtime_error("image must be of storage type floating point");
    const auto& block = image::imageCast<float>(*window->image());
    // The radial kernel around the centre of pixel (row, col), in the window's own coordinates.
    const image::PixelWindow whole{0, 0, block.cols(), block.rows()};
    std::vector<float> buffer;
    const auto weights = image::radialWeightKernel(buffer, whole, static_cast<float>(col - left) + 0.5f,
                                                   static_cast<float>(row - top) + 0.5f, static_cast<float>(r));
    const float mean = image::weightedBandMean(block, 0, weights);
    if (std::isnan(mean))
        return std::nullopt;
    return mean;
}

} // namespace corv::agIndex
