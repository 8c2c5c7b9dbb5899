#include "agIndex/files/IndexStatistics.h"

#include "agIndex/GeometryRaster.h"
#include "imageio/TiffReader.h"
#include "utils/Log.h"

#include <gdal.h>

#include <cmath>
#include <limits>
#include <mutex>

namespace corv::agIndex {

Statistics Statistics::invalid()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {0, nan, nan, nan, nan, nan};
}

namespace {

struct Totals {
    std::uint64_t count = 0;
    double min = std::numeric_limits<double>::max();
    double max = -std::numeric_limits<double>::max();
    double mean = 0.0;
    double sumSquaredDeviations = 0.0;

    void add(float value, const ValueConstraints& constraints)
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

    void merge(const Totals& other)
    {
        if (other.count == 0)
            return;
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

    Statistics result() const
    {
        if (count == 0)
            return Statistics::invalid();
        const double deviation = std::sqrt(sumSquaredDeviations / static_cast<double>(count));
        return {count, min, max, mean, deviation, deviation / mean};
    }
};

class StatsAccumulator {
public:
    StatsAccumulator(const image::DimensionsT& size, const ValueConstraints& constraints,
                     const geometry::GeometryGroup<coordinates::LatLng>& group)
        : rasterSize(size), constraints(constraints), geometries(group)
    {
    }

    image::DimensionsT outputDimensions() const { return rasterSize; }
    bool hasAreasOfInterest() const { return !geometries.empty(); }
    bool touchesAreasOfInterest(const Eigen::Vector2d&, const Eigen::Vector2d&) const { return true; }

    void processTile(imageio::InfoAndImage&& tile)
    {
        if (!tile.image || !tile.image->image())
            return;
        const auto& image = image::imageCast<float>(*tile.image->image());
        const auto& band = image.band(0).pixels;
        Totals local;
        if (geometries.empty()) {
            const float* p = band.data();
            const auto n = band.size();
            for (Eigen::Index i = 0; i < n; ++i)
                if (!std::isnan(p[i]))
                    local.add(p[i], constraints);
        } else {
            if (!geometryOverlapsTile(*tile.image, geometries))
                return;
            const geoimage::GeoImageTransform transform(tile.image->transform());
            const auto mask = rasterizeGeometry(band.rows(), band.cols(), toPixelGeometry(geometries, transform));
            for (Eigen::Index r = 0; r < band.rows(); ++r)
                for (Eigen::Index c = 0; c < band.cols(); ++c)
                    if (mask(r, c) != 0 && !std::isnan(band(r, c)))
                        local.add(band(r, c), constraints);
        }
        if (local.count == 0)
            return;
        std::lock_guard lock(mutex);
        totals.merge(local);
    }

    Statistics result() const { return totals.result(); }

private:
    image::DimensionsT rasterSize;
    ValueConstraints constraints;
    geometry::GeometryGroup<coordinates::LatLng> geometries;
    std::mutex mutex;
    Totals totals;
};

void registerDrivers()
{
    static std::once_flag once;
    std::call_once(once, [] { GDALAllRegister(); });
}

} // namespace

Statistics computeStatistics(const std::string& path, const geometry::GeometryGroup<coordinates::LatLng>& group,
                             const ValueConstraints& constraints, const image::DimensionsT& tileSize,
                             const std::function<bool(float)>& progress, const imageio::ThreadCounts& threads)
{
    for (const auto& geometry : group) {
        if (!geometry::isPolygonKind(geometry.kind)) {
            CORV_LOG(log::Warning) << "index statistics: geometry type not supported";
            return Statistics::invalid();
        }
    }
    registerDrivers();
    try {
        imageio::GeoTiffReader reader(path);
        const image::DimensionsT size(reader.height(), reader.width());
        StatsAccumulator accumulator(size, constraints, group);
        image::DimensionsT tile = tileSize;
        if (tile(0) * tile(1) == 0)
            tile = imageio::tileSizeForMemory(reader.blockSize(), reader.width(), 1);
        imageio::ProcessingTiler<StatsAccumulator> tiler(reader, accumulator, tile);
        if (!tiler.runMultiThreaded(progress, threads))
            return Statistics::invalid();
        return accumulator.result();
    } catch (const std::exception& error) {
        CORV_LOG(log::Error) << "index statistics: " << error.what();
        return Statistics::invalid();
    }
}

std::optional<float> valueAtPoint(const std::string& path, const coordinates::LatLng& location, double radius)
{
    registerDrivers();
    try {
        imageio::GeoTiffReader reader(path);
        return valueAtPoint(reader, location, radius);
    } catch (const std::exception& error) {
        CORV_LOG(log::Warning) << "index value: " << error.what();
        return std::nullopt;
    }
}

std::optional<float> valueAtPoint(imageio::GeoTiffReader& reader, const coordinates::LatLng& location, double radius)
{
    try {
        const auto transform = reader.geoImageTransform();
        const auto [row, col] = transform.latLngToRowCol(location);
        const std::int64_t rows = reader.height();
        const std::int64_t cols = reader.width();
        if (row < 0 || col < 0 || row >= rows || col >= cols)
            return std::nullopt;
        // Radius in pixels (at least the 3 x 3 neighbourhood).
        const double pixelSize = transform.pixelSizeInMeters();
        const std::int64_t reach =
            std::max<std::int64_t>(1, pixelSize > 0 ? static_cast<std::int64_t>(std::ceil(radius / pixelSize)) : 1);
        const std::int64_t top = std::max<std::int64_t>(0, row - reach);
        const std::int64_t left = std::max<std::int64_t>(0, col - reach);
        const std::int64_t bottom = std::min(rows, row + reach + 1);
        const std::int64_t right = std::min(cols, col + reach + 1);
        auto window = reader.readGeolocated(top, left, bottom - top, right - left, 1.0);
        if (!window || !window->image())
            return std::nullopt;
        const auto& band = image::imageCast<float>(*window->image()).band(0).pixels;
        const double corner = std::pow(1.5 - std::sqrt(2.0), 2.0);
        double weighted = 0.0;
        double weights = 0.0;
        for (std::int64_t r = top; r < bottom; ++r) {
            for (std::int64_t c = left; c < right; ++c) {
                const float value = band(r - top, c - left);
                if (std::isnan(value))
                    continue;
                double weight;
                if (reach == 1) {
                    const auto dr = std::abs(r - row), dc = std::abs(c - col);
                    weight = dr == 0 && dc == 0 ? 2.0 : (dr + dc == 1 ? 0.25 : corner);
                } else {
                    const double distance = std::hypot(double(r - row), double(c - col));
                    if (distance > double(reach))
                        continue;
                    weight = 1.0 / (1.0 + distance);
                }
                weighted += weight * value;
                weights += weight;
            }
        }
        if (weights <= 0.0)
            return std::nullopt;
        return static_cast<float>(weighted / weights);
    } catch (const std::exception& error) {
        CORV_LOG(log::Warning) << "index value: " << error.what();
        return std::nullopt;
    }
}

} // namespace corv::agIndex
