#include "zonation/ZonationComputation.h"

#include "imageio/TiffReader.h"
#include "kwimage/GridDefinition.h"

#include <gdal.h>

#include <cmath>
#include <limits>
#include <mutex>
#include <stdexcept>

namespace corv::zonation {

namespace stats = image::statistics;

ZonationComputation::ZonationComputation(const geoimage::GeoImageTransformUnits& source,
                                         const Eigen::Matrix3d& gridToPixel,
                                         std::pair<std::int64_t, std::int64_t> cellCount,
                                         std::pair<double, double> gridSizeInPixels, std::int32_t kernelType,
                                         std::pair<float, float> valueRange, const ZonationSettings* settings)
    : Computation(source, gridToPixel, cellCount, gridSizeInPixels, kernelType, valueRange), m_settings(settings)
{
    m_result = std::make_shared<ZonationRates>();
}

void ZonationComputation::processCell(const imageio::InfoAndImage& tile, stats::Result& tileResult,
                                      std::pair<std::int64_t, std::int64_t> cell, const image::MaskMatrix& mask,
                                      std::int64_t rowOffset, std::int64_t columnOffset, std::int64_t cellRows,
                                      std::int64_t cellColumns)
{
    auto* result = dynamic_cast<ZonationRates*>(&tileResult);
    if (!result || !tile.image)
        return;
    bool anyValid = false;
    for (std::int64_t y = rowOffset; y < rowOffset + cellRows && !anyValid; ++y)
        for (std::int64_t x = columnOffset; x < columnOffset + cellColumns; ++x)
            if (mask(y, x) != 0) {
                anyValid = true;
                break;
            }
    if (!anyValid)
        return;
    const double low = m_settings ? static_cast<double>(m_settings->valueMin) : -std::numeric_limits<double>::max();
    const double high = m_settings ? static_cast<double>(m_settings->valueMax) : std::numeric_limits<double>::max();
    CellStats stats;
    float minimum = static_cast<float>(high);
    float maximum = static_cast<float>(low);
    double sum = 0.0;
    // Only pixels the mask admits: the block may reach beyond the layer's image (a grid is wider
    // than its image), where the tile holds zeros that are no values of the layer.
    const auto accumulate = [&](const auto& band) {
        for (std::int64_t y = rowOffset; y < rowOffset + cellRows; ++y)
            for (std::int64_t x = columnOffset; x < columnOffset + cellColumns; ++x) {
                if (mask(y, x) == 0)
                    continue;
                const double v = static_cast<double>(band(y, x));
                if (std::isnan(v) || v < low || v > high)
                    continue;
                sum += v;
                ++stats.count;
                minimum = std::min(minimum, static_cast<float>(v));
                maximum = std::max(maximum, static_cast<float>(v));
            }
    };
    const auto* image = tile.image->image();
    if (const auto* f = dynamic_cast<const image::Image<float>*>(image))
        accumulate(f->band(0).pixels);
    else if (const auto* u8 = dynamic_cast<const image::Image<std::uint8_t>*>(image))
        accumulate(u8->band(0).pixels);
    else if (const auto* u16 = dynamic_cast<const image::Image<std::uint16_t>*>(image))
        accumulate(u16->band(0).pixels);
    else if (const auto* i32 = dynamic_cast<const image::Image<std::int32_t>*>(image))
        accumulate(i32->band(0).pixels);
    else
        return;
    // A block whose mask admits pixels of which none is counted (8- and 16-bit layers carry no
    // value range in the mask) has nothing to zone: it stays absent, like a masked block.
    if (stats.count == 0)
        return;
    stats.min = minimum;
    stats.max = maximum;
    stats.mean = sum / static_cast<double>(stats.count);
    result->cells.emplace(cell, stats);
}

std::shared_ptr<stats::Result> ZonationComputation::newTileResult()
{
    return std::make_shared<ZonationRates>();
}

void ZonationComputation::mergeTileResult(std::shared_ptr<stats::Result>&& tileResult)
{
    auto* tile = dynamic_cast<ZonationRates*>(tileResult.get());
    auto* total = dynamic_cast<ZonationRates*>(m_result.get());
    if (!tile || !total)
        return;
    // The first tile that reports a cell wins.
    for (auto& [cell, value] : tile->cells)
        total->cells.emplace(cell, value);
}

// The grid lies over the layer it was made for, in that layer's pixels; the raster read may be a
// window of the layer (trimmed to the field) or a resampled copy. Its pixels are reached through the
// ground, so that a cell of the statistics is the same cell of the layer's grid.
Eigen::Matrix3d layerPixelsToRaster(const geoimage::GeoImageTransform& layer, const geoimage::GeoImageTransform& raster)
{
    constexpr double baseline = 1000.0;
    const auto at = [&](double x, double y) { return raster.latLngToPixel(layer.pixelToLatLng(y, x)); };
    const Eigen::Vector2d origin = at(0.0, 0.0);
    const Eigen::Vector2d alongX = (at(baseline, 0.0) - origin) / baseline;
    const Eigen::Vector2d alongY = (at(0.0, baseline) - origin) / baseline;
    Eigen::Matrix3d matrix;
    matrix << alongX.x(), alongY.x(), origin.x(), alongX.y(), alongY.y(), origin.y(), 0.0, 0.0, 1.0;
    return matrix;
}

std::shared_ptr<ZonationRates> computeZonationRates(const std::string& path, const image::GridDefinition& grid,
                                                    const ZonationSettings& settings,
                                                    const std::function<bool(float)>& progress)
{
    const std::int64_t n = grid.numberOfCells();
    if (n <= 0)
        throw std::runtime_error("the zone grid has no cells");
    static std::once_flag gdalDrivers;
    std::call_once(gdalDrivers, [] { GDALAllRegister(); });
    imageio::GeoTiffReader reader(path);
    const double pixelSize = reader.geoImageTransform().pixelSizeInMeters();
    if (!(pixelSize > 0) || !std::isfinite(pixelSize))
        throw std::runtime_error("the raster has no usable pixel size");
    const double cellPixels = grid.cellSize() / pixelSize;
    ZonationComputation computation(reader.geoImageTransformUnits(),
                                    layerPixelsToRaster(grid.transform(), reader.geoImageTransform()) *
                                        grid.gridToPixelMatrix(),
                                    {n, n},
                                    {static_cast<double>(n) * cellPixels, static_cast<double>(n) * cellPixels},
                                    imageio::GeoTiffRotator::Nearest, {settings.valueMin, settings.valueMax},
                                    &settings);
    auto result = stats::runComputation(reader, computation, image::DimensionsT(4000, 4000),
                                        progress ? progress : [](float) { return true; });
    return std::dynamic_pointer_cast<ZonationRates>(result);
}

} // namespace corv::zonation
